// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphical_session.h"
#include "platform/system_path.h"
#include "platform/user_locale.h"
#include "shell/command_line.h"
#include "shell/main_module.h"
#include "shell/translations.h"

#include <QApplication>

#include <cstdio>

namespace {

int Finish(const tintory::CommandLine& line) {
    std::fputs(line.standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(line.standardError.toLocal8Bit().constData(), stderr);
    return *line.exitCode;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::optional<QString> unreachable =
        tintory::HasGraphicalSession() ? tintory::UnreachableDisplay() : std::nullopt;
    if (!tintory::HasGraphicalSession() || unreachable) {
        // --help and --version answer without a screen; anything else needs one, and the toolkit
        // would abort with a message of its own.
        const QCoreApplication core(argc, argv);
        tintory::InstallTranslations(tintory::UserLocale());
        const tintory::CommandLine line =
            tintory::ParseCommandLine(tintory::ArgumentsFromSystem(argc, argv));
        if (line.exitCode) {
            return Finish(line);
        }
        const QString text = unreachable ? tintory::UnreachableDisplayText(*unreachable)
                                         : tintory::NoGraphicalSessionText();
        std::fputs(text.toLocal8Bit().constData(), stderr);
        return 1;
    }
    // The toolkit takes its own options (-platform, -style, ...) off the line first; the rest
    // are read as the system has them, so that a page's name that is not UTF-8 opens.
    QApplication app(argc, argv);
    tintory::InstallTranslations(tintory::UserLocale());
    const tintory::CommandLine line =
        tintory::ParseCommandLine(tintory::ArgumentsFromSystem(argc, argv));
    if (line.exitCode) {
        return Finish(line);
    }
    tintory::Main(line.page, line.splash);
    return QApplication::exec();
}
