// SPDX-License-Identifier: GPL-3.0-or-later
// File > Open on the real window with real files: a page's linked and imported sheets are read
// only as regular files within the limits, and every one that is not read is named in the status
// line with the reason; a pipe named by a page does not keep the window waiting.

#include "fake_window.h"

#include "page_reading/page_reading.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace tintory;
using namespace tintory::testing;

namespace {

// Returns true only when the file opens for writing and every byte is written. A short write
// counts as failure.
bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Each row builds a temporary folder of real files, folders and pipes, opens its page through the
// window's Open command, and checks the status line and the time it takes.
class TestOpenLinkedSheets : public QObject {
    Q_OBJECT
private slots:
    // Test mode sends the standard writable locations to test folders for the whole run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void open_sheetsNamedByThePage_readOrNamedWithTheReason_data();
    void open_sheetsNamedByThePage_readOrNamedWithTheReason();
};

// Each row gives the folder's entries, the link tags at the head of the page, and the exact status
// text expected.
void TestOpenLinkedSheets::open_sheetsNamedByThePage_readOrNamedWithTheReason_data() {
    // What the folder holds besides the page: "name=content" files, "name/" folders, "name|"
    // pipes, "name+" files of 16 MiB and one byte.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QByteArray>("links");
    QTest::addColumn<QString>("status");
    // This is the tail the status uses when the sheets set only the body text. Every other target
    // is then named here.
    const QString defaults = QStringLiteral("the browser's defaults for Link, Visited Link, Active "
                                            "Link, Background, Hover");
    // site.css colours the body text and more.css colours a. That gives Text plus the four link
    // targets, 5 colours, and leaves only Background at the default.
    QTest::newRow("a sheet in the page's folder, one in a folder below it")
        << QStringList{QStringLiteral("site.css=@import 'css/more.css'; body { color: #010203 }"),
                       QStringLiteral("css/"), QStringLiteral("css/more.css=a { color: red }")}
        << QByteArray("<link rel=stylesheet href=site.css>")
        << QStringLiteral("Opened page.htm: 5 colors from the page; the browser's defaults for "
                          "Background; read site.css, more.css.");
    // The pipe is linked before ok.css, so the reading has to pass it over and go on to the next
    // sheet.
    QTest::newRow("a pipe is never waited on")
        << QStringList{QStringLiteral("pipe.css|"), QStringLiteral("ok.css=body{color:#010203}")}
        << QByteArray("<link rel=stylesheet href=pipe.css><link rel=stylesheet href=ok.css>")
        << QStringLiteral("Opened page.htm: 1 color from the page; %1; read ok.css; not read: "
                          "pipe.css (it is not a regular file).")
               .arg(defaults);
    // big.css is made in the test slot with kMaxSheetBytes + 1 bytes, one byte past the limit.
    QTest::newRow("a folder and a sheet one byte over 16 MiB")
        << QStringList{QStringLiteral("folder.css/"), QStringLiteral("big.css+"),
                       QStringLiteral("ok.css=body{color:#010203}")}
        << QByteArray("<link rel=stylesheet href=folder.css><link rel=stylesheet href=big.css>"
                      "<link rel=stylesheet href=ok.css>")
        << QStringLiteral("Opened page.htm: 1 color from the page; %1; read ok.css; not read: "
                          "folder.css (it is a folder), big.css (it is larger than 16 MiB).")
               .arg(defaults);
    // a.css imports b.css, which imports a.css again. The second visit to a.css is named as the
    // cycle.
    QTest::newRow("a missing sheet and an import cycle")
        << QStringList{QStringLiteral("a.css=@import 'b.css'; body{color:#010203}"),
                       QStringLiteral("b.css=@import 'a.css';")}
        << QByteArray("<link rel=stylesheet href=gone.css><link rel=stylesheet href=a.css>")
        << QStringLiteral("Opened page.htm: 1 color from the page; %1; read a.css, b.css; not "
                          "read: gone.css (no such file or directory), a.css (it imports itself).")
               .arg(defaults);
    // Sheet i imports sheet i + 1 and sets the body text to #01020i. For example, 9.css would set
    // #010209, but it lies at depth nine and is not read.
    QStringList chain;
    for (int i = 1; i <= 9; ++i) {
        chain << QStringLiteral("%1.css=@import '%2.css'; body { color: #01020%1 }")
                     .arg(QString::number(i), QString::number(i + 1));
    }
    QTest::newRow("a chain of imports nine sheets deep")
        << chain << QByteArray("<link rel=stylesheet href=1.css>")
        << QStringLiteral("Opened page.htm: 1 color from the page; %1; read 1.css, 2.css, 3.css, "
                          "4.css, 5.css, 6.css, 7.css, 8.css; not read: 9.css (it is imported "
                          "deeper than 8 sheets).")
               .arg(defaults);
}

void TestOpenLinkedSheets::open_sheetsNamedByThePage_readOrNamedWithTheReason() {
    QFETCH(QStringList, files);
    QFETCH(QByteArray, links);
    QFETCH(QString, status);
    // The folder and everything made in it are removed when the temporary folder goes out of
    // scope.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const QString& file : files) {
        // The name is the text before the first '='. Entries without '=' use their whole text.
        const QString name = file.section(QLatin1Char('='), 0, 0);
        const QString path = folder.filePath(name);
        // The trailing '/' marks a folder, which mkpath creates as is.
        if (name.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir().mkpath(folder.filePath(name)));
        } else if (name.endsWith(QLatin1Char('|'))) {
            // The '|' is chopped off, and a named pipe readable and writable only by the owner is
            // made under the rest of the name.
            QCOMPARE(
                ::mkfifo(QFile::encodeName(folder.filePath(name.chopped(1))).constData(), 0600), 0);
        } else if (name.endsWith(QLatin1Char('+'))) {
            // The '+' is chopped off, and the file gets one byte more than the sheet limit, all
            // spaces.
            QVERIFY(Write(folder.filePath(name.chopped(1)),
                          QByteArray(qsizetype{page_reading::kMaxSheetBytes} + 1, ' ')));
        } else {
            // The content is everything after the first '='. That keeps later '=' signs in the
            // CSS.
            QVERIFY(Write(path, file.section(QLatin1Char('='), 1).toUtf8()));
        }
    }
    const QString page = folder.filePath(QStringLiteral("page.htm"));
    // The page gets the row's link tags, then a paragraph holding a link for the colours to reach.
    QVERIFY(Write(page, links + "<p><a href=next.htm>next</a>"));
    RealFilesWindow f;
    // The fake open dialog answers the window's next request with the page's path.
    f.fakes.openDialog.answers.push_back(page);
    QElapsedTimer timer;
    timer.start();
    f.trigger("mnuFileOpen");
    // Opening a pipe for reading with no writer would wait, so a run that waited on pipe.css would
    // fail this bound instead of passing late.
    QVERIFY2(timer.elapsed() < 10'000, QByteArray::number(timer.elapsed()) + " ms");
    // No message box may appear. Every sheet that is not read is reported only in the status line.
    QCOMPARE(f.fakes.messages.shown, QStringList());
    QCOMPARE(StatusText(*f.window), status);
}

QTEST_MAIN(TestOpenLinkedSheets)
#include "test_open_linked_sheets.moc"
