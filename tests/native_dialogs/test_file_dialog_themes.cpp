// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialogs' filters as the user meets them under a platform theme (Qt's own dialog, the
// GTK theme's or the desktop portal's file chooser): the dialog is opened by file_dialog_probe on
// a folder of four files, what it lists is read through the accessibility tree (AT-SPI), and a
// name is typed with real key events (xdotool) and accepted. Run on an X display with a private
// session bus; TINTORY_DIALOG_THEME names the theme, TINTORY_DIALOG_PROBE the probe.

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kTitle = QStringLiteral("Choose a file");
const QStringList kFolderFiles{QStringLiteral("a.htm"), QStringLiteral("b.html"),
                               QStringLiteral("c.css"), QStringLiteral("noext")};
const QStringList kOpenFilters{QStringLiteral("HTML Files (*.htm;*.html)"),
                               QStringLiteral("Style Sheets (*.css)"),
                               QStringLiteral("All Files (*.*)")};
const QStringList kSaveFilters{QStringLiteral("All Files (*.*)"),
                               QStringLiteral("HTML Document (*.htm)")};

QString Theme() {
    return qEnvironmentVariable("TINTORY_DIALOG_THEME");
}

bool QtsOwn() {
    return Theme() == QLatin1String("generic");
}

// One node of the accessibility tree: the bus name of its program and its object path.
struct Node {
    QString service;
    QString path;
};

// The accessibility bus, whose address the session bus gives.
QDBusConnection AccessibilityBus() {
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    const QDBusMessage reply = QDBusConnection::sessionBus().call(ask, QDBus::Block, 5000);
    const QString address = reply.arguments().value(0).toString();
    return QDBusConnection::connectToBus(address, QStringLiteral("a11y"));
}

QDBusMessage Call(const QDBusConnection& bus, const Node& node, const QString& interface,
                  const QString& method, const QVariantList& args = {}) {
    QDBusMessage call = QDBusMessage::createMethodCall(node.service, node.path, interface, method);
    call.setArguments(args);
    return bus.call(call, QDBus::Block, 1000);
}

QVariant Property(const QDBusConnection& bus, const Node& node, const QString& interface,
                  const QString& name) {
    const QDBusMessage reply = Call(bus, node, QStringLiteral("org.freedesktop.DBus.Properties"),
                                    QStringLiteral("Get"), {interface, name});
    return reply.arguments().value(0).value<QDBusVariant>().variant();
}

QList<Node> Children(const QDBusConnection& bus, const Node& node) {
    const QDBusMessage reply =
        Call(bus, node, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetChildren"));
    QList<Node> children;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return children;
    }
    const auto array = reply.arguments().constFirst().value<QDBusArgument>();
    array.beginArray();
    while (!array.atEnd()) {
        Node child;
        QDBusObjectPath path;
        array.beginStructure();
        array >> child.service >> path;
        array.endStructure();
        child.path = path.path();
        children << child;
    }
    array.endArray();
    return children;
}

// What a program shows, as its accessibility tree names it.
struct Shown {
    QString toolkit;
    qint64 process = 0;
    QStringList names; // of every node, trimmed
};

// The program showing a window titled kTitle, with the names of all its nodes.
std::optional<Shown> DialogOnScreen(const QDBusConnection& bus) {
    const Node root{QStringLiteral("org.a11y.atspi.Registry"),
                    QStringLiteral("/org/a11y/atspi/accessible/root")};
    const QString accessible = QStringLiteral("org.a11y.atspi.Accessible");
    for (const Node& app : Children(bus, root)) {
        Shown shown;
        QList<Node> pending{app};
        QDeadlineTimer deadline(5000); // a program busy elsewhere is read again on the next try
        for (int visited = 0; !pending.isEmpty() && visited < 5000 && !deadline.hasExpired();
             ++visited) {
            const Node node = pending.takeFirst();
            shown.names
                << Property(bus, node, accessible, QStringLiteral("Name")).toString().trimmed();
            pending << Children(bus, node);
        }
        if (!shown.names.contains(kTitle)) {
            continue;
        }
        shown.toolkit = Property(bus, app, QStringLiteral("org.a11y.atspi.Application"),
                                 QStringLiteral("ToolkitName"))
                            .toString();
        shown.process = bus.interface()->servicePid(app.service).value();
        return shown;
    }
    return std::nullopt;
}

// The files of the folder that the dialog on screen lists.
QStringList FilesListed(const QDBusConnection& bus) {
    const std::optional<Shown> shown = DialogOnScreen(bus);
    if (!shown) {
        return {QStringLiteral("<no dialog>")};
    }
    QStringList files;
    for (const QString& name : kFolderFiles) {
        if (shown->names.contains(name)) {
            files << name;
        }
    }
    return files;
}

// Real input through the X server, as a user gives it; never left waiting for ever.
bool XdoTool(const QStringList& args) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), args);
    if (!tool.waitForFinished(15000)) {
        tool.kill();
        tool.waitForFinished();
        return false;
    }
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// Types a path into the dialog's name or location entry, as a user types it, and presses Enter.
bool TypePath(const QString& path) {
    if (!XdoTool({QStringLiteral("search"), QStringLiteral("--sync"),
                  QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                  QStringLiteral("^%1$").arg(kTitle), QStringLiteral("windowactivate"),
                  QStringLiteral("--sync")})) {
        return false;
    }
    // GTK's chooser opens its location entry for Ctrl+L; Qt's dialog has the focus in its name
    // entry already. Ctrl+A then selects what the entry holds, to be typed over.
    if (!QtsOwn() && !XdoTool({QStringLiteral("key"), QStringLiteral("ctrl+l")})) {
        return false;
    }
    return XdoTool({QStringLiteral("key"), QStringLiteral("ctrl+a")}) &&
           XdoTool(
               {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), path}) &&
           XdoTool({QStringLiteral("key"), QStringLiteral("Return")});
}

} // namespace

class TestFileDialogThemes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void filters_listAndAcceptWhatTheCaptionPromises_data();
    void filters_listAndAcceptWhatTheCaptionPromises();

private:
    QDBusConnection bus_{QString()};
};

void TestFileDialogThemes::initTestCase() {
    const QString theme = Theme();
    QVERIFY2(!theme.isEmpty(), "TINTORY_DIALOG_THEME names the platform theme");
    if (theme == QLatin1String("gtk3") &&
        !QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                           QStringLiteral("/platformthemes/libqgtk3.so"))) {
        QSKIP("the GTK platform theme needs qt6-gtk-platformtheme");
    }
    if (theme == QLatin1String("xdgdesktopportal")) {
        const QStringList services =
            QDBusConnection::sessionBus().interface()->activatableServiceNames().value();
        if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                               QStringLiteral("/platformthemes/libqxdgdesktopportal.so")) ||
            !services.contains(QStringLiteral("org.freedesktop.portal.Desktop")) ||
            !services.contains(QStringLiteral("org.freedesktop.impl.portal.desktop.gtk"))) {
            QSKIP("the portal's file chooser needs qt6-xdgdesktopportal-platformtheme, "
                  "xdg-desktop-portal and xdg-desktop-portal-gtk");
        }
    }
    if (!QDBusConnection::sessionBus().interface()->activatableServiceNames().value().contains(
            QStringLiteral("org.a11y.Bus"))) {
        QSKIP("reading what a dialog lists needs the accessibility bus of at-spi2-core");
    }
    bus_ = AccessibilityBus();
    QVERIFY2(bus_.isConnected(), "the accessibility bus (at-spi2-core) answers");
}

void TestFileDialogThemes::filters_listAndAcceptWhatTheCaptionPromises_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("typed");

    const QStringList all = kFolderFiles;
    QTest::newRow("Open, HTML Files")
        << QStringLiteral("open") << kOpenFilters << 0
        << QStringList{QStringLiteral("a.htm"), QStringLiteral("b.html")}
        << QStringLiteral("b.html");
    QTest::newRow("Open, All Files")
        << QStringLiteral("open") << kOpenFilters << 2 << all << QStringLiteral("noext");
    QTest::newRow("Save, All Files")
        << QStringLiteral("save") << kSaveFilters << 0 << all << QStringLiteral("new");
    QTest::newRow("Save, HTML Document")
        << QStringLiteral("save") << kSaveFilters << 1 << QStringList{QStringLiteral("a.htm")}
        << QStringLiteral("new.htm");
}

void TestFileDialogThemes::filters_listAndAcceptWhatTheCaptionPromises() {
    QFETCH(QString, kind);
    QFETCH(QStringList, filters);
    QFETCH(int, selected);
    QFETCH(QStringList, listed);
    QFETCH(QString, typed);

    if (kind == QLatin1String("save") && Theme() == QLatin1String("xdgdesktopportal")) {
        // The portal's save chooser stops answering the accessibility bus while it reads the
        // folder, so what it lists cannot be read here.
        QSKIP("the portal's save chooser is not readable through AT-SPI");
    }
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const QString& name : kFolderFiles) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), Theme());
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    probe.setProcessEnvironment(environment);
    probe.start(qEnvironmentVariable("TINTORY_DIALOG_PROBE"),
                QStringList{kind, kTitle, folder.path(), QString::number(selected)} + filters);
    QVERIFY2(probe.waitForStarted(), qPrintable(probe.errorString()));
    auto endProbe = qScopeGuard([&probe] {
        if (probe.state() != QProcess::NotRunning) {
            probe.kill();
            probe.waitForFinished();
        }
    });

    // Which dialog the user gets: Qt's own and the GTK theme's are drawn by the program itself,
    // the portal's by the portal's own process.
    std::optional<Shown> shown;
    QTRY_VERIFY_WITH_TIMEOUT((shown = DialogOnScreen(bus_)).has_value(), 20000);
    QCOMPARE(shown->toolkit.toLower(), QtsOwn() ? QStringLiteral("qt") : QStringLiteral("gtk"));
    QCOMPARE(shown->process == probe.processId(), Theme() != QLatin1String("xdgdesktopportal"));

    // The chosen filter's caption as the dialog shows it: Qt's own list shows it whole, the GTK
    // chooser the name before the patterns.
    const QString caption = filters.at(selected);
    const QString shownCaption =
        QtsOwn() ? caption : caption.left(caption.indexOf(QLatin1Char('('))).trimmed();
    QVERIFY2(shown->names.contains(shownCaption), qPrintable(shown->names.join(QLatin1Char('|'))));

    // The portal's chooser opens where the desktop likes (Qt passes it no folder to open in), so
    // the user goes to the folder first, by typing it, as in every dialog.
    if (kind == QLatin1String("open")) {
        // Without a closing "/": GTK would complete a lone listed file after it, and Enter open it.
        QVERIFY(TypePath(folder.path()));
    }
    // The folder is read in the background: the list settles on what the filter lets through.
    QTRY_COMPARE_WITH_TIMEOUT(FilesListed(bus_), listed, 15000);

    // The user types the file's path and presses Enter.
    const QString path = folder.filePath(typed);
    QVERIFY(TypePath(path));
    QVERIFY(probe.waitForFinished(20000));
    QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), path);
}

QTEST_GUILESS_MAIN(TestFileDialogThemes)
#include "test_file_dialog_themes.moc"
