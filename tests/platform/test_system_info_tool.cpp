// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system_info_tool.h"

#include <QTest>

using namespace tintory;

// Registers std::optional<ProgramCall> with Qt's meta-type system so it can serve as a QTest data
// column for addColumn and QFETCH.
Q_DECLARE_METATYPE(std::optional<ProgramCall>)

// The System Info button's tool on the free desktops, by the desktop's own name for itself and
// what is installed.
class TestSystemInfoTool : public QObject {
    Q_OBJECT
private slots:
    void desktopTool_data();
    void desktopTool();
};

void TestSystemInfoTool::desktopTool_data() {
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<std::optional<ProgramCall>>("call");
    // Every tool is installed in the rows that use this list, so the tool they expect can only
    // have been chosen by the desktop name.
    const QStringList every =
        QStringLiteral("kinfocenter gnome-control-center cinnamon-settings xfce4-about "
                       "mate-system-monitor")
            .split(u' ');
    // Builds the expected call with the same "/usr/bin/" path that find reports below, so a match
    // also shows the tool's path was taken from the finder.
    const auto at = [](const char* program, QStringList arguments = {}) {
        return std::optional<ProgramCall>(
            ProgramCall{QStringLiteral("/usr/bin/") + QLatin1String(program), arguments});
    };
    QTest::newRow("KDE") << "KDE" << every << at("kinfocenter");
    QTest::newRow("GNOME") << "GNOME" << every
                           << at("gnome-control-center", {QStringLiteral("info-overview")});
    // A name with a prefix and a colon is expected to give the same call as plain "GNOME".
    QTest::newRow("Ubuntu's GNOME")
        << "ubuntu:GNOME" << every << at("gnome-control-center", {QStringLiteral("info-overview")});
    QTest::newRow("Cinnamon") << "X-Cinnamon" << every
                              << at("cinnamon-settings", {QStringLiteral("info")});
    QTest::newRow("Xfce") << "XFCE" << every << at("xfce4-about");
    QTest::newRow("MATE") << "MATE" << every << at("mate-system-monitor");
    // Only another desktop's tool is installed here, and KDE is expected to get no call rather
    // than that other tool.
    QTest::newRow("KDE without its tool")
        << "KDE" << QStringList{QStringLiteral("gnome-control-center")}
        << std::optional<ProgramCall>();
    QTest::newRow("a desktop without a tool") << "LXQt" << every << std::optional<ProgramCall>();
    // An empty desktop name gives no call, even with every tool installed.
    QTest::newRow("no desktop named") << "" << every << std::optional<ProgramCall>();
}

void TestSystemInfoTool::desktopTool() {
    QFETCH(QString, desktop);
    QFETCH(QStringList, installed);
    QFETCH(std::optional<ProgramCall>, call);
    // Answers "/usr/bin/" plus the name for installed programs and an empty string for the rest;
    // DesktopSystemInfoTool is handed this to locate programs.
    const auto find = [&installed](const QString& name) {
        return installed.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
    };
    QCOMPARE(DesktopSystemInfoTool(desktop, find), call);
}

QTEST_APPLESS_MAIN(TestSystemInfoTool)
#include "test_system_info_tool.moc"
