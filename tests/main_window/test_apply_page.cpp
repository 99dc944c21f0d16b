// SPDX-License-Identifier: GPL-3.0-or-later
// File > Apply Colors to Page and File > Preview Opened Page on the real window: when they are
// offered, the review and its two answers, the bytes written and kept, the refusals, and the
// private copy of the preview.

#include "fake_window.h"

#include "main_window/frm_apply_review.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace tintory;
using namespace tintory::testing;

namespace {

// Both files share a folder, so the page's relative href=site.css reaches kSheetPath.
const QString kPagePath = QStringLiteral("/home/user/site/page.htm");
const QString kSheetPath = QStringLiteral("/home/user/site/site.css");

// The bytes go into the fake store first and the path into the dialog's queue, so File > Open
// reads this page without a real dialog.
void Open(FakeWindow& f, const QString& path, const QByteArray& page) {
    f.fakes.files.files[path] = page;
    f.fakes.openDialog.answers.push_back(path);
    f.trigger("mnuFileOpen");
}

// Runs Apply Colors to Page, answering its review with Apply or Cancel; the review's rows, each
// as its cells joined by " | ", or nothing when no review came.
QStringList ApplyAnswering(FakeWindow& f, bool apply) {
    QStringList rows;
    bool reviewed = false;
    // A zero timer runs on the next turn of the event loop; when the command shows the review,
    // that turn comes while the review awaits its answer, so the lambda reads the rows and presses
    // a button before trigger returns.
    QTimer::singleShot(0, [&] {
        auto* review = f->findChild<FrmApplyReview*>();
        if (review == nullptr) {
            return;
        }
        reviewed = true;
        QTreeWidget* list = review->changeList();
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < list->columnCount(); ++column) {
                cells << list->topLevelItem(row)->text(column);
            }
            rows << cells.join(QStringLiteral(" | "));
        }
        Click(apply ? review->applyButton() : review->cancelButton());
    });
    f.trigger("mnuFileApplyColors");
    QCoreApplication::processEvents(); // the timer of a command that showed no review
    if (!reviewed) {
        rows.clear();
    }
    return rows;
}

// Finds a menu action by its object name, the same names that trigger uses.
QAction* Item(const FakeWindow& f, const char* name) {
    return f->findChild<QAction*>(QString::fromLatin1(name));
}

} // namespace

// Each slot is one Qt Test case on a fresh FakeWindow, so no state carries between cases.
class TestApplyPage : public QObject {
    Q_OBJECT
private slots:
    void items_offeredForAnOpenedPageOnceItsPaletteChanged();
    void apply_reviewThenWritesOrNothing_data();
    void apply_reviewThenWritesOrNothing();
    void apply_fileChangedSinceOpenedWritesNothing();
    void apply_failedWritePutsBackTheFilesWritten();
    void apply_writesThroughALinkKeepingModeAndBackup();
    void apply_writesTheDarkSchemeForADarkBrowser();
    void previewOpened_writesAChangedCopyTheOpenedFilesUntouched();
    void previewOpened_showsAStyleSheetThroughAPageThatLinksIt();
};

// Apply needs an opened page and a palette that differs from what was read; Preview Opened needs
// only an opened page. text="#333333" reads as 51,51,51, so tc=51,51,51 restores the read palette
// and disables Apply again.
void TestApplyPage::items_offeredForAnOpenedPageOnceItsPaletteChanged() {
    FakeWindow f;
    QVERIFY(!Item(f, "mnuFileApplyColors")->isEnabled());
    QVERIFY(!Item(f, "mnuFilePreviewOpened")->isEnabled());
    Act(f, QStringLiteral("tc=1,2,3"));
    QVERIFY(!Item(f, "mnuFileApplyColors")->isEnabled()); // no page opened
    Open(f, kPagePath, "<body text=\"#333333\">");
    QVERIFY(!Item(f, "mnuFileApplyColors")->isEnabled()); // as read
    QVERIFY(Item(f, "mnuFilePreviewOpened")->isEnabled());
    Act(f, QStringLiteral("tc=1,2,3"));
    QVERIFY(Item(f, "mnuFileApplyColors")->isEnabled());
    Act(f, QStringLiteral("tc=51,51,51")); // back to what was read
    QVERIFY(!Item(f, "mnuFileApplyColors")->isEnabled());
}

// Runs the next case twice, once answering Apply and once Cancel.
void TestApplyPage::apply_reviewThenWritesOrNothing_data() {
    QTest::addColumn<bool>("apply");
    QTest::newRow("Apply") << true;
    QTest::newRow("Cancel") << false;
}

void TestApplyPage::apply_reviewThenWritesOrNothing() {
    QFETCH(bool, apply);
    FakeWindow f;
    const QByteArray page = "<link rel=stylesheet href=site.css>\r\n<body bgcolor=white>\r\n";
    const QByteArray sheet = "body {\n  color: #333;\n}\n";
    f.fakes.files.files[kSheetPath] = sheet;
    Open(f, kPagePath, page);
    Act(f, QStringLiteral("tc=18,52,86 bgc=255,255,240"));
    f.fakes.files.writes.clear();
    const QStringList review = ApplyAnswering(f, apply);
    QCOMPARE(review,
             (QStringList{
                 QStringLiteral("site.css | 2 | Text | #333 | #123456 | nothing else"),
                 QStringLiteral("page.htm | 2 | Background | white | #FFFFF0 | nothing else"),
             }));
    // Cancel writes nothing at all and leaves the page's bytes as opened.
    if (!apply) {
        QCOMPARE(f.fakes.files.writes, QStringList());
        QCOMPARE(f.fakes.files.files.value(kPagePath), page);
        return;
    }
    // Only the colour values change; every other byte stays, CRLF line ends included, and each
    // file's previous content sits at its path with "~" after it.
    QCOMPARE(f.fakes.files.files.value(kSheetPath), QByteArray("body {\n  color: #123456;\n}\n"));
    QCOMPARE(f.fakes.files.files.value(kPagePath),
             QByteArray("<link rel=stylesheet href=site.css>\r\n<body bgcolor=#FFFFF0>\r\n"));
    QCOMPARE(f.fakes.files.files.value(kSheetPath + QLatin1Char('~')), sheet);
    QCOMPARE(f.fakes.files.files.value(kPagePath + QLatin1Char('~')), page);
    QCOMPARE(f.fakes.messages.shown, QStringList());
    QCOMPARE(StatusText(*f),
             QStringLiteral("Applied the window's colors to page.htm: 2 changes in 2 files; the "
                            "previous content of each file is beside it, with \"~\" after its "
                            "name."));
    // What is on disk now is what the window shows.
    QVERIFY(!Item(f, "mnuFileApplyColors")->isEnabled());
}

// The stored bytes change after opening, so the review still comes (one row) but Apply compares
// against the opened bytes, refuses and writes nothing.
void TestApplyPage::apply_fileChangedSinceOpenedWritesNothing() {
    FakeWindow f;
    Open(f, kPagePath, "<body text=red>");
    Act(f, QStringLiteral("tc=1,2,3"));
    f.fakes.files.files[kPagePath] = "<body text=blue>";
    f.fakes.files.writes.clear();
    QCOMPARE(ApplyAnswering(f, true).size(), 1);
    QCOMPARE(f.fakes.files.writes, QStringList());
    QCOMPARE(f.fakes.messages.shown,
             QStringList{kPagePath +
                         QStringLiteral(" was changed since the page was opened, so nothing was "
                                        "written.\n\nOpen the page again to apply the colors to "
                                        "it as it is now.")});
}

// Two changes in two files give two review rows; the sheet is written first, the page write fails,
// and the sheet must be back to its original bytes.
void TestApplyPage::apply_failedWritePutsBackTheFilesWritten() {
    FakeWindow f;
    const QByteArray sheet = "body { color: #333 }";
    f.fakes.files.files[kSheetPath] = sheet;
    Open(f, kPagePath, "<link rel=stylesheet href=site.css><body bgcolor=white>");
    Act(f, QStringLiteral("tc=1,2,3 bgc=4,5,6"));
    // The sheet is written first, then the page fails.
    f.fakes.files.failingPaths << kPagePath;
    QCOMPARE(ApplyAnswering(f, true).size(), 2);
    QCOMPARE(f.fakes.files.files.value(kSheetPath), sheet);
    QCOMPARE(f.fakes.messages.shown,
             QStringList{QStringLiteral("The colors could not be applied: ") + kPagePath +
                         QStringLiteral(" could not be written.\n\nThe disk is full.\n\nThe files "
                                        "written before it were put back as they were.")});
}

// Runs on the real disk in a temporary folder: page.htm links to real.htm, and Apply must write
// the target while the link stays a link, keep the target's mode and put the backup beside the
// target. 171,205,239 is hex AB CD EF.
void TestApplyPage::apply_writesThroughALinkKeepingModeAndBackup() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString target = folder.filePath(QStringLiteral("real.htm"));
    const QString link = folder.filePath(QStringLiteral("page.htm"));
    const QByteArray page = "<style>\r\nbody { color: #333333 }\r\n</style>\r\n";
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(page);
    }
    const QFileDevice::Permissions mode =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(target, mode));
    QVERIFY(QFile::link(target, link));
    SystemFileSystem disk;
    FakeWindow f([&](FakeServices& fakes) { fakes.fileSystemInUse = &disk; });
    f.fakes.openDialog.answers.push_back(link);
    f.trigger("mnuFileOpen");
    Act(f, QStringLiteral("tc=171,205,239"));
    QCOMPARE(ApplyAnswering(f, true).size(), 1);
    QCOMPARE(f.fakes.messages.shown, QStringList());
    QVERIFY(QFileInfo(link).isSymLink());
    QFile written(target);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("<style>\r\nbody { color: #ABCDEF }\r\n</style>\r\n"));
    // Qt keeps owner bits in 0x7000, the current user's in 0x0700, group in 0x0070 and other in
    // 0x0007, so this mask compares owner, group and other and leaves out the user bits.
    const QFileDevice::Permissions ownerGroupOther(0x7077);
    QCOMPARE(QFile::permissions(target) & ownerGroupOther, mode);
    QFile backup(target + QLatin1Char('~'));
    QVERIFY(backup.open(QIODevice::ReadOnly));
    QCOMPARE(backup.readAll(), page);
}

void TestApplyPage::apply_writesTheDarkSchemeForADarkBrowser() {
    FakeWindow f;
    const QByteArray page = "<style>\nbody { color: #333 }\n</style><p><a href=x>l</a>\n";
    Open(f, kPagePath, page);
    // A dark scheme alone is a change to apply.
    f.trigger("mnuViewDarkScheme");
    Act(f, QStringLiteral("tc=238,238,238 bgc=17,17,17"));
    QVERIFY(Item(f, "mnuFileApplyColors")->isEnabled());
    f.trigger("mnuViewLightScheme");
    Act(f, QStringLiteral("tc=18,52,86"));
    const QString why =
        QStringLiteral("a rule of its own: only a browser in the dark scheme shows it");
    QCOMPARE(ApplyAnswering(f, true),
             (QStringList{
                 QStringLiteral("page.htm | 2 | Text | #333 | #123456 | nothing else"),
                 QStringLiteral("page.htm | 4 | Text (dark scheme) | (added) | body { color: #EEE "
                                "} | ") +
                     why,
                 QStringLiteral("page.htm | 5 | Background (dark scheme) | (added) | :where(body) "
                                "{ background-color: #111111 } | ") +
                     why,
             }));
    QCOMPARE(f.fakes.files.files.value(kPagePath),
             QByteArray("<style>\nbody { color: #123456 }\n"
                        "@media (prefers-color-scheme: dark) {\n"
                        "  body { color: #EEE }\n"
                        "  :where(body) { background-color: #111111 }\n"
                        "}\n</style><p><a href=x>l</a>\n"));
    QCOMPARE(f.fakes.files.files.value(kPagePath + QLatin1Char('~')), page);
    QCOMPARE(f.fakes.messages.shown, QStringList());
    // Read again, the page shows both schemes as the window has them: nothing more to apply.
    QVERIFY(!Item(f, "mnuFileApplyColors")->isEnabled());
    // The preview holds both schemes too.
    f.trigger("mnuViewDarkScheme");
    // 221 is hex DD, so the preview's dark rule reads #DDD while the light rule keeps the applied
    // #123456.
    Act(f, QStringLiteral("tc=221,221,221"));
    f.trigger("mnuFilePreviewOpened");
    QCOMPARE(f.fakes.files.files.value(
                 QStringLiteral("/home/user/Documents/Tintory/opened-page/page.htm")),
             QByteArray("<style>\nbody { color: #123456 }\n"
                        "@media (prefers-color-scheme: dark) {\n"
                        "  body { color: #DDD }\n"
                        "  :where(body) { background-color: #111111 }\n"
                        "}\n</style><p><a href=x>l</a>\n"));
}

// The page's colours live in its linked sheet, so the copy of the sheet gets the change (170,0,0
// is #A00) while the copy of the page is byte for byte the original; the browser opens the page
// copy, and the opened files stay untouched.
void TestApplyPage::previewOpened_writesAChangedCopyTheOpenedFilesUntouched() {
    FakeWindow f;
    f.fakes.files.files[kSheetPath] = "body { color: #00C }";
    const QByteArray page = "<link rel=stylesheet href=site.css><p><a href=x>l</a>";
    Open(f, kPagePath, page);
    Act(f, QStringLiteral("tc=170,0,0"));
    f.trigger("mnuFilePreviewOpened");
    const QString copy = QStringLiteral("/home/user/Documents/Tintory/opened-page/");
    QCOMPARE(f.fakes.files.files.value(copy + QStringLiteral("site.css")),
             QByteArray("body { color: #A00 }"));
    QCOMPARE(f.fakes.files.files.value(copy + QStringLiteral("page.htm")), page);
    QCOMPARE(f.fakes.desktop.opened,
             QList<QUrl>{QUrl::fromLocalFile(copy + QStringLiteral("page.htm"))});
    QCOMPARE(f.fakes.files.files.value(kSheetPath), QByteArray("body { color: #00C }"));
    QCOMPARE(f.fakes.messages.shown, QStringList());
    // The next such preview replaces the copy.
    f.fakes.files.removals.clear();
    f.trigger("mnuFilePreviewOpened");
    QCOMPARE(f.fakes.files.removals,
             (QStringList{copy + QStringLiteral("page.htm"), copy + QStringLiteral("site.css")}));
    QCOMPARE(f.fakes.desktop.opened.size(), 2);
}

// A sheet opened alone has no page to show it, so the preview writes site-preview.htm linking the
// changed copy of the sheet and opens that page instead.
void TestApplyPage::previewOpened_showsAStyleSheetThroughAPageThatLinksIt() {
    FakeWindow f;
    Open(f, kSheetPath, "body { color: #333 }");
    Act(f, QStringLiteral("tc=170,0,0"));
    f.trigger("mnuFilePreviewOpened");
    const QString copy = QStringLiteral("/home/user/Documents/Tintory/opened-page/");
    QCOMPARE(f.fakes.files.files.value(copy + QStringLiteral("site.css")),
             QByteArray("body { color: #A00 }"));
    QCOMPARE(f.fakes.desktop.opened,
             QList<QUrl>{QUrl::fromLocalFile(copy + QStringLiteral("site-preview.htm"))});
    QCOMPARE(f.fakes.files.files.value(copy + QStringLiteral("site-preview.htm")),
             QByteArray("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>site.css"
                        "</title><link rel=\"stylesheet\" href=\"site.css\"></head>\n<body><p>"
                        "Some text with <a href=\"site.css\">a link</a></p></body></html>\n"));
}

// Builds the Qt application and runs every private slot of TestApplyPage as a test case.
QTEST_MAIN(TestApplyPage)
#include "test_apply_page.moc"
