// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/placement.h"
#include "platform/settings_store.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

using namespace tintory;

namespace {

const QString kApplication = QStringLiteral("Tintory");

QString SettingsFile() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, kApplication, kApplication)
        .fileName();
}

} // namespace

// The settings store as the main window's close writes it: every value in one go, and a store
// that cannot be written said so rather than passed over.
class TestSettingsStore : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        QDir(SettingsFile()).removeRecursively();
        QFile::remove(SettingsFile());
    }
    void cleanup() { init(); }

    void save_writesEveryValue();
    void save_unwritableStore_saysWhy();
    void placement_unwritableStore_warnsOnStandardError();
};

void TestSettingsStore::save_writesEveryValue() {
    const auto failure = SaveSettings(kApplication, QStringLiteral("Settings"),
                                      {{QStringLiteral("MainLeft"), QStringLiteral("600")},
                                       {QStringLiteral("MainTop"), QStringLiteral("450")}});
    QCOMPARE(failure, std::optional<QString>());
    QCOMPARE(GetSetting(kApplication, QStringLiteral("Settings"), QStringLiteral("MainLeft")),
             QStringLiteral("600"));
    QCOMPARE(GetSetting(kApplication, QStringLiteral("Settings"), QStringLiteral("MainTop")),
             QStringLiteral("450"));
}

void TestSettingsStore::save_unwritableStore_saysWhy() {
    // A folder where the file should be: no one can write it, not even root.
    QVERIFY(QDir().mkpath(SettingsFile()));
    const auto failure = SaveSettings(kApplication, QStringLiteral("Settings"),
                                      {{QStringLiteral("MainLeft"), QStringLiteral("600")}});
    QVERIFY(failure.has_value());
    QCOMPARE(*failure, SettingsFile() + QStringLiteral(" could not be written."));
}

void TestSettingsStore::placement_unwritableStore_warnsOnStandardError() {
    QVERIFY(QDir().mkpath(SettingsFile()));
    QWidget window;
    window.setGeometry(40, 30, 200, 100);
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("The window's place was not "
                                                   "saved: ") +
                                    SettingsFile() + QStringLiteral(" could not be written.")));
    SavePlacement(window);
}

QTEST_MAIN(TestSettingsStore)
#include "test_placement.moc"
