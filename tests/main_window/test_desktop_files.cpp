// SPDX-License-Identifier: GPL-3.0-or-later
// Files and colours the desktop's way: pages and colours dropped on the window, File > Open
// Recent, the folder Open and Save start in, File > Export Palette and Help > Tintory Guide.

#include "fake_window.h"

#include "platform/file_system.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>

using namespace tintory;
using namespace tintory::testing;

namespace {

// The tests store the page's bytes under this exact string in the fake file system, so a dropped
// file URL or an open dialog answer must come back to the same path for the read to find them.
const QString kPage = QStringLiteral("/home/user/page.htm");
// The body tag as the page holds it. Its attributes are in a different order and spelling from
// what the window writes, so the checks below show that the window rewrote the tag.
const QByteArray kPageBytes = "<body bgcolor=\"#102030\" text=\"#405060\" link=\"#708090\">";
// The start of the body tag after the page is loaded. Text is left out here because drop() checks
// the Text colour at the end of the tag, where the window puts it.
const QString kPageBody = QStringLiteral(R"(<Body BGColor = "#102030" Link = "#708090")");

// Drags the data over the widget and lets go, as a file manager or a colour chooser does;
// whether the widget took the drag as it entered.
bool Drop(QWidget* widget, QMimeData* data) {
    // The widget's centre, so the drop lands inside it whatever its size. The enter event takes a
    // QPoint and the drop event a QPointF.
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    // The events live on the stack and sendEvent delivers them at once, so whether they were
    // accepted can be read straight after each call. The caller keeps ownership of the mime data.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    // A widget that refuses the enter event never gets the drop from a real drag either, so no
    // drop is sent and the refusal is reported as false.
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
    // True only when both the enter event and the drop were accepted.
    return drop.isAccepted();
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Fails when the file cannot be opened or a write comes up short; the callers wrap it in
    // QVERIFY.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QMenu* RecentMenu(const FakeWindow& f) {
    // The items are read only after this signal, so a second call made after the recent list
    // changed shows the new order.
    auto* menu = Child<QMenu>(*f.window, "mnuFileOpenRecentMenu");
    emit menu->aboutToShow(); // as opening it does
    return menu;
}

QStringList Items(const QMenu* menu) {
    QStringList items;
    // Each action becomes its text, with " (off)" after the disabled ones. One list comparison
    // then checks both the labels and which ones can be chosen; a disabled placeholder comes out
    // as "No Recent Pages (off)".
    for (const QAction* action : menu->actions()) {
        items << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
    }
    return items;
}

} // namespace

// QTest runs these slots in turn. Each slot named x_data fills the table whose rows its namesake
// runs once each.
class TestDesktopFiles : public QObject {
    Q_OBJECT
private slots:
    void drop_data();
    void drop();
    void droppedColour_isOneUndoStep();
    void openRecent_newestFirst_opensAsOpenDoes();
    void openRecent_pageGone_saysSoAndLeavesTheList();
    void openAndSave_startInTheFolderLastUsed();
    void exportPalette_data();
    void exportPalette();
    void exportPalette_refused_data();
    void exportPalette_refused();
    void exportPalette_keepsTheReplacedFile();
    void guide_opensWithF1();
    void windowIcon_isThePngSet();
};

void TestDesktopFiles::drop_data() {
    // Each row drops one payload on one target and says whether the drop is taken, how the body
    // tag must start afterwards and what its Text colour must be.
    QTest::addColumn<QString>("where"); // the window, or the viewport of txtCSS or txtBody
    QTest::addColumn<QString>("kind");  // urls, color or text
    QTest::addColumn<QString>("payload");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("bodyStarts"); // empty: the body tag as it was
    QTest::addColumn<QString>("textColour"); // the Text colour of the body tag afterwards
    // The page as a file: URL, the form in which a file manager drags it.
    const QString file = QUrl::fromLocalFile(kPage).toString();
    // Empty: drop() then expects the tag to start with the same 20 characters as before the drop.
    const QString kept;
    QTest::newRow("a page from the file manager")
        << "window"
        << "urls" << file << true << kPageBody << "#405060";
    QTest::newRow("a page on the style sheet box")
        << "txtCSS"
        << "urls" << file << true << kPageBody << "#405060";
    QTest::newRow("a page on the body tag box") << "txtBody"
                                                << "urls" << file << true << kPageBody << "#405060";
    // Remote addresses are refused on every target, so Text keeps the "#FFFFFF" the window has
    // before the drop.
    QTest::newRow("an address of another computer")
        << "window"
        << "urls"
        << "https://example.org/page.htm" << false << kept << "#FFFFFF";
    QTest::newRow("another computer's address on the style sheet box")
        << "txtCSS"
        << "urls"
        << "https://example.org/page.htm" << false << kept << "#FFFFFF";
    QTest::newRow("a colour from a colour chooser") << "window"
                                                    << "color"
                                                    << "#123456" << true << kept << "#123456";
    QTest::newRow("a colour chooser's colour on the style sheet box")
        << "txtCSS"
        << "color"
        << "#123456" << true << kept << "#123456";
    // A colour carrying an alpha part in its text is refused, and Text keeps its starting value.
    QTest::newRow("a see-through colour") << "window"
                                          << "color"
                                          << "#80123456" << false << kept << "#FFFFFF";
    // Spaces around the text and spaces inside rgb() are accepted. 18, 52 and 86 are 0x12, 0x34
    // and 0x56, so Text becomes #123456.
    QTest::newRow("a colour text") << "window"
                                   << "text"
                                   << " rgb(18 52 86) " << true << kept << "#123456";
    // A CSS declaration is taken for its colour, which comes out in upper-case hex.
    QTest::newRow("a declaration on the body tag box")
        << "txtBody"
        << "text"
        << "color: #0c2238;" << true << kept << "#0C2238";
    QTest::newRow("a text that is no colour") << "window"
                                              << "text"
                                              << "hello" << false << kept << "#FFFFFF";
}

void TestDesktopFiles::drop() {
    QFETCH(QString, where);
    QFETCH(QString, kind);
    QFETCH(QString, payload);
    QFETCH(bool, taken);
    QFETCH(QString, bodyStarts);
    QFETCH(QString, textColour);
    FakeWindow f;
    f.fakes.files.files[kPage] = kPageBytes;
    Click(*f.window, "tc");
    // Snapshots taken before the drop. body gives the prefix that rows with an empty bodyStarts
    // compare against, and css the style sheet that rows taking no page must leave as it was.
    const QString body = BodyText(*f.window);
    const QString css = CssText(*f.window);
    // The text boxes get the drop on their viewport, where a drag over the box arrives.
    QWidget* target = where == QLatin1String("window")
                          ? static_cast<QWidget*>(f.window.get())
                          : Child<TextArea>(*f.window, where.toLatin1().constData())->viewport();
    QMimeData data;
    if (kind == QLatin1String("urls")) {
        data.setUrls({QUrl(payload)});
        data.setText(payload); // as file managers and browsers give the address too
    } else if (kind == QLatin1String("color")) {
        data.setColorData(QColor::fromString(payload));
    } else {
        data.setText(payload);
    }

    // Whether both events were accepted must match the row's taken column.
    QCOMPARE(Drop(target, &data), taken);

    // After a refused drop or a colour the tag still starts as before; after a page it starts with
    // kPageBody.
    QVERIFY2(BodyText(*f.window).startsWith(bodyStarts.isEmpty() ? body.left(20) : bodyStarts),
             qPrintable(BodyText(*f.window)));
    // Text is the tag's last attribute in every row, so its colour is checked at the very end of
    // the tag.
    QVERIFY2(BodyText(*f.window).endsWith(QStringLiteral("Text = \"%1\">").arg(textColour)),
             qPrintable(BodyText(*f.window)));
    // Nothing is typed into the style sheet: it is the one the page or the colour gives.
    QVERIFY(!CssText(*f.window).contains(QStringLiteral("example.org")));
    // The address is also in the mime data as text, so this shows it was not pasted into the style
    // sheet.
    QVERIFY(!CssText(*f.window).contains(QStringLiteral("file:")));
    // Only a page that was taken may replace the style sheet; every other row must leave it
    // exactly as it was.
    if (kind != QLatin1String("urls") || !taken) {
        QCOMPARE(CssText(*f.window), css);
    }
    // The page is read exactly once, and only when a URL drop is taken; refused addresses and
    // colours read nothing.
    QCOMPARE(f.fakes.files.reads,
             taken && kind == QLatin1String("urls") ? QStringList{kPage} : QStringList());
}

void TestDesktopFiles::droppedColour_isOneUndoStep() {
    FakeWindow f;
    Click(*f.window, "lc");
    const QString before = BodyText(*f.window);
    QMimeData data;
    data.setColorData(QColor(0x12, 0x34, 0x56));
    // A fresh window starts with Undo disabled, so after one Undo the check below proves the drop
    // made a single step.
    QVERIFY(Drop(f.window.get(), &data));
    QVERIFY(BodyText(*f.window).contains(QStringLiteral("Link = \"#123456\"")));
    f.trigger("mnuEditUndo");
    QCOMPARE(BodyText(*f.window), before);
    QVERIFY(!Child<QAction>(*f.window, "mnuEditUndo")->isEnabled());
}

void TestDesktopFiles::openRecent_newestFirst_opensAsOpenDoes() {
    QTemporaryDir dir;
    const QString older = dir.filePath(QStringLiteral("older & wiser.htm"));
    const QString newer = dir.filePath(QStringLiteral("newer.htm"));
    QVERIFY(WriteFile(older, kPageBytes));
    QVERIFY(WriteFile(newer, "<body text=\"#0000FF\">"));
    // The real file system lets the open read the files just written, while the recent list stays
    // a fake the test can inspect.
    SystemFileSystem system;
    FakeWindow f([&](FakeServices& fakes) {
        fakes.fileSystemInUse = &system;
        // The list order is the menu order, newest first.
        fakes.recent.list = {newer, older};
    });
    QMenu* menu = RecentMenu(f);
    // Each entry gets a numbered "&n " prefix, and a '&' in the file name is doubled so that it is
    // shown rather than taken as a mnemonic.
    QCOMPARE(Items(menu), (QStringList{QStringLiteral("&1 newer.htm"),
                                       QStringLiteral("&2 older && wiser.htm")}));
    // The menu shows only the file name; the tooltip gives the full path in native separators.
    QCOMPARE(menu->actions().value(1)->toolTip(), QDir::toNativeSeparators(older));

    menu->actions().value(1)->trigger();

    QVERIFY2(BodyText(*f.window).startsWith(kPageBody), qPrintable(BodyText(*f.window)));
    QVERIFY2(StatusText(*f.window).startsWith(QStringLiteral("Opened older & wiser.htm: ")),
             qPrintable(StatusText(*f.window)));
    // Opening moves the page to the front, and it is not listed twice.
    QCOMPARE(f.fakes.recent.list, (QStringList{older, newer}));
    QCOMPARE(Items(RecentMenu(f)), (QStringList{QStringLiteral("&1 older && wiser.htm"),
                                                QStringLiteral("&2 newer.htm")}));
    // The folder of the opened page becomes the remembered one.
    QCOMPARE(f.fakes.recent.folder, dir.path());
}

void TestDesktopFiles::openRecent_pageGone_saysSoAndLeavesTheList() {
    QTemporaryDir dir;
    // Nothing is ever written at this path, so the entry points at a file that does not exist.
    const QString gone = dir.filePath(QStringLiteral("gone.htm"));
    SystemFileSystem system;
    FakeWindow f([&](FakeServices& fakes) {
        fakes.fileSystemInUse = &system;
        fakes.recent.list = {gone};
    });
    const QString body = BodyText(*f.window);
    RecentMenu(f)->actions().value(0)->trigger();
    // The user is told on the status line; the empty message list below shows that no message box
    // was used.
    QCOMPARE(StatusText(*f.window),
             QDir::toNativeSeparators(gone) +
                 QStringLiteral(" is no longer there; it has left the Open Recent list."));
    QCOMPARE(f.fakes.recent.forgotten, QStringList{gone});
    QCOMPARE(f.fakes.messages.shown, QStringList());
    QCOMPARE(BodyText(*f.window), body);
    // With its only entry gone, the menu holds just a disabled placeholder.
    QCOMPARE(Items(RecentMenu(f)), QStringList{QStringLiteral("No Recent Pages (off)")});
}

void TestDesktopFiles::openAndSave_startInTheFolderLastUsed() {
    QTemporaryDir dir;
    FakeWindow f([&](FakeServices& fakes) { fakes.recent.folder = dir.path(); });
    f.trigger("mnuFileOpen"); // cancelled
    f.trigger("mnuFileSave"); // cancelled
    // A folder only: the save dialog's name box stays empty.
    QCOMPARE(f.fakes.openDialog.requests.value(0).path, dir.path());
    QCOMPARE(f.fakes.dialog.requests.value(0).path, dir.path());

    // The save dialog's next answer; the earlier trigger had none queued and so counts as
    // cancelled.
    f.fakes.dialog.answers.push_back(QStringLiteral("/home/user/sites/saved.htm"));
    f.trigger("mnuFileSave");
    // The remembered folder is the folder of the saved file, not the file itself.
    QCOMPARE(f.fakes.recent.folder, QStringLiteral("/home/user/sites"));
    QCOMPARE(f.fakes.recent.list, QStringList()); // saving is not opening

    f.fakes.files.files[kPage] = kPageBytes;
    f.fakes.openDialog.answers.push_back(kPage);
    f.trigger("mnuFileOpen");
    QCOMPARE(f.fakes.recent.list, QStringList{kPage});
    // Opening also makes the opened page's folder the remembered one.
    QCOMPARE(f.fakes.recent.folder, QStringLiteral("/home/user"));
}

void TestDesktopFiles::exportPalette_data() {
    QTest::addColumn<QString>("name");
    // The bytes the exported file must begin with, which show the format the extension picked.
    QTest::addColumn<QByteArray>("starts");
    QTest::addColumn<QByteArray>("textColour"); // the Text colour as the file has it
    QTest::newRow("GIMP palette") << "p.gpl" << QByteArray("GIMP Palette\n")
                                  << QByteArray(" 18  52  86\tText\n");
    // The extension is matched without regard to case.
    QTest::newRow("upper-case extension")
        << "P.GPL" << QByteArray("GIMP Palette\n") << QByteArray(" 18  52  86\tText\n");
    QTest::newRow("LibreOffice palette") << "p.soc" << QByteArray("<?xml")
                                         << QByteArray("draw:name=\"Text\" draw:color=\"#123456\"");
    // A two-part extension picks this format.
    QTest::newRow("design tokens")
        << "p.tokens.json" << QByteArray("{\n  \"page\": {") << QByteArray("\"hex\": \"#123456\"");
    QTest::newRow("CSS custom properties")
        << "p.css" << QByteArray("/* Tintory palette */\n:root {\n")
        << QByteArray("  --text: #123456;\n");
}

void TestDesktopFiles::exportPalette() {
    QFETCH(QString, name);
    QFETCH(QByteArray, starts);
    QFETCH(QByteArray, textColour);
    QTemporaryDir dir;
    SystemFileSystem system;
    FakeWindow f([&](FakeServices& fakes) {
        fakes.fileSystemInUse = &system;
        fakes.recent.folder = dir.path();
    });
    Click(*f.window, "tc");
    QMimeData colour;
    colour.setColorData(QColor(0x12, 0x34, 0x56));
    // The dropped colour becomes the Text colour, the value each row looks for in the exported
    // file.
    QVERIFY(Drop(f.window.get(), &colour));
    const QString path = dir.filePath(name);
    f.fakes.dialog.answers.push_back(path);

    f.trigger("mnuFileExportPalette");

    // value(0) gives a default request when no dialog was asked for, so the comparison fails
    // instead of reading past the end.
    const SaveRequest asked = f.fakes.dialog.requests.value(0);
    QCOMPARE(asked.path, dir.path());
    // The filters are offered in this order.
    QCOMPARE(asked.filters, (QStringList{QStringLiteral("GIMP/Inkscape Palette (*.gpl)"),
                                         QStringLiteral("LibreOffice Palette (*.soc)"),
                                         QStringLiteral("Design Tokens (*.tokens.json)"),
                                         QStringLiteral("CSS Custom Properties (*.css)")}));
    const QByteArray bytes = ReadFile(path);
    QVERIFY2(bytes.startsWith(starts), bytes.constData());
    QVERIFY2(bytes.contains(textColour), bytes.constData());
    QCOMPARE(StatusText(*f.window), QStringLiteral("Exported the palette to %1.").arg(name));
    QCOMPARE(f.fakes.messages.shown, QStringList());
    // The file did not exist before, so no backup copy ending in '~' may appear.
    QVERIFY(!QFile::exists(path + u'~')); // nothing was replaced
}

void TestDesktopFiles::exportPalette_refused_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no format's extension")
        << "palette.txt"
        << "Its name must end in .gpl, .soc, .tokens.json or .css, which says the format.";
    // A name that is only the extension is refused like a wrong extension.
    QTest::newRow("only an extension")
        << ".gpl"
        << "Its name must end in .gpl, .soc, .tokens.json or .css, which says the format.";
    // The test makes this name a directory, so the extension is right but the path cannot be
    // written as a file.
    QTest::newRow("a folder") << "folder.gpl"
                              << "It is not a regular file.";
}

void TestDesktopFiles::exportPalette_refused() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // Made for every row, though only the folder row aims at it.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.gpl")));
    SystemFileSystem system;
    FakeWindow f([&](FakeServices& fakes) { fakes.fileSystemInUse = &system; });
    const QString path = dir.filePath(name);
    f.fakes.dialog.answers.push_back(path);
    const QString status = StatusText(*f.window);
    f.trigger("mnuFileExportPalette");
    QCOMPARE(f.fakes.messages.shown,
             QStringList{QStringLiteral("The palette could not be exported to %1.\n\n%2")
                             .arg(QDir::toNativeSeparators(path), reason)});
    // A refused export leaves the status line as it was.
    QCOMPARE(StatusText(*f.window), status);
    // No file, hidden or not, is left behind: neither a partial export nor a backup. The
    // folder.gpl directory is not listed under QDir::Files.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestDesktopFiles::exportPalette_keepsTheReplacedFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("site.css"));
    const QByteArray old = "body { color: red; }\n/* the author's own */\n";
    QVERIFY(WriteFile(path, old));
    SystemFileSystem system;
    FakeWindow f([&](FakeServices& fakes) { fakes.fileSystemInUse = &system; });
    f.fakes.dialog.answers.push_back(path); // the dialog has confirmed the replacing
    f.trigger("mnuFileExportPalette");
    // The replaced file's old content survives byte for byte under the same name plus '~'.
    QCOMPARE(ReadFile(path + u'~'), old);
    QVERIFY(ReadFile(path).startsWith("/* Tintory palette */\n"));
    // A successful export also remembers its folder.
    QCOMPARE(f.fakes.recent.folder, dir.path());
}

void TestDesktopFiles::guide_opensWithF1() {
    FakeWindow f;
    f.window->activateWindow();
    // The key shortcut reaches the window only once it is active, so the test waits for that.
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QTest::keyClick(f.window.get(), Qt::Key_F1);
    QCOMPARE(f.fakes.desktop.opened,
             QList<QUrl>{QUrl(QStringLiteral("file:///usr/share/tintory/guide/index.html"))});
    // Makes opening the browser fail, so the menu item must report it with a message naming the
    // guide's URL.
    f.fakes.desktop.browserWorks = false;
    f.trigger("mnuHelpGuide");
    QCOMPARE(f.fakes.messages.shown,
             QStringList{QStringLiteral("The web browser could not be started on "
                                        "file:///usr/share/tintory/guide/index.html.")});
}

// Drawn at the sizes the desktops ask for, so that the SVG icon engine is never loaded for it.
void TestDesktopFiles::windowIcon_isThePngSet() {
    FakeWindow f;
    const QIcon icon = f.window->windowIcon();
    QList<QSize> sizes;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        sizes << QSize(size, size);
        // A device pixel ratio of 1.0 makes the pixmap exactly the size asked for.
        const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        // The page of the icon: its dark background in the middle, see-through in the corner.
        QCOMPARE(image.pixelColor(size / 2, size / 2).alpha(), 255);
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    }
    // The icon offers exactly these sizes, in the order they were added.
    QCOMPARE(icon.availableSizes(), sizes);
}

// Creates the application and runs every private slot. The .moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestDesktopFiles)
#include "test_desktop_files.moc"
