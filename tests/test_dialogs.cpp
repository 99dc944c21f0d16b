#include "platform/dialogs.h"

#include <QFileDialog>
#include <QTest>

using namespace tintory;

class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void saveDialog_isSetUpFromTheRequest();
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

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
