// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/placement.h"
#include "platform/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <functional>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace tintory;

namespace {

const QString kApplication = QStringLiteral("Tintory");

// Asked of QSettings once, before any row puts a pipe in the file's place: QSettings reads the
// file as soon as it is made.
QString SettingsFile() {
    static const QString path =
        QSettings(QSettings::NativeFormat, QSettings::UserScope, kApplication, kApplication)
            .fileName();
    return path;
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool WriteRaw(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Puts something in the settings file's place; false when this system does not let the test.
using SetUp = std::function<bool(const QString& settings, const QString& scratch)>;

} // namespace

Q_DECLARE_METATYPE(SetUp)

// The settings store as the main window's close writes it: every value in one go, and a store
// that cannot be written said so rather than passed over.
class TestSettingsStore : public QObject {
    Q_OBJECT
private slots:
    // A configuration folder of the test's own: never the user's settings, and no other test
    // that closes a window writes there meanwhile.
    void initTestCase() {
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
        QVERIFY(SettingsFile().startsWith(config_.path()));
    }
    void init() {
        QDir(SettingsFile()).removeRecursively();
        QFile::remove(SettingsFile());
    }
    void cleanup() { init(); }

    void save_writesEveryValue();
    void save_unwritableStore_saysWhy();
    void save_whatIsNoSettingsFile_isLeftAlone_data();
    void save_whatIsNoSettingsFile_isLeftAlone();
    void save_throughLink_keepsOtherValues();
    void placement_unwritableStore_warnsOnStandardError();

private:
    QTemporaryDir config_;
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
    QCOMPARE(*failure, SettingsFile() + QStringLiteral(" was left alone. It is a folder."));
}

void TestSettingsStore::save_whatIsNoSettingsFile_isLeftAlone_data() {
    QTest::addColumn<SetUp>("setUp");
    QTest::addColumn<QString>("reason");
    const auto fifo = [](const QString& path, const QString&) {
        return ::mkfifo(QFile::encodeName(path).constData(), 0666) == 0;
    };
    // The numbers of the kernel's "full" device, on a node of the test's own (root only).
    const auto linkToDevice = [](const QString& path, const QString& scratch) {
        const QString node = scratch + QStringLiteral("/full");
        return ::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0 &&
               QFile::link(node, path);
    };
    const auto file = [](const QByteArray& bytes) {
        return [bytes](const QString& path, const QString&) { return WriteRaw(path, bytes); };
    };
    QTest::newRow("named pipe") << SetUp(fifo) << " was left alone. It is not a regular file.";
    QTest::newRow("link to a device")
        << SetUp(linkToDevice) << " was left alone. It is not a regular file.";
    QTest::newRow("a page") << SetUp(file("<html><body>notes</body></html>\n"))
                            << " is not a settings file; it was left alone.";
    QTest::newRow("a program") << SetUp(file(QByteArray("\x7f"
                                                        "ELF\x02\x01\x01\0\0\0",
                                                        11)))
                               << " is not a settings file; it was left alone.";
    QTest::newRow("text in another encoding") << SetUp(file("[Settings]\nName=caf\xe9\n"))
                                              << " is not a settings file; it was left alone.";
    QTest::newRow("an unclosed section")
        << SetUp(file("[Settings\nMainLeft=1\n")) << " is not a settings file; it was left alone.";
    QTest::newRow("settings of more than 64 KiB")
        << SetUp(file("[Settings]\n" + QByteArray("Key=value\n").repeated(7000)))
        << " was left alone. It is larger than 65536 bytes.";
}

// Whatever is there stays exactly as it was, and the reason names the file; the close that
// saves the window's place logs it and does not wait.
void TestSettingsStore::save_whatIsNoSettingsFile_isLeftAlone() {
    QFETCH(SetUp, setUp);
    QFETCH(QString, reason);
    const QString path = SettingsFile();
    const QTemporaryDir scratch;
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    if (!setUp(path, scratch.path())) {
        QSKIP("this system does not let the test make such a node (a device needs root)");
    }
    QFileInfo info(path);
    const bool regular = info.isFile();
    const QByteArray before = regular ? Read(path) : QByteArray();
    QWidget window;
    window.setGeometry(40, 30, 200, 100);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("The window's place was not "
                                                                 "saved: ") +
                                                  path + reason));
    SavePlacement(window);
    QCOMPARE(GetSetting(kApplication, QStringLiteral("Settings"), QStringLiteral("MainWidth")),
             QString());
    info.refresh();
    QCOMPARE(info.isFile(), regular);
    if (regular) {
        QCOMPARE(Read(path), before);
    }
    QCOMPARE(QDir(info.absolutePath())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{info.fileName()});
}

void TestSettingsStore::save_throughLink_keepsOtherValues() {
    const QString path = SettingsFile();
    const QTemporaryDir elsewhere;
    const QString real = elsewhere.filePath(QStringLiteral("Tintory.conf"));
    QVERIFY(WriteRaw(real, "[Other]\nColour=blue\n"));
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(QFile::link(real, path));
    QCOMPARE(SaveSettings(kApplication, QStringLiteral("Settings"),
                          {{QStringLiteral("MainLeft"), QStringLiteral("600")}}),
             std::optional<QString>());
    QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(Read(real), QByteArray("[Other]\nColour=blue\n\n[Settings]\nMainLeft=600\n"));
}

void TestSettingsStore::placement_unwritableStore_warnsOnStandardError() {
    QVERIFY(QDir().mkpath(SettingsFile()));
    QWidget window;
    window.setGeometry(40, 30, 200, 100);
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("The window's place was not "
                                                   "saved: ") +
                                    SettingsFile() +
                                    QStringLiteral(" was left alone. It is a folder.")));
    SavePlacement(window);
}

QTEST_MAIN(TestSettingsStore)
#include "test_placement.moc"
