// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a user's file: only regular files, all or nothing, mode kept, a backup beside it. The
// devices, pipes and sockets are nodes made in a temporary folder for the test, never the
// machine's own.
#include "platform/user_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace tintory;

namespace {

// Returns a marker text when the file cannot be opened, so a missing file shows up plainly in a
// failed QCOMPARE instead of comparing as empty.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// True only when the open succeeds and every byte is written; sets files up directly, without
// going through WriteUserFile.
bool WriteRaw(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Hidden and System are included so backups, pipes, sockets, dangling links and any leftover
// temporary file all appear; sorting makes the result comparable with the sorted literal lists in
// the tests.
QStringList Entries(const QString& folder) {
    QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                 QDir::NoDotAndDotDot);
    entries.sort();
    return entries;
}

// lstat does not follow a link, so the node itself is described; on failure st_mode is 0, which
// matches no file type, so S_ISFIFO on a missing path is false.
struct stat LStat(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
        status.st_mode = 0;
    }
    return status;
}

// Makes a node that is not a regular file at path; false when this system does not let the test.
using MakeNode = std::function<bool(const QString& path)>;

// Mode 0666 is narrowed by the umask; a failure makes the calling test skip or fail its setup.
bool MakeFifo(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0666) == 0;
}

// A character device with the numbers of the kernel's "full" device: a write to it fails, and
// one that replaced it would leave a regular file. Only root may make one.
bool MakeDevice(const QString& path) {
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0;
}

// Binding a Unix socket to a path creates the socket node in the file system, and closing the
// descriptor leaves that node behind.
bool MakeSocket(const QString& path) {
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // sun_path needs room for the terminating zero, hence ">=": a name of exactly sizeof sun_path
    // bytes is refused, and the caller skips the row.
    if (descriptor < 0 || name.size() >= qsizetype(sizeof address.sun_path)) {
        return false;
    }
    // The address was zero-initialised, so the copied name stays terminated.
    std::copy(name.begin(), name.end(), address.sun_path);
    const bool bound =
        ::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(descriptor);
    return bound;
}

bool MakeFolder(const QString& path) {
    return QDir().mkdir(path);
}

} // namespace

// Lets a MakeNode, which is a std::function, be a QTest data column.
Q_DECLARE_METATYPE(MakeNode)

class TestUserFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void refusesWhatIsNotARegularFile_data();
    void refusesWhatIsNotARegularFile();
    void writesThroughLinks_data();
    void writesThroughLinks();
    void keepsMode_data();
    void keepsMode();
    void backup_keepsPreviousContent();
    void backup_refusesNodeInItsPlace();
    void failedWrite_leavesFileAndBackup();
    void nodePutInPlaceWhileWriting_isNotReplaced();

private:
    // Holds a fresh temporary folder for each test run; the folder is removed when the pointer is
    // reset or destroyed.
    std::unique_ptr<QTemporaryDir> dir_;
};

// QTest calls init before each test function and each data row, so assigning here deletes the
// previous QTemporaryDir and its folder before a new one is made.
void TestUserFile::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestUserFile::refusesWhatIsNotARegularFile_data() {
    QTest::addColumn<MakeNode>("make");
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("throughLink");
    // Each kind gives two rows: one for the node itself and one for a link pointing at it.
    const struct {
        const char* name;
        MakeNode make;
        const char* what;
    } kinds[] = {
        {"named pipe", MakeFifo, "a named pipe, not a regular file"},
        {"device", MakeDevice, "a device, not a regular file"},
        {"socket", MakeSocket, "a socket, not a regular file"},
        {"folder", MakeFolder, "a folder, not a regular file"},
    };
    for (const auto& kind : kinds) {
        QTest::addRow("%s", kind.name) << kind.make << kind.what << false;
        QTest::addRow("link to a %s", kind.name) << kind.make << kind.what << true;
    }
}

// The node stays as it was: same kind, same device numbers, no file beside it.
void TestUserFile::refusesWhatIsNotARegularFile() {
    QFETCH(MakeNode, make);
    QFETCH(QString, what);
    QFETCH(bool, throughLink);
    const QString node = dir_->filePath(QStringLiteral("node"));
    if (!make(node)) {
        QSKIP("this system does not let the test make such a node (a device needs root)");
    }
    const struct stat before = LStat(node);
    // Through a link, the path written is page.htm, which points at the relative target "node", so
    // it resolves inside the same temporary folder.
    const QString path = throughLink ? dir_->filePath(QStringLiteral("page.htm")) : node;
    if (throughLink) {
        QVERIFY(QFile::link(QStringLiteral("node"), path));
    }
    // Both passes must refuse before any backup is made, and the second pass also confirms that
    // the first left the node as it was.
    for (const bool keepBackup : {false, true}) {
        UserFileOptions options;
        options.keepBackup = keepBackup;
        const Failure failure = WriteUserFile(path, "<html>", options);
        // Through a link, the message names both the link and the node it leads to; otherwise it
        // names only the node.
        const QString expected =
            throughLink ? QStringLiteral("%1 leads to %2, which is %3; it was left as it was.")
                              .arg(path, node, what)
                        : QStringLiteral("%1 is %2; it was left as it was.").arg(node, what);
        QCOMPARE(failure, Failure(expected));
        const struct stat after = LStat(node);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_rdev, before.st_rdev);
        // No backup such as "node~" and no temporary file may be left beside the node.
        QCOMPARE(Entries(dir_->path()),
                 throughLink ? (QStringList{QStringLiteral("node"), QStringLiteral("page.htm")})
                             : QStringList{QStringLiteral("node")});
    }
}

// Makes the links and files of a row in the folder given.
using SetUpLinks = MakeNode;

void TestUserFile::writesThroughLinks_data() {
    QTest::addColumn<SetUpLinks>("setUp");
    QTest::addColumn<QString>("target"); // where the bytes must land, in the folder
    // The link's target is relative, so it resolves to real.htm in the same folder.
    QTest::newRow("link to a file") << SetUpLinks([](const QString& folder) {
        return WriteRaw(folder + QStringLiteral("/real.htm"), "old") &&
               QFile::link(QStringLiteral("real.htm"), folder + QStringLiteral("/page.htm"));
    }) << "real.htm";
    // A chain page.htm → sub/inner → real.htm, where inner's relative target resolves against sub,
    // so the bytes must land in sub/real.htm.
    QTest::newRow("link to a link in another folder") << SetUpLinks([](const QString& folder) {
        return QDir(folder).mkdir(QStringLiteral("sub")) &&
               WriteRaw(folder + QStringLiteral("/sub/real.htm"), "old") &&
               QFile::link(QStringLiteral("real.htm"), folder + QStringLiteral("/sub/inner")) &&
               QFile::link(QStringLiteral("sub/inner"), folder + QStringLiteral("/page.htm"));
    }) << "sub/real.htm";
    // A dangling link: the write is expected to create new.htm at the link's target and keep
    // page.htm as a link.
    QTest::newRow("link to a file not made yet") << SetUpLinks([](const QString& folder) {
        return QFile::link(QStringLiteral("new.htm"), folder + QStringLiteral("/page.htm"));
    }) << "new.htm";
}

void TestUserFile::writesThroughLinks() {
    QFETCH(SetUpLinks, setUp);
    QFETCH(QString, target);
    QVERIFY(setUp(dir_->path()));
    const QStringList before = Entries(dir_->path());
    const QString path = dir_->filePath(QStringLiteral("page.htm"));
    QCOMPARE(WriteUserFile(path, "new page"), Failure());
    QCOMPARE(Read(dir_->filePath(target)), QByteArray("new page"));
    // The link itself must still be a link, not replaced by a regular file holding the new bytes.
    QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(Read(path), QByteArray("new page"));
    QStringList after = before;
    // Only a target whose first path component is not yet listed adds an entry: "sub/real.htm"
    // gives "sub", already present, so nothing changes; "new.htm" is absent, so it is appended and
    // the list sorted again.
    if (!after.contains(target.section(QLatin1Char('/'), 0, 0))) {
        after.push_back(target);
        after.sort();
    }
    // Equality with the expected listing also shows that no temporary file was left behind.
    QCOMPARE(Entries(dir_->path()), after);
}

void TestUserFile::keepsMode_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("owner only") << 0600;
    QTest::newRow("group may read") << 0640;
    QTest::newRow("executable for all") << 0755;
    QTest::newRow("others may write") << 0666;
}

void TestUserFile::keepsMode() {
    QFETCH(int, mode);
    const QString path = dir_->filePath(QStringLiteral("page.htm"));
    QVERIFY(WriteRaw(path, "old"));
    // chmod is called directly because the umask could have stripped bits from the file WriteRaw
    // created, such as others' write in 0666.
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
    const struct stat before = LStat(path);
    QCOMPARE(WriteUserFile(path, "new"), Failure());
    QCOMPARE(Read(path), QByteArray("new"));
    // Masking with 07777 keeps the permission bits plus setuid, setgid and sticky, and drops the
    // file-type bits that st_mode also carries.
    QCOMPARE(int(LStat(path).st_mode & 07777), mode);
    QCOMPARE(LStat(path).st_uid, before.st_uid);
    QCOMPARE(LStat(path).st_gid, before.st_gid);
    // A new file takes what the umask leaves.
    const mode_t mask = ::umask(027);
    const QString fresh = dir_->filePath(QStringLiteral("fresh.htm"));
    const Failure failure = WriteUserFile(fresh, "x");
    ::umask(mask);
    QCOMPARE(failure, Failure());
    QCOMPARE(int(LStat(fresh).st_mode & 07777), 0640);
}

void TestUserFile::backup_keepsPreviousContent() {
    const QString path = dir_->filePath(QStringLiteral("page.htm"));
    const QString backup = dir_->filePath(QStringLiteral("page.htm~"));
    UserFileOptions options;
    options.keepBackup = true;
    // A file that is new has nothing to keep.
    QCOMPARE(WriteUserFile(path, "first", options), Failure());
    // No "page.htm~" may exist after the first write.
    QCOMPARE(Entries(dir_->path()), QStringList{QStringLiteral("page.htm")});
    // A mode other than the default, so that the backup can be shown to carry the file's mode.
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    QCOMPARE(WriteUserFile(path, "second", options), Failure());
    QCOMPARE(Read(path), QByteArray("second"));
    QCOMPARE(Read(backup), QByteArray("first"));
    QCOMPARE(int(LStat(backup).st_mode & 07777), 0640);
    // The older backup is replaced by the content just before this write.
    QCOMPARE(WriteUserFile(path, "third", options), Failure());
    QCOMPARE(Read(path), QByteArray("third"));
    QCOMPARE(Read(backup), QByteArray("second"));
    // Through a link, the backup sits beside the file written.
    const QString link = dir_->filePath(QStringLiteral("link.htm"));
    QVERIFY(QFile::link(QStringLiteral("page.htm"), link));
    // The link is named, but the backup is expected to be page.htm~, after the file it leads to;
    // no link.htm~ may appear.
    QCOMPARE(WriteUserFile(link, "fourth", options), Failure());
    QCOMPARE(Read(backup), QByteArray("third"));
    QCOMPARE(Entries(dir_->path()),
             (QStringList{QStringLiteral("link.htm"), QStringLiteral("page.htm"),
                          QStringLiteral("page.htm~")}));
}

void TestUserFile::backup_refusesNodeInItsPlace() {
    const QString path = dir_->filePath(QStringLiteral("page.htm"));
    const QString backup = dir_->filePath(QStringLiteral("page.htm~"));
    QVERIFY(WriteRaw(path, "old"));
    // A named pipe takes the backup's name before the write, so the write must refuse rather than
    // open the pipe or replace it.
    QVERIFY(MakeFifo(backup));
    UserFileOptions options;
    options.keepBackup = true;
    QCOMPARE(WriteUserFile(path, "new", options),
             Failure(QStringLiteral("The backup %1 is a named pipe, so %2 was not written.")
                         .arg(backup, path)));
    QCOMPARE(Read(path), QByteArray("old"));
    // The pipe must still be a pipe, not removed or replaced by a regular backup.
    QVERIFY(S_ISFIFO(LStat(backup).st_mode));
    QCOMPARE(Entries(dir_->path()),
             (QStringList{QStringLiteral("page.htm"), QStringLiteral("page.htm~")}));
}

// A disk that fails half-way leaves the file and its backup as they were, and nothing beside.
void TestUserFile::failedWrite_leavesFileAndBackup() {
    const QString path = dir_->filePath(QStringLiteral("page.htm"));
    QVERIFY(WriteRaw(path, "old"));
    QVERIFY(WriteRaw(path + QLatin1Char('~'), "older"));
    UserFileOptions options;
    options.keepBackup = true;
    // Whatever chunk sizes WriteUserFile uses, at most 100 of the 300 bytes are written; once room
    // reaches 0, the next call returns -1 as a failing disk would.
    qint64 room = 100;
    options.writeChunk = [&room](QIODevice& file, const char* data, qint64 size) -> qint64 {
        if (room <= 0) {
            return -1;
        }
        const qint64 done = file.write(data, std::min(size, room));
        room -= done;
        return done;
    };
    QCOMPARE(WriteUserFile(path, QByteArray(300, 'n'), options),
             Failure(QStringLiteral("%1 could not be written.").arg(path)));
    QCOMPARE(Read(path), QByteArray("old"));
    // The older backup must survive too, so a failed write is expected to leave both page.htm and
    // page.htm~ as they were.
    QCOMPARE(Read(path + QLatin1Char('~')), QByteArray("older"));
    QCOMPARE(Entries(dir_->path()),
             (QStringList{QStringLiteral("page.htm"), QStringLiteral("page.htm~")}));
}

// A pipe that takes the file's place between the check and the rename is not replaced either.
void TestUserFile::nodePutInPlaceWhileWriting_isNotReplaced() {
    const QString path = dir_->filePath(QStringLiteral("page.htm"));
    QVERIFY(WriteRaw(path, "old"));
    UserFileOptions options;
    // On the first chunk, the file at path is swapped for a named pipe after WriteUserFile has
    // started writing; if either step fails, -1 makes the write fail with a different message and
    // the QCOMPARE reports it.
    options.writeChunk = [&path](QIODevice& file, const char* data, qint64 size) -> qint64 {
        if (!QFile::remove(path) || !MakeFifo(path)) {
            return -1;
        }
        return file.write(data, size);
    };
    QCOMPARE(
        WriteUserFile(path, "new", options),
        Failure(QStringLiteral("%1 is a named pipe, not a regular file; it was left as it was.")
                    .arg(path)));
    QVERIFY(S_ISFIFO(LStat(path).st_mode));
    // Only the pipe remains: no temporary file is left beside it, and no backup, since keepBackup
    // is off.
    QCOMPARE(Entries(dir_->path()), QStringList{QStringLiteral("page.htm")});
}

QTEST_APPLESS_MAIN(TestUserFile)
#include "test_user_file.moc"
