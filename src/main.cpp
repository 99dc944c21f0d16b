// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphical_session.h"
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
    if (!tintory::HasGraphicalSession()) {
        // --help and --version answer without a screen; anything else needs one, and the toolkit
        // would abort with a message of its own.
        const QCoreApplication core(argc, argv);
        tintory::InstallTranslations(tintory::UserLocale());
        const tintory::CommandLine line = tintory::ParseCommandLine(core.arguments());
        if (line.exitCode) {
            return Finish(line);
        }
        std::fputs(tintory::NoGraphicalSessionText().toLocal8Bit().constData(), stderr);
        return 1;
    }
    // The toolkit takes its own options (-platform, -style, ...) off the line first.
    QApplication app(argc, argv);
    tintory::InstallTranslations(tintory::UserLocale());
    const tintory::CommandLine line = tintory::ParseCommandLine(QApplication::arguments());
    if (line.exitCode) {
        return Finish(line);
    }
    tintory::Main(line.page);
    return QApplication::exec();
}
