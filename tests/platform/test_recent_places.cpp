// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_system.h"
#include "platform/recent_places.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace tintory;

namespace {

// The command is quoted and holds %u; the checks below expect GLib to report it unquoted, as the
// program's name followed by the page's address.
const RecentApplication kApp{QStringLiteral("Tintory"), QStringLiteral("'tintory %u'")};
// Path of the reader script, taken from a compile definition; the helpers below run it with
// python3.
const QString kReader = QStringLiteral(TINTORY_XBEL_READER);

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    // A missing file reads as empty bytes, which stands for "no list yet" in the byte comparisons.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// What GLib reads in the list: each address with its MIME type and programs.
QJsonObject GLibReads(const QString& list) {
    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/python3"), {kReader, list});
    // Waits up to 30 s; on a timeout or a nonzero exit, the script's error output is logged and an
    // empty object is returned, so the checks below fail on missing keys instead of hanging.
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0) {
        qWarning() << reader.readAllStandardError();
        return {};
    }
    // Keyed by file address; each value holds "mime" and "apps", and each app maps to an array of
    // its command and its count, as the checks below read it.
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

// Another program's entry, written by GLib itself.
bool GLibAdds(const QString& list, const QString& page, const QString& application) {
    // Uses GLib's own writer, so a prepared entry is exactly what GLib writes, which the byte
    // comparisons must find preserved.
    return QProcess::execute(QStringLiteral("/usr/bin/python3"),
                             {kReader, list, QStringLiteral("--add"),
                              QUrl::fromLocalFile(page).toString(QUrl::FullyEncoded), application,
                              QStringLiteral("text/html")}) == 0;
}

// Fully encoded, so the space and the ampersand in the page's name are escaped in the key the
// tests look up.
QString Address(const QString& path) {
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

} // namespace

// The desktop's list of recently used files, as this program keeps its pages in it and as GLib
// (the file managers', the open dialogs') reads it back.
class TestRecentPlaces : public QObject {
    Q_OBJECT
private slots:
    void init();
    void opened_glibReadsEntry_othersKept_data();
    void opened_glibReadsEntry_othersKept();
    void pages_newestFirst_onlyThisProgramsLocalFiles();
    void forget_takesOnlyThisProgramOff();
    void listNotXbel_neverWritten_data();
    void listNotXbel_neverWritten();
    void lastFolder_kept();

private:
    QTemporaryDir home_;
    QString list_;
    QString page_;
    QString other_;
};

// init runs before each test function, and home_ lasts for the whole class, so the list is removed
// here for every test to start without one.
void TestRecentPlaces::init() {
    // GLib and this program find the list through the same variable.
    QVERIFY(home_.isValid());
    // Both variables point inside home_, so neither this program nor GLib touches the user's real
    // list.
    qputenv("XDG_DATA_HOME", home_.filePath(QStringLiteral("share")).toUtf8());
    qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral("config")).toUtf8());
    list_ = home_.filePath(QStringLiteral("share/recently-used.xbel"));
    QFile::remove(list_);
    page_ = home_.filePath(QStringLiteral("my page & co.htm"));
    other_ = home_.filePath(QStringLiteral("notes.htm"));
    // Confirms that the program finds the list through the XDG_DATA_HOME just set.
    QCOMPARE(DesktopRecentPlaces::listPath(), list_);
}

void TestRecentPlaces::opened_glibReadsEntry_othersKept_data() {
    QTest::addColumn<QString>("before"); // who wrote the list before: "", other, same, twice
    QTest::addColumn<int>("count");      // this program's count that GLib reads
    QTest::newRow("no list yet") << QString() << 1;
    QTest::newRow("another program's list") << QStringLiteral("other") << 1;
    QTest::newRow("the same page in another program") << QStringLiteral("same") << 1;
    QTest::newRow("opened a second time") << QStringLiteral("twice") << 2;
}

void TestRecentPlaces::opened_glibReadsEntry_othersKept() {
    QFETCH(QString, before);
    QFETCH(int, count);
    SystemFileSystem files;
    DesktopRecentPlaces places(files, kApp);
    QDir().mkpath(home_.filePath(QStringLiteral("share")));
    if (before == QLatin1String("other")) {
        QVERIFY(GLibAdds(list_, other_, QStringLiteral("Gedit")));
    } else if (before == QLatin1String("same")) {
        QVERIFY(GLibAdds(list_, page_, QStringLiteral("Gedit")));
        QVERIFY(GLibAdds(list_, other_, QStringLiteral("Gedit")));
    } else if (before == QLatin1String("twice")) {
        // The "twice" row opens the page once beforehand, so the call below is the second one and
        // GLib must read a count of 2.
        places.pageOpened(page_);
    }
    const QByteArray old = ReadFile(list_);

    places.pageOpened(page_);

    const QByteArray now = ReadFile(list_);
    const QJsonObject entries = GLibReads(list_);
    const QJsonObject ours = entries[Address(page_)].toObject();
    QCOMPARE(ours[QStringLiteral("mime")].toString(), QStringLiteral("text/html"));
    const QJsonObject apps = ours[QStringLiteral("apps")].toObject();
    QCOMPARE(apps[QStringLiteral("Tintory")].toArray(),
             QJsonArray({QStringLiteral("tintory ") + Address(page_), count}));
    if (before == QLatin1String("other") || before == QLatin1String("same")) {
        // The other program's entries as GLib wrote them, byte for byte.
        const QJsonObject notes = entries[Address(other_)].toObject();
        QCOMPARE(notes[QStringLiteral("apps")].toObject().keys(),
                 QStringList{QStringLiteral("Gedit")});
        // Cuts the other program's bookmark out of the old bytes, from its address up to its
        // closing tag, and requires that span unchanged in the new file.
        const qsizetype otherAt = old.indexOf(Address(other_).toUtf8());
        const qsizetype otherEnd = old.indexOf("</bookmark>", otherAt);
        QVERIFY(now.contains(old.mid(otherAt, otherEnd - otherAt)));
    }
    if (before == QLatin1String("other")) {
        // A new entry goes in before the end, everything before it as it was.
        const qsizetype end = old.indexOf("</xbel>");
        QCOMPARE(now.left(end), old.left(end));
        QVERIFY(now.endsWith(old.mid(end)));
    }
    if (before == QLatin1String("same")) {
        // The shared bookmark gains this program beside the other one; QJsonObject keys come
        // sorted, hence this order.
        QCOMPARE(apps.keys(), (QStringList{QStringLiteral("Gedit"), QStringLiteral("Tintory")}));
    }
    // One bookmark when only this page is listed, two when the other program's notes page is
    // listed as well.
    QCOMPARE(entries.size(), before.isEmpty() || before == QLatin1String("twice") ? 1 : 2);
}

void TestRecentPlaces::pages_newestFirst_onlyThisProgramsLocalFiles() {
    SystemFileSystem files;
    DesktopRecentPlaces places(files, kApp);
    QDir().mkpath(home_.filePath(QStringLiteral("share")));
    QVERIFY(
        GLibAdds(list_, home_.filePath(QStringLiteral("gedit's.htm")), QStringLiteral("Gedit")));
    places.pageOpened(page_);
    QTest::qWait(5); // a later time of use, to the millisecond
    places.pageOpened(other_);
    QTest::qWait(5);
    places.pageOpened(page_);
    // Reopening page_ puts it ahead of other_ and lists it once; the other program's page is left
    // out.
    QCOMPARE(places.pages(), (QStringList{page_, other_}));
}

void TestRecentPlaces::forget_takesOnlyThisProgramOff() {
    SystemFileSystem files;
    DesktopRecentPlaces places(files, kApp);
    QDir().mkpath(home_.filePath(QStringLiteral("share")));
    QVERIFY(GLibAdds(list_, other_, QStringLiteral("Gedit")));
    // other_ is now shared by both programs, while page_ belongs to this one alone.
    places.pageOpened(other_);
    places.pageOpened(page_);

    places.forgetPage(page_);
    places.forgetPage(other_);

    QCOMPARE(places.pages(), QStringList());
    const QJsonObject entries = GLibReads(list_);
    // The page only this program had is gone; the shared one keeps its other program.
    QCOMPARE(entries.keys(), QStringList{Address(other_)});
    QCOMPARE(entries[Address(other_)].toObject()[QStringLiteral("apps")].toObject().keys(),
             QStringList{QStringLiteral("Gedit")});
}

void TestRecentPlaces::listNotXbel_neverWritten_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("cut off") << QByteArray("<?xml version=\"1.0\"?>\n<xbel version=\"1.0\">\n"
                                           "  <bookmark href=\"file:///a\">\n");
    QTest::newRow("another document") << QByteArray("<html><body></body></html>\n");
    QTest::newRow("not XML") << QByteArray("recent: a.htm\n");
}

void TestRecentPlaces::listNotXbel_neverWritten() {
    QFETCH(QByteArray, bytes);
    SystemFileSystem files;
    DesktopRecentPlaces places(files, kApp);
    QDir().mkpath(home_.filePath(QStringLiteral("share")));
    WriteFile(list_, bytes);
    places.pageOpened(page_);
    places.forgetPage(page_);
    // Neither opening nor forgetting changed a byte of a list that is not a whole XBEL document.
    QCOMPARE(ReadFile(list_), bytes);
    // Nothing from such a list is reported as a page either.
    QCOMPARE(places.pages(), QStringList());
}

void TestRecentPlaces::lastFolder_kept() {
    SystemFileSystem files;
    {
        DesktopRecentPlaces places(files, kApp);
        QCOMPARE(places.lastFolder(), QString());
        places.setLastFolder(home_.path());
    }
    DesktopRecentPlaces later(files, kApp);
    QCOMPARE(later.lastFolder(), home_.path());
}

QTEST_GUILESS_MAIN(TestRecentPlaces)
#include "test_recent_places.moc"
