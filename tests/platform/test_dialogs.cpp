// SPDX-License-Identifier: GPL-3.0-or-later
#include "pipe_watch.h"
#include "platform/dialogs.h"
#include "platform/services.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace tintory;

// The widget file dialog and message box are driven as a user would, reading their child widgets
// to check what they show.
class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void saveDialog_isSetUpFromTheRequest();
    void saveDialog_startsInAFolder_nameBoxEmpty();
    void saveDialog_allFiles_showsFilesWithoutDot_data();
    void saveDialog_allFiles_showsFilesWithoutDot();
    void openDialog_htmlFilesShowsBothExtensions();
    void homePage_isTheGuideBesideTheProgram();
    void messageBox_showsTextAsItIs();
};

namespace {

// The file names the dialog's list shows in its folder, once it has read the folder.
QStringList ListedFiles(QFileDialog& dialog, const QString& folder) {
    // Without the dialog's model a marker list is returned, which no expected row equals, so the
    // comparison fails with a readable value.
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (model == nullptr) {
        return {QStringLiteral("<no list>")};
    }
    // QFileSystemModel reads a folder in the background, so rowCount can be 0 until it has loaded;
    // callers retry with QTRY_COMPARE. Names are sorted so the model's order does not matter.
    const QModelIndex root = model->index(folder);
    QStringList names;
    for (int row = 0; row < model->rowCount(root); ++row) {
        names << model->index(row, 0, root).data().toString();
    }
    names.sort();
    return names;
}

// A folder holding empty files of the given names.
class FolderOfFiles {
public:
    // Each name is made by opening it for writing; once an open fails, made_ is false and the &&
    // skips every later open.
    explicit FolderOfFiles(const QStringList& names) {
        for (const QString& name : names) {
            QFile file(folder_.filePath(name));
            made_ = made_ && file.open(QIODevice::WriteOnly);
        }
    }
    // Also false when the temporary folder itself could not be made.
    bool made() const { return made_ && folder_.isValid(); }
    QString path() const { return folder_.path(); }
    QString filePath(const QString& name) const { return folder_.filePath(name); }

private:
    // QTemporaryDir removes the folder and its files when the object is destroyed.
    QTemporaryDir folder_;
    bool made_ = true;
};

// The widget dialog, as the platform shows it where it has no native one, set up and on screen.
template <typename Dialog> bool ShowConfigured(QFileDialog& dialog, const FileRequest& request) {
    // The widget dialog is forced so its child widgets and model exist to inspect; it is set
    // before configure runs.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    Dialog::configure(dialog, request);
    dialog.show();
    // Returns false if the window is not shown in time, which each caller checks with QVERIFY.
    return QTest::qWaitForWindowExposed(&dialog);
}

// Steps the dialog's list of filters as a user does with the keyboard.
bool StepFilterList(QFileDialog& dialog, Qt::Key key) {
    // "fileTypeCombo" is the filter list in the widget dialog; without it the step cannot be made.
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    if (types == nullptr) {
        return false;
    }
    types->setFocus();
    QTest::keyClick(types, key); // a closed list steps to the entry above or below
    return true;
}

} // namespace

void TestDialogs::saveDialog_isSetUpFromTheRequest() {
    // The dialog is configured but never shown; only its settings are read.
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const SaveRequest request{
        QStringLiteral("Save the file as..."),
        {QStringLiteral("All Files (*.*)"), QStringLiteral("HTML Document (*.htm)")},
        1,
        QStringLiteral("/tmp/earlier.htm")};
    // The request's index 1 should select the second filter, and its path should become the
    // selected file.
    QtSaveDialog::configure(dialog, request);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Save the file as..."));
    QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
    QVERIFY(!dialog.testOption(QFileDialog::DontConfirmOverwrite));
    QCOMPARE(dialog.nameFilters(), request.filters);
    QCOMPARE(dialog.selectedNameFilter(), QStringLiteral("HTML Document (*.htm)"));
    QCOMPARE(dialog.defaultSuffix(), QString());
    QCOMPARE(dialog.selectedFiles().value(0), QStringLiteral("/tmp/earlier.htm"));
}

// The folder last used, given as where to start: the dialog opens in it and proposes no name.
void TestDialogs::saveDialog_startsInAFolder_nameBoxEmpty() {
    // The request's start path is the folder itself, not a file in it.
    const FolderOfFiles folder({QStringLiteral("page.htm")});
    QVERIFY(folder.made());
    QFileDialog dialog;
    const SaveRequest request{QStringLiteral("Save the file as..."),
                              {QStringLiteral("All Files (*.*)")},
                              0,
                              folder.path()};
    QVERIFY(ShowConfigured<QtSaveDialog>(dialog, request));
    QCOMPARE(QFileInfo(dialog.directory().path()).canonicalFilePath(),
             QFileInfo(folder.path()).canonicalFilePath());
    // "fileNameEdit" is the name box; it must be empty when the start is a folder.
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name != nullptr);
    QCOMPARE(name->text(), QString());
}

void TestDialogs::saveDialog_allFiles_showsFilesWithoutDot_data() {
    QTest::addColumn<int>("selectedFilter");
    // With true, the dialog opens on HTML Document and the user steps up to All Files.
    QTest::addColumn<bool>("chosenInTheList"); // else the dialog opens with it
    QTest::addColumn<QStringList>("listed");
    const QStringList every{QStringLiteral("page"), QStringLiteral("page.htm")};
    QTest::newRow("opened with All Files") << 0 << false << every;
    // Starting on index 1 and pressing Up moves to index 0, All Files.
    QTest::newRow("All Files chosen by the user") << 1 << true << every;
    // The HTML filter hides "page", which has no extension.
    QTest::newRow("HTML Document") << 1 << false << QStringList{QStringLiteral("page.htm")};
}

void TestDialogs::saveDialog_allFiles_showsFilesWithoutDot() {
    QFETCH(int, selectedFilter);
    QFETCH(bool, chosenInTheList);
    QFETCH(QStringList, listed);
    const FolderOfFiles folder({QStringLiteral("page"), QStringLiteral("page.htm")});
    QVERIFY(folder.made());
    QFileDialog dialog;
    const SaveRequest request{
        QStringLiteral("Save the file as..."),
        {QStringLiteral("All Files (*.*)"), QStringLiteral("HTML Document (*.htm)")},
        selectedFilter,
        folder.filePath(QStringLiteral("new.htm"))};
    QVERIFY(ShowConfigured<QtSaveDialog>(dialog, request));
    if (chosenInTheList) {
        QVERIFY(StepFilterList(dialog, Qt::Key_Up));
    }
    // All Files must still be the first filter, the one Key_Up reached.
    QCOMPARE(dialog.nameFilters().value(0), QStringLiteral("All Files (*.*)"));
    // QTRY_COMPARE retries until the model has read the folder.
    QTRY_COMPARE(ListedFiles(dialog, folder.path()), listed);
}

void TestDialogs::openDialog_htmlFilesShowsBothExtensions() {
    const FolderOfFiles folder({QStringLiteral("a.htm"), QStringLiteral("b.html"),
                                QStringLiteral("c.txt"), QStringLiteral("page")});
    QVERIFY(folder.made());
    QFileDialog dialog;
    const OpenRequest request{
        QStringLiteral("Open"),
        {QStringLiteral("HTML Files (*.htm;*.html)"), QStringLiteral("All Files (*.*)")},
        0,
        folder.path()};
    QVERIFY(ShowConfigured<QtOpenDialog>(dialog, request));
    QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptOpen);
    QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFile);
    QCOMPARE(dialog.nameFilters(), request.filters);
    // The first filter lists both .htm and .html and hides c.txt and page.
    QTRY_COMPARE(ListedFiles(dialog, folder.path()),
                 (QStringList{QStringLiteral("a.htm"), QStringLiteral("b.html")}));
    // Down moves from HTML Files to All Files, which lists all four files, "page" included.
    QVERIFY(StepFilterList(dialog, Qt::Key_Down));
    QTRY_COMPARE(ListedFiles(dialog, folder.path()).size(), 4);
}

void TestDialogs::homePage_isTheGuideBesideTheProgram() {
    // Tests run from build/tests as the program from build/src: ../share/tintory/guide.
    const QUrl address(HomePageAddress());
    // The address must be a local file that exists, ending in the guide's index page; the message
    // names the path when it is missing.
    QVERIFY(address.isLocalFile());
    QVERIFY(address.toLocalFile().endsWith(QLatin1String("/share/tintory/guide/index.html")));
    QVERIFY2(QFileInfo(address.toLocalFile()).isFile(), qPrintable(address.toLocalFile()));
    QVERIFY(SystemServices().previewFolder.endsWith(QLatin1String("/Tintory")));
}

// A message box names files and quotes pages as they are: a name that looks like markup is not
// read as rich text, whose <img> would open the file it names.
void TestDialogs::messageBox_showsTextAsItIs() {
    // The pipe's path is put into an <img> tag in the text; the test then requires pipe.opened()
    // to stay false.
    testing::PipeWatch pipe;
    QVERIFY(pipe.made());
    const QString text =
        QStringLiteral("The page <img src=%1>.htm could not be opened.\n\n<b>It</b> is a folder.")
            .arg(pipe.path());
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    QTimer poll;
    // show() blocks in the box's modal loop, so a timer polls every 10 ms for the box, stops,
    // reads its label and accepts it to end the loop.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        poll.stop();
        (void)box->grab(); // laid out and drawn
        // "qt_msgbox_label" is the name QMessageBox gives its text label; if it is absent, shown
        // stays empty and the comparison fails.
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            shown = label->text();
            format = label->textFormat();
        }
        box->accept();
    });
    poll.start(10);
    // Returns only after the poll has accepted the box.
    QtMessageBox().show(nullptr, text);
    QVERIFY(!pipe.opened());
    QCOMPARE(shown, text);
    // The format must be plain text, not just equal text, because a rich-text label could show the
    // same string after reading its tags.
    QCOMPARE(format, Qt::PlainText);
}

// QTEST_MAIN makes the QApplication the dialogs and message box need.
QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
