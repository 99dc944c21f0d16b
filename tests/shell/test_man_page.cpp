// SPDX-License-Identifier: GPL-3.0-or-later
// The man page as man shows it (rendered by groff): one OPTIONS section that names every option
// the program's --help lists, and every command of the window's menus named in it.

#include "fake_window.h"

#include "shell/command_line.h"

#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>

using namespace tintory;
using namespace tintory::testing;

namespace {

// The page as plain text, without hyphenation, each run of blanks and line breaks one blank, and
// its section headings.
struct RenderedPage {
    QString text;
    QStringList headings;
    QString section(const QString& heading) const { return sections.value(heading); }
    // Keyed by heading; lines before the first heading collect under the empty key.
    QMap<QString, QString> sections;
};

RenderedPage Render() {
    QProcess groff;
    groff.start(QStringLiteral(TINTORY_GROFF),
                {QStringLiteral("-man"), QStringLiteral("-Tutf8"), QStringLiteral("-rHY=0"),
                 QStringLiteral("-P-cbou"), QStringLiteral(TINTORY_MAN_PAGE)});
    // Runs groff on the man page and splits its plain output into the capitals-only headings and
    // the text under each, with whitespace runs folded to one blank. One test checks that OPTIONS
    // heads exactly one section, which names every option the program's --help lists. The other
    // checks that each non-separator menu caption, cleaned of accelerator marks and ellipses,
    // occurs somewhere in the page. Each test calls Render itself, so each starts its own groff
    // run.
    groff.waitForFinished(30000);
    RenderedPage page;
    QString current;
    for (const QString& line : QString::fromUtf8(groff.readAllStandardOutput()).split(u'\n')) {
        // A heading starts in the first column and has no lower-case letters, e.g. "OPTIONS";
        // indented text such as "  --help" is body.
        if (!line.isEmpty() && !line.front().isSpace() && line == line.toUpper()) {
            current = line;
            page.headings << line;
            continue;
        }
        // The trailing blank keeps the last word of one line apart from the first of the next,
        // before blank runs are folded.
        page.sections[current] += line + u' ';
        page.text += line + u' ';
    }
    const QRegularExpression blanks(QStringLiteral("\\s+"));
    page.text.replace(blanks, QStringLiteral(" "));
    for (QString& section : page.sections) {
        section.replace(blanks, QStringLiteral(" "));
    }
    return page;
}

} // namespace

class TestManPage : public QObject {
    Q_OBJECT
private slots:
    void options_oneSectionNamesEvery();
    void commands_everyMenuItemNamed();
};

void TestManPage::options_oneSectionNamesEvery() {
    const RenderedPage page = Render();
    QCOMPARE(page.headings.count(QStringLiteral("OPTIONS")), 1);
    const CommandLine help =
        ParseCommandLine({QStringLiteral("tintory"), QStringLiteral("--help")});
    // The lookbehind starts no match inside a word or a longer option, so "--no-splash" yields
    // itself and not "-splash".
    const QRegularExpression option(QStringLiteral("(?<![\\w-])(--?[a-z][a-z-]*)"));
    QStringList options;
    for (const QRegularExpressionMatch& match : option.globalMatch(help.standardOutput)) {
        options << match.captured(1);
    }
    QVERIFY(options.contains(QStringLiteral("--no-splash")));
    for (const QString& name : options) {
        // The leading blank makes the option start a word, so "-s" is not found inside
        // "--no-splash".
        QVERIFY2(page.section(QStringLiteral("OPTIONS")).contains(u' ' + name), qPrintable(name));
    }
}

void TestManPage::commands_everyMenuItemNamed() {
    const RenderedPage page = Render();
    FakeWindow f;
    QStringList missing;
    for (QAction* menuAction : f.window->menuBar()->actions()) {
        for (QAction* item : menuAction->menu()->actions()) {
            if (item->isSeparator()) {
                continue;
            }
            QString caption = item->text();
            // E.g. "&Save As..." becomes "Save As".
            caption.remove(u'&')
                .remove(QStringLiteral("..."))
                .replace(QStringLiteral("  "), QStringLiteral(" "));
            caption = caption.trimmed();
            if (!page.text.contains(caption)) {
                missing << caption;
            }
        }
    }
    QCOMPARE(missing, QStringList());
}

QTEST_MAIN(TestManPage)
#include "test_man_page.moc"
