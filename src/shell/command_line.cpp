// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/command_line.h"

#include "model/version_text.h"
#include "platform/app_texts.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace tintory {
namespace {

// The texts of this file in the user's language: Texts::tr().
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(tintory::CommandLine)
};

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Texts::tr("Pick the colors of a web page and copy the HTML for them."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  Texts::tr("Show this help and exit."));
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                     Texts::tr("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(
        QStringLiteral("page"),
        Texts::tr("A web page or style sheet whose colors to open, as File > Open does."),
        Texts::tr("[page]"));

    CommandLine result;
    const QString usage = parser.helpText();
    if (!parser.parse(arguments)) {
        result.exitCode = 2;
        result.standardError = parser.errorText() + QStringLiteral("\n\n") + usage;
        return result;
    }
    if (parser.isSet(help)) {
        result.exitCode = 0;
        result.standardOutput = usage;
        return result;
    }
    if (parser.isSet(version)) {
        result.exitCode = 0;
        result.standardOutput =
            AppTitle() + QLatin1Char(' ') + QString::fromStdString(BuildVersionText()) + u'\n';
        return result;
    }
    const QStringList pages = parser.positionalArguments();
    if (pages.size() > 1) {
        result.exitCode = 2;
        result.standardError = Texts::tr("Only one page can be opened at a time.\n\n") + usage;
        return result;
    }
    if (!pages.isEmpty()) {
        result.page = pages.front();
    }
    return result;
}

QString NoGraphicalSessionText() {
    return Texts::tr("%1 needs a graphical session: neither DISPLAY nor "
                     "WAYLAND_DISPLAY is set.\n")
        .arg(AppTitle());
}

} // namespace tintory
