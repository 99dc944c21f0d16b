// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs.h"
#include "platform/services.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QTest>
#include <QUrl>

using namespace tintory;

class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void saveDialog_isSetUpFromTheRequest();
    void homePage_isTheGuideBesideTheProgram();
};

void TestDialogs::saveDialog_isSetUpFromTheRequest() {
    QFileDialog dialog;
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

void TestDialogs::homePage_isTheGuideBesideTheProgram() {
    // Tests run from build/tests as the program from build/src: ../share/tintory/guide.
    const QUrl address(HomePageAddress());
    QVERIFY(address.isLocalFile());
    QVERIFY(address.toLocalFile().endsWith(QLatin1String("/share/tintory/guide/index.html")));
    QVERIFY2(QFileInfo(address.toLocalFile()).isFile(), qPrintable(address.toLocalFile()));
    QVERIFY(SystemServices().previewFolder.endsWith(QLatin1String("/Tintory")));
}

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
