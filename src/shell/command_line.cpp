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
    // Q_DECLARE_TR_FUNCTIONS gives Texts a static tr() whose texts are looked up under the context
    // tintory::CommandLine, so every message in this file shares one translation context.
    Q_DECLARE_TR_FUNCTIONS(tintory::CommandLine)
};

// The name the program's messages start with, as GNU programs start theirs.
const QString kProgramName = QStringLiteral("tintory");

// "tintory: MESSAGE" and the line that points to --help, as GNU programs end a usage error.
QString UsageError(const QString& message) {
    // The result ends in a newline, as the caller prints it as it is: "tintory: only one page can
    // be opened at a time\nTry 'tintory --help' for more information.\n".
    return kProgramName + QStringLiteral(": ") + message + u'\n' +
           Texts::tr("Try '%1 --help' for more information.").arg(kProgramName) + u'\n';
}

// The argument the user typed for an option the parser does not know: "--bogus=1" for the name
// "bogus", "-x" (or the bundle "-xy") for "x".
QString UnknownOptionMessage(const QStringList& arguments, const QString& name) {
    // mid(1) skips the program's own name. Only long options are matched here, so a short one
    // falls through to the message at the end.
    for (const QString& argument : arguments.mid(1)) {
        // Everything after "--" is positional, so nothing there can be the unknown option.
        if (argument == QLatin1String("--")) {
            break;
        }
        // For "--bogus=1", mid(2) is "bogus=1" and the part before '=' is "bogus". It equals the
        // name, so the message quotes the whole "--bogus=1".
        if (argument.startsWith(QLatin1String("--")) &&
            argument.mid(2).section(u'=', 0, 0) == name) {
            return Texts::tr("unrecognized option '%1'").arg(argument);
        }
    }
    // No long argument matched, so the name came from a short option: "-x" gives "invalid option
    // -- 'x'".
    return Texts::tr("invalid option -- '%1'").arg(name);
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Texts::tr("Pick the colors of a web page and copy the HTML for them."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  Texts::tr("Show this help and exit."));
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                     Texts::tr("Show the version and exit."));
    const QCommandLineOption noSplash(
        QStringLiteral("no-splash"),
        Texts::tr("Start at the main window, without the splash screen."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(noSplash);
    parser.addPositionalArgument(
        QStringLiteral("page"),
        Texts::tr("A web page or style sheet whose colors to open, as File > Open does."),
        Texts::tr("[page]"));

    CommandLine result;
    // The usage is taken after every option and the positional argument are added, so --help lists
    // each of them.
    const QString usage = parser.helpText();
    // parse() rather than process(): the parser neither prints nor exits, and each outcome is
    // handed back in result. A failed parse outranks --help, so "--help --bogus" ends with 2.
    if (!parser.parse(arguments)) {
        result.exitCode = 2;
        // When no name is unknown, the parser's own error text is used instead.
        const QStringList unknown = parser.unknownOptionNames();
        result.standardError =
            UsageError(unknown.isEmpty() ? parser.errorText()
                                         : UnknownOptionMessage(arguments, unknown.front()));
        return result;
    }
    // Help is checked first, so "-h -v" prints only the usage.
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
        result.standardError = UsageError(Texts::tr("only one page can be opened at a time"));
        return result;
    }
    // With no page given, page stays empty, which CommandLine reads as "none".
    if (!pages.isEmpty()) {
        result.page = pages.front();
    }
    // exitCode stays unset on this path, so the program goes on to start.
    result.splash = !parser.isSet(noSplash);
    return result;
}

QString NoGraphicalSessionText() {
    return Texts::tr("%1 needs a graphical session: neither DISPLAY nor "
                     "WAYLAND_DISPLAY is set.\n")
        .arg(AppTitle());
}

QString UnreachableDisplayText(const QString& reason) {
    return kProgramName + QStringLiteral(": ") + reason + u'\n';
}

QString PageRefusedText(const QString& page, const QString& reason) {
    // simplified() folds runs of whitespace and newlines in the reason, keeping the message on one
    // line: "Permission\n  denied" becomes "Permission denied".
    return kProgramName + QStringLiteral(": ") + page + QStringLiteral(": ") + reason.simplified() +
           u'\n';
}

} // namespace tintory
