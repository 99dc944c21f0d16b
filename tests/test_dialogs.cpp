// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs.h"
#include "platform/services.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace tintory;

class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void saveDialog_isSetUpFromTheRequest();
    void saveDialog_allFiles_showsFilesWithoutDot_data();
    void saveDialog_allFiles_showsFilesWithoutDot();
    void openDialog_htmlFilesShowsBothExtensions();
    void homePage_isTheGuideBesideTheProgram();
};

namespace {

// The file names the dialog's list shows in its folder, once it has read the folder.
QStringList ListedFiles(QFileDialog& dialog, const QString& folder) {
    // Only Qt's own widget dialog builds its list from a QFileSystemModel child; without one the
    // list reads as "<no list>", so the comparison fails with a readable value.
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (model == nullptr) {
        return {QStringLiteral("<no list>")};
    }
    // The model reads a folder in the background, so rowCount is 0 until it has done so; callers
    // therefore wait with QTRY_COMPARE.
    const QModelIndex root = model->index(folder);
    QStringList names;
    for (int row = 0; row < model->rowCount(root); ++row) {
        names << model->index(row, 0, root).data().toString();
    }
    // Sorted, so the order in which the model lists files does not matter.
    names.sort();
    return names;
}

} // namespace

// Filter index 1 must select "HTML Document (*.htm)", overwrite confirmation must stay on, and
// there must be no default suffix, so a name typed without an extension is not given one.
void TestDialogs::saveDialog_isSetUpFromTheRequest() {
    QFileDialog dialog;
    // Qt's own widget dialog is used, so the test does not depend on the platform's dialog and its
    // child widgets can be inspected.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const SaveRequest request{
        QStringLiteral("Save the file as..."),
        {QStringLiteral("All Files (*.*)"), QStringLiteral("HTML Document (*.htm)")},
        1,
        QStringLiteral("/tmp/earlier.htm")};
    QtSaveDialog::configure(dialog, request);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Save the file as..."));
    QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
    QVERIFY(!dialog.testOption(QFileDialog::DontConfirmOverwrite));
    QCOMPARE(dialog.nameFilters(), request.filters);
    QCOMPARE(dialog.selectedNameFilter(), QStringLiteral("HTML Document (*.htm)"));
    QCOMPARE(dialog.defaultSuffix(), QString());
    QCOMPARE(dialog.selectedFiles().value(0), QStringLiteral("/tmp/earlier.htm"));
}

// Each row gives the filter index the dialog opens with, whether All Files is then picked in the
// type list, and the files expected to be listed.
void TestDialogs::saveDialog_allFiles_showsFilesWithoutDot_data() {
    QTest::addColumn<int>("selectedFilter");
    QTest::addColumn<bool>("chosenInTheList"); // else the dialog opens with it
    QTest::addColumn<QStringList>("listed");
    // "page" has no dot, which *.* taken literally would not match; All Files must still list it,
    // whether the dialog opens with All Files or the user picks it.
    const QStringList every{QStringLiteral("page"), QStringLiteral("page.htm")};
    QTest::newRow("opened with All Files") << 0 << false << every;
    QTest::newRow("All Files chosen by the user") << 1 << true << every;
    QTest::newRow("HTML Document") << 1 << false << QStringList{QStringLiteral("page.htm")};
}

void TestDialogs::saveDialog_allFiles_showsFilesWithoutDot() {
    QFETCH(int, selectedFilter);
    QFETCH(bool, chosenInTheList);
    QFETCH(QStringList, listed);
    // The temporary folder and the files made in it are removed when it goes out of scope.
    QTemporaryDir folder;
    for (const QString& name : {QStringLiteral("page"), QStringLiteral("page.htm")}) {
        // Opening for writing creates an empty file, which is closed when the QFile is destroyed
        // at the end of each pass.
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const SaveRequest request{
        QStringLiteral("Save the file as..."),
        {QStringLiteral("All Files (*.*)"), QStringLiteral("HTML Document (*.htm)")},
        selectedFilter,
        folder.filePath(QStringLiteral("new.htm"))};
    QtSaveDialog::configure(dialog, request);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (chosenInTheList) {
        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        QVERIFY(types != nullptr);
        types->setFocus();
        // Up from index 1 moves to index 0, All Files.
        QTest::keyClick(types, Qt::Key_Up); // a closed list steps to the entry above
        QCOMPARE(types->currentText(), QStringLiteral("All Files (*.*)"));
    }
    // The first filter's text stays exactly as it was passed in.
    QCOMPARE(dialog.nameFilters().value(0), QStringLiteral("All Files (*.*)"));
    QTRY_COMPARE(ListedFiles(dialog, folder.path()), listed);
}

void TestDialogs::openDialog_htmlFilesShowsBothExtensions() {
    QTemporaryDir folder;
    for (const QString& name : {QStringLiteral("a.htm"), QStringLiteral("b.html"),
                                QStringLiteral("c.txt"), QStringLiteral("page")}) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const OpenRequest request{
        QStringLiteral("Open"),
        {QStringLiteral("HTML Files (*.htm;*.html)"), QStringLiteral("All Files (*.*)")},
        0,
        folder.path()};
    QtOpenDialog::configure(dialog, request);
    QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptOpen);
    QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFile);
    QCOMPARE(dialog.nameFilters(), request.filters);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A single filter "*.htm;*.html" lists both a.htm and b.html, but not c.txt or page.
    QTRY_COMPARE(ListedFiles(dialog, folder.path()),
                 (QStringList{QStringLiteral("a.htm"), QStringLiteral("b.html")}));
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    types->setFocus();
    // Down moves to All Files, after which all four files are listed, the one without a dot
    // included.
    QTest::keyClick(types, Qt::Key_Down);
    QTRY_COMPARE(ListedFiles(dialog, folder.path()).size(), 4);
}

void TestDialogs::homePage_isTheGuideBesideTheProgram() {
    // Tests run from build/tests as the program from build/src: ../share/tintory/guide.
    const QUrl address(HomePageAddress());
    // The guide must be a local file that exists; the failure message gives the path that was
    // tried.
    QVERIFY(address.isLocalFile());
    QVERIFY(address.toLocalFile().endsWith(QLatin1String("/share/tintory/guide/index.html")));
    QVERIFY2(QFileInfo(address.toLocalFile()).isFile(), qPrintable(address.toLocalFile()));
    QVERIFY(SystemServices().previewFolder.endsWith(QLatin1String("/Tintory")));
}

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
