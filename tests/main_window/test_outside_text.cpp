// SPDX-License-Identifier: GPL-3.0-or-later
// Text from outside the program (pasted text, a page's file name, the names its sheets have in
// the page) shown in the status line exactly as it came, never read as rich text: as rich text,
// <img src=%1> would open that named pipe and wait on it for ever.
#include "fake_window.h"
#include "pipe_watch.h"

#include "platform/file_system.h"

#include <QDir>
#include <QTextDocument>
#include <QToolTip>

#include <functional>

using namespace tintory;
using namespace tintory::testing;

namespace {

bool WriteRaw(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What a tooltip shows, read as Qt reads it.
QString ShownToolTip(const QString& tip) {
    if (!Qt::mightBeRichText(tip)) {
        return tip;
    }
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

// Brings outside text that names the pipe into the window; the folder holds the pipe.
using Bring = std::function<void(FakeWindow& window, const QString& pipe)>;

} // namespace

Q_DECLARE_METATYPE(Bring)

class TestOutsideText : public QObject {
    Q_OBJECT
private slots:
    void statusLine_showsOutsideTextAsItIs_data();
    void statusLine_showsOutsideTextAsItIs();
};

void TestOutsideText::statusLine_showsOutsideTextAsItIs_data() {
    QTest::addColumn<Bring>("bring");
    QTest::addColumn<QString>("status"); // %1 stands for the pipe's whole name
    const auto open = [](const QString& name, const QByteArray& page) {
        return Bring([name, page](FakeWindow& f, const QString& pipe) {
            const QString path = QFileInfo(pipe).dir().filePath(name);
            QVERIFY(WriteRaw(
                path, QString::fromLatin1(page).replace(QLatin1String("%1"), pipe).toUtf8()));
            f.fakes.openDialog.answers.push_back(path);
            f.trigger("mnuFileOpen");
        });
    };
    QTest::newRow("pasted text") << Bring([](FakeWindow& f, const QString& pipe) {
        f.fakes.clipboard.texts = {QStringLiteral("/*<img src=%1>*/transparent").arg(pipe)};
        f.trigger("mnuEditPasteColor");
    }) << "/*<img src=%1>*/transparent is see-through: a page color must be opaque";
    // A file's name holds no slash: the image is named relative to the current folder.
    QTest::newRow("page's file name")
        << open(QStringLiteral("<img src=p>.htm"), "<body bgcolor=\"#102030\">")
        << "Opened <img src=p>.htm: 1 color from the page; the browser's defaults for Text, "
           "Link, Visited Link, Active Link, Hover.";
    QTest::newRow("sheet's name in the page")
        << open(QStringLiteral("page.htm"),
                "<link rel=stylesheet href=\"<img src=%1>.css\"><body bgcolor=\"#102030\">")
        << "Opened page.htm: 1 color from the page; the browser's defaults for Text, Link, "
           "Visited Link, Active Link, Hover; not read: <img src=%1>.css (no such file or "
           "directory).";
}

void TestOutsideText::statusLine_showsOutsideTextAsItIs() {
    QFETCH(Bring, bring);
    QFETCH(QString, status);
    PipeWatch pipe;
    QVERIFY(pipe.made());
    status.replace(QLatin1String("%1"), pipe.path());
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(pipe.folder().path()));
    const auto back = qScopeGuard([&] { QDir::setCurrent(before); });

    RealFilesWindow f;
    bring(f, pipe.path());
    auto* panel = Child<QLabel>(*f.window, "sbStatusBarPanel1");
    QCOMPARE(panel->text(), status);
    // Laid out and drawn as the window shows it.
    QCoreApplication::processEvents();
    QVERIFY(!f.window->grab().isNull());
    QVERIFY(!pipe.opened());
    // At a width that cuts the text, the tooltip shows the whole of it.
    f.window->resize(300, f.window->height());
    QTRY_VERIFY(!panel->toolTip().isEmpty());
    QCOMPARE(ShownToolTip(panel->toolTip()), status);
    QToolTip::showText(panel->mapToGlobal(QPoint(2, 2)), panel->toolTip(), panel);
    QCoreApplication::processEvents();
    QToolTip::hideText();
    QVERIFY(!pipe.opened());
    QCOMPARE(f.fakes.messages.shown, QStringList());
}

QTEST_MAIN(TestOutsideText)
#include "test_outside_text.moc"
