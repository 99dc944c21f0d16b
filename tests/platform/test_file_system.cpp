// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/body_tag.h"
#include "model/hover_style.h"
#include "model/page_files.h"
#include "platform/file_system.h"
#include "platform/system_path.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tintory;

namespace {

// Returns the marker "<unreadable>" when the file cannot be opened, so a missing file never
// compares equal to any expected content, not even an empty one.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// True only when the open succeeds and every byte went out in one call; callers wrap it in QVERIFY
// so a failed set-up stops the row.
bool WriteRaw(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The real writer, but the disk "fills up" after a given number of bytes.
class FailingAfter : public SystemFileSystem {
public:
    // limit_ is the total number of bytes this instance lets through over all its writeChunk
    // calls, so each round of a loop needs a fresh instance.
    explicit FailingAfter(qint64 limit) : limit_(limit) {}

protected:
    // Trims each chunk to the room left and returns -1 once the total reaches the limit. Example:
    // with limit 10, a 4000-byte chunk passes 10 bytes, then the next call finds room 0 and fails,
    // so writeWhole sees a short write followed by an error.
    qint64 writeChunk(QIODevice& file, const char* data, qint64 size) override {
        const qint64 room = limit_ - written_;
        if (room <= 0) {
            return -1;
        }
        const qint64 done = SystemFileSystem::writeChunk(file, data, std::min(size, room));
        // Adding what was actually written, not what was asked, keeps the count right when the
        // real writer passes fewer bytes than offered.
        written_ += done;
        return done;
    }

private:
    qint64 limit_;
    qint64 written_ = 0;
};

// The real writer on a disk whose writes come out in pieces: the chunks in the list, in turn,
// then whole again. A piece of 0 is a write that wrote nothing.
class WritingInPieces : public SystemFileSystem {
public:
    // Pieces are taken from the front, one per writeChunk call; once the list is empty, each chunk
    // goes through at its full size.
    explicit WritingInPieces(QList<qint64> pieces) : pieces_(std::move(pieces)) {}

protected:
    qint64 writeChunk(QIODevice& file, const char* data, qint64 size) override {
        // Example with {1, 700, 5}: the first call writes at most 1 byte, the second at most 700,
        // the third at most 5, and later calls the whole remaining size, so the writer under test
        // must loop on short writes.
        const qint64 piece = pieces_.isEmpty() ? size : std::min(size, pieces_.takeFirst());
        // A piece of 0 returns 0 without touching the device: a write that reports no bytes done
        // and no error.
        return piece == 0 ? 0 : SystemFileSystem::writeChunk(file, data, piece);
    }

private:
    QList<qint64> pieces_;
};

QStringList Entries(const QString& folder) {
    // Hidden entries are listed too, so a leftover temporary file whose name starts with a dot
    // would still show up in the comparisons.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The names in a folder as the system lists them, bytes and all.
QList<QByteArray> RawEntries(const QString& folder) {
    // Reads the names with readdir rather than QDir, so the exact bytes on disk are compared, with
    // no decoding into text in between.
    QList<QByteArray> names;
    if (DIR* listing = ::opendir(QFile::encodeName(folder).constData())) {
        while (const dirent* entry = ::readdir(listing)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..") {
                names << name;
            }
        }
        ::closedir(listing);
    }
    // Sorted so the result compares equal whatever order readdir returns.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

using FolderSetUp = std::function<bool(const QString& path, const QString& elsewhere)>;
// Registers the set-up function type so a QTest data column can carry it.
Q_DECLARE_METATYPE(FolderSetUp)

class TestFileSystem : public QObject {
    Q_OBJECT
private slots:
    void write_newFile();
    void write_replacesExistingFileWhole();
    void write_failures_data();
    void write_failures();
    void write_readOnlyFile_isNotReplaced();
    void write_failingDisk_keepsOldFile();
    void write_inPieces_data();
    void write_inPieces();
    void write_fullTmpfs_keepsOldFile_data();
    void write_fullTmpfs_keepsOldFile();
    void writeKeepingBackup_keepsOldContentBeside();
    void read_wholeFileUpToTheLimit_data();
    void read_wholeFileUpToTheLimit();
    void remove_readOnlyAndMissing();
    void privateFolder_createdForUserAlone();
    void privateFolder_refusesSharedOrLinked_data();
    void privateFolder_refusesSharedOrLinked();
    void encode_hasNoByteOrderMark();
    void systemPath_roundTrip_data();
    void systemPath_roundTrip();
    void nameThatIsNotUtf8_writesReadsAndRemoves();

private:
    // One temporary folder is shared by every test function and row, so names such as pipe.htm
    // persist between rows and must be cleared where they would get in the way.
    QTemporaryDir dir_;
};

// An empty Failure (no value) means success; the file did not exist before, so this checks
// creation, and the CR LF bytes must come back exactly as given.
void TestFileSystem::write_newFile() {
    SystemFileSystem files;
    const QString path = dir_.filePath(QStringLiteral("new.htm"));
    QCOMPARE(files.writeWhole(path, "abc\r\n"), Failure());
    QCOMPARE(Read(path), QByteArray("abc\r\n"));
}

void TestFileSystem::write_replacesExistingFileWhole() {
    SystemFileSystem files;
    const QString path = dir_.filePath(QStringLiteral("old.htm"));
    QVERIFY(WriteRaw(path, QByteArray(5000, 'x')));
    // Replacing a 5000-byte file with 5 bytes must leave exactly the new bytes, with none of the
    // old tail.
    QCOMPARE(files.writeWhole(path, "short"), Failure());
    QCOMPARE(Read(path), QByteArray("short"));
    // Only old.htm carries the name afterwards, so no backup or temporary copy named after it was
    // left behind.
    QCOMPARE(Entries(dir_.path()).filter(QStringLiteral("old")),
             QStringList{QStringLiteral("old.htm")});
}

void TestFileSystem::write_failures_data() {
    QTest::addColumn<QString>("relative");
    QTest::newRow("empty path") << "";
    QTest::newRow("folder that does not exist") << "missing/page.htm";
    QTest::newRow("path under a regular file") << "plain.txt/page.htm";
    QTest::newRow("a folder itself") << "folder";
}

void TestFileSystem::write_failures() {
    QFETCH(QString, relative);
    // Recreated on every row so the "under a regular file" row has a file in the way, and the
    // check below can see it untouched.
    QVERIFY(WriteRaw(dir_.filePath(QStringLiteral("plain.txt")), "keep"));
    QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("folder")));
    SystemFileSystem files;
    // dir_.filePath("") would give the folder's own path, which would turn the empty row into the
    // folder row, so a null QString is passed instead.
    const QString path = relative.isEmpty() ? QString() : dir_.filePath(relative);
    const Failure failure = files.writeWhole(path, "page");
    QVERIFY(failure.has_value());
    // A failure must carry a message, not merely be set.
    QVERIFY(!failure->isEmpty());
    QCOMPARE(Read(dir_.filePath(QStringLiteral("plain.txt"))), QByteArray("keep"));
    // The writer must not create missing parent folders on the way.
    QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("missing"))));
}

void TestFileSystem::write_readOnlyFile_isNotReplaced() {
    if (geteuid() == 0) {
        QSKIP("root may write every file, so a read-only file is writable here");
    }
    SystemFileSystem files;
    const QString path = dir_.filePath(QStringLiteral("locked.htm"));
    QVERIFY(WriteRaw(path, "old"));
    // Owner read only: the write must fail, and the file must still hold "old", so it was neither
    // unlocked nor replaced.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    QVERIFY(files.writeWhole(path, "new").has_value());
    QCOMPARE(Read(path), QByteArray("old"));
}

void TestFileSystem::write_failingDisk_keepsOldFile() {
    const QString path = dir_.filePath(QStringLiteral("fails.htm"));
    const QByteArray old(3000, 'o');
    QVERIFY(WriteRaw(path, old));
    // Each limit falls short of the 4000-byte page: 0 fails on the first chunk, 10 and 1024
    // partway, 2500 later still; each time the 3000-byte old file must survive byte for byte.
    for (qint64 limit : {qint64(0), qint64(10), qint64(1024), qint64(2500)}) {
        FailingAfter files(limit);
        QVERIFY(files.writeWhole(path, QByteArray(4000, 'n')).has_value());
        QCOMPARE(Read(path), old);
    }
    // No temporary file is left beside it.
    QCOMPARE(Entries(dir_.path()).filter(QStringLiteral("fails")),
             QStringList{QStringLiteral("fails.htm")});
}

void TestFileSystem::write_inPieces_data() {
    QTest::addColumn<QList<qint64>>("pieces");
    QTest::addColumn<bool>("written");
    // The page is 3000 bytes, far more than 1 + 700 + 5, so after the list runs out the rest goes
    // in whole and the page must arrive complete.
    QTest::newRow("short writes: the rest follows") << QList<qint64>{1, 700, 5} << true;
    QTest::newRow("a write of nothing at first") << QList<qint64>{0} << false;
    // 300 bytes land, then a write of 0; the writer must give up rather than call again, even
    // though the next call would write the rest.
    QTest::newRow("a write of nothing after a short one") << QList<qint64>{300, 0} << false;
}

// A write that writes nothing is a failure (the disk gives no reason), not a call to make again:
// the old file stays, even should the next write have worked.
void TestFileSystem::write_inPieces() {
    QFETCH(QList<qint64>, pieces);
    QFETCH(bool, written);
    const QString path = dir_.filePath(QStringLiteral("pieces.htm"));
    QVERIFY(WriteRaw(path, "old page"));
    QByteArray page(3000, 'n');
    // A different last byte makes a tail that was lost or written in the wrong place fail the
    // comparison.
    page[2999] = 'e';
    WritingInPieces files(pieces);
    const Failure failure = files.writeWhole(path, page);
    if (written) {
        QCOMPARE(failure, Failure());
        QCOMPARE(Read(path), page);
    } else {
        // The message is compared exactly and names the path, so it must stay in step with the
        // writer's wording.
        QCOMPARE(failure, Failure(QStringLiteral("%1 could not be written.").arg(path)));
        QCOMPARE(Read(path), QByteArray("old page"));
    }
    // In both outcomes, no temporary file named after the page stays behind.
    QCOMPARE(Entries(dir_.path()).filter(QStringLiteral("pieces")),
             QStringList{QStringLiteral("pieces.htm")});
}

void TestFileSystem::write_fullTmpfs_keepsOldFile_data() {
    // The pages the commands really write are well under Qt's write buffer, so the disk is
    // found full only when the buffer is flushed at the end; a large write fails on the way.
    ColourModel colours;
    // Fills the colours that the body tag and style sheet builders read, so the rows carry the
    // bytes of a real saved page and preview page.
    ResetToDefaults(colours);
    HoverStyle style;
    const std::string body = BodyTagText(colours);
    const std::string css = StyleSheetText(style, colours);
    const PageIdentity identity = BuildPageIdentity("https://tintory.example/");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("saved page") << QByteArray::fromStdString(SavedPage(body, css, identity));
    QTest::newRow("preview page") << QByteArray::fromStdString(PreviewPage(body, css, identity));
    // 20000 bytes, past the write buffer described above, so the failure shows while writing
    // rather than at the final flush.
    QTest::newRow("write larger than the buffer") << QByteArray(20000, 'n');
}

void TestFileSystem::write_fullTmpfs_keepsOldFile() {
    QFETCH(QByteArray, bytes);
    QTemporaryDir mountPoint;
    QProcess mount;
    // A 64 KiB tmpfs keeps the filler loop short: at most 16 blocks of 4096 bytes.
    mount.start(QStringLiteral("mount"),
                {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                 QStringLiteral("size=64k"), QStringLiteral("tmpfs"), mountPoint.path()});
    if (!mount.waitForFinished(5000) || mount.exitStatus() != QProcess::NormalExit ||
        mount.exitCode() != 0) {
        QSKIP("cannot mount a small tmpfs here (needs root and mount rights); the failing-disk "
              "case is covered by write_failingDisk_keepsOldFile");
    }
    // Declared after mountPoint, so it is destroyed first: the tmpfs is unmounted on every exit, a
    // failed QVERIFY included, before the temporary folder is removed.
    const auto unmount =
        qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {mountPoint.path()}); });
    const QString path = mountPoint.filePath(QStringLiteral("page.htm"));
    QVERIFY(WriteRaw(path, "old page"));
    // Fill what is left of the disk.
    QFile filler(mountPoint.filePath(QStringLiteral("filler")));
    // Unbuffered, so each write reaches the filesystem at once and the loop stops at the first
    // block the disk refuses, instead of collecting bytes in a buffer.
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'f');
    // Stops at the first block that does not fit whole; any room left afterwards is under 4096
    // bytes.
    while (filler.write(block) == block.size()) {
    }
    filler.close();

    SystemFileSystem files;
    const Failure failure = files.writeWhole(path, bytes);
    QVERIFY(failure.has_value());
    QVERIFY(!failure->isEmpty());
    QCOMPARE(Read(path), QByteArray("old page"));
    // Only the filler and the page remain, so the writer's temporary file must be removed when the
    // write fails.
    QCOMPARE(Entries(mountPoint.path()),
             (QStringList{QStringLiteral("filler"), QStringLiteral("page.htm")}));
}

void TestFileSystem::writeKeepingBackup_keepsOldContentBeside() {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("page.htm"));
    QVERIFY(WriteRaw(path, "old"));
    SystemFileSystem files;
    // The backup's name is the path with a tilde appended.
    QCOMPARE(files.writeKeepingBackup(path, "new"), Failure());
    QCOMPARE(Read(path), QByteArray("new"));
    QCOMPARE(Read(path + QLatin1Char('~')), QByteArray("old"));
    // A disk that fails on the way leaves both as they were.
    FailingAfter failing(1);
    // The backup still holds "old", not "new", so nothing was moved into the backup before the new
    // content was written.
    QVERIFY(failing.writeKeepingBackup(path, "newer").has_value());
    QCOMPARE(Read(path), QByteArray("new"));
    QCOMPARE(Read(path + QLatin1Char('~')), QByteArray("old"));
    // Exactly two names: no third copy or temporary file.
    QCOMPARE(Entries(folder.path()),
             (QStringList{QStringLiteral("page.htm"), QStringLiteral("page.htm~")}));
}

void TestFileSystem::read_wholeFileUpToTheLimit_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("refused");
    // The limit is inclusive: a file of exactly kLimit bytes is read, and one more byte is
    // refused.
    constexpr int kLimit = 1024 * 1024;
    QTest::newRow("small page") << QByteArray("<body>\r\n") << false;
    // An empty file is a success with empty bytes, not a failure.
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("exactly the limit") << QByteArray(kLimit, 'x') << false;
    QTest::newRow("one byte over the limit") << QByteArray(kLimit + 1, 'x') << true;
}

void TestFileSystem::read_wholeFileUpToTheLimit() {
    QFETCH(QByteArray, content);
    QFETCH(bool, refused);
    SystemFileSystem files;
    const QString path = dir_.filePath(QStringLiteral("read.htm"));
    QVERIFY(WriteRaw(path, content));
    // This limit must match kLimit in the data function; the refusal text speaks of 1 MiB.
    const Reading reading = files.readWhole(path, 1024 * 1024);
    if (refused) {
        QCOMPARE(reading.failure, Failure(QStringLiteral("It is larger than 1 MiB.")));
        // A refused read hands back no partial bytes.
        QVERIFY(reading.bytes.isEmpty());
    } else {
        QCOMPARE(reading.failure, Failure());
        QCOMPARE(reading.bytes, content);
    }
    // What cannot be read at all says why.
    QVERIFY(files.readWhole(dir_.filePath(QStringLiteral("missing.htm")), 100).failure);
    // A folder gets its own message rather than a generic read error.
    QCOMPARE(files.readWhole(dir_.path(), 100).failure, Failure(QStringLiteral("It is a folder.")));
    // A pipe that no one writes is refused at once, not waited on.
    const QString pipe = dir_.filePath(QStringLiteral("pipe.htm"));
    // mkfifo fails if the name already exists, and dir_ lasts across rows, so every row after the
    // first would otherwise fail here.
    QFile::remove(pipe); // made by an earlier row
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // A plain blocking open of a FIFO waits for a writer, so getting this failure back at all
    // shows that the reader did not wait on one.
    QCOMPARE(files.readWhole(pipe, 100).failure,
             Failure(QStringLiteral("It is not a regular file.")));
}

void TestFileSystem::remove_readOnlyAndMissing() {
    SystemFileSystem files;
    const QString path = dir_.filePath(QStringLiteral("preview.htm"));
    QVERIFY(WriteRaw(path, "page"));
    // Read-only for the owner, yet the forced removal below must still take it away.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    QCOMPARE(files.removeForced(path), Failure());
    QVERIFY(!QFile::exists(path));
    // Removing a file that is already gone counts as success, so callers may remove without
    // checking first.
    QCOMPARE(files.removeForced(path), Failure());
}

void TestFileSystem::privateFolder_createdForUserAlone() {
    SystemFileSystem files;
    // Two parent folders are missing, so the call must create the whole chain.
    const QString folder = dir_.filePath(QStringLiteral("a/b/Tintory"));
    QCOMPARE(files.ensurePrivateFolder(folder), Failure());
    const QFileDevice::Permissions permissions = QFileInfo(folder).permissions();
    QVERIFY(permissions & QFileDevice::WriteOwner);
    // Only group write and others' read and write must be off; the group's read and search bits
    // are not checked.
    QVERIFY(!(permissions &
              (QFileDevice::WriteGroup | QFileDevice::WriteOther | QFileDevice::ReadOther)));
    // A second call on the folder it has already made succeeds.
    QCOMPARE(files.ensurePrivateFolder(folder), Failure());
}

void TestFileSystem::privateFolder_refusesSharedOrLinked_data() {
    QTest::addColumn<FolderSetUp>("setUp");
    QTest::addColumn<QString>("reason");
    // Builds a set-up that creates the folder with owner read, write and search plus the extra
    // bits; the second argument is ignored.
    const auto withMode = [](QFileDevice::Permissions more) {
        return FolderSetUp([more](const QString& path, const QString&) {
            return QDir().mkpath(path) &&
                   QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner | more);
        });
    };
    QTest::newRow("others may write") << withMode(QFileDevice::WriteOther | QFileDevice::ExeOther)
                                      << "Other users may write in the folder.";
    // Group write alone is refused with the same message as write by others.
    QTest::newRow("the group may write")
        << withMode(QFileDevice::WriteGroup | QFileDevice::ExeGroup)
        << "Other users may write in the folder.";
    // The link's target is the user's own folder, so the link itself is the only reason to refuse.
    QTest::newRow("a link to a folder of the user's")
        << FolderSetUp([](const QString& path, const QString& elsewhere) {
               // QFile::link makes a symbolic link at path that points to elsewhere.
               return QDir().mkpath(elsewhere) && QFile::link(elsewhere, path);
           })
        << "It is not a plain folder.";
    QTest::newRow("a file") << FolderSetUp([](const QString& path, const QString&) {
        return WriteRaw(path, "x");
    }) << "It is not a plain folder.";
}

void TestFileSystem::privateFolder_refusesSharedOrLinked() {
    QFETCH(FolderSetUp, setUp);
    QFETCH(QString, reason);
    // A fresh home for each row, so every set-up starts from nothing.
    const QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("Tintory"));
    QVERIFY(setUp(path, home.filePath(QStringLiteral("elsewhere"))));
    SystemFileSystem files;
    QCOMPARE(files.ensurePrivateFolder(path), Failure(reason));
}

void TestFileSystem::encode_hasNoByteOrderMark() {
    // For ASCII the output equals the input byte for byte, so nothing is put in front of it.
    const QByteArray bytes = EncodeForSystem("<html>\r\n");
    QCOMPARE(bytes, QByteArray("<html>\r\n"));
}

void TestFileSystem::systemPath_roundTrip_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text"); // empty: only the round trip is asked
    QTest::newRow("ASCII") << QByteArray("/home/a b/page.htm") << "/home/a b/page.htm";
    // Valid UTF-8 must decode to exactly these characters.
    QTest::newRow("UTF-8") << QByteArray("/tmp/caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xa8.htm")
                           << QStringLiteral("/tmp/caf\u00e9 \u20ac \U0001F3A8.htm");
    // A real U+FFFD in the bytes is ordinary text and must come back as those same three bytes,
    // not be taken for a byte that failed to decode.
    QTest::newRow("a replacement character written as such")
        << QByteArray("a\xef\xbf\xbd") << QStringLiteral("a\uFFFD");
    // A byte that is not valid UTF-8 becomes one QChar whose low byte is that byte (0xE9 becomes
    // 0xDCE9), so it can be turned back.
    QTest::newRow("Latin-1") << QByteArray("caf\xe9.htm")
                             << QString(QStringLiteral("caf") + QChar(0xDCE9) +
                                        QStringLiteral(".htm"));
    // Rows with empty text check only that the bytes survive the round trip; how they look as text
    // is left open.
    QTest::newRow("a sequence cut short at the end") << QByteArray("a\xe2\x82") << QString();
    QTest::newRow("a continuation byte alone") << QByteArray("\x80x\xbf") << QString();
    QTest::newRow("an overlong slash") << QByteArray("a\xc0\xaf"
                                                     "b")
                                       << QString();
    QTest::newRow("a surrogate's bytes") << QByteArray("\xed\xb3\xa9") << QString();
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << QString();
    // Bytes 1 to 255 in a single name; NUL is left out, since it cannot appear in a system path.
    QTest::newRow("every byte but NUL") << [] {
        QByteArray all;
        for (int b = 1; b < 256; ++b) {
            all += char(b);
        }
        return all;
    }() << QString();
}

// Every name, UTF-8 or not, comes back from the text exactly as the system had it.
void TestFileSystem::systemPath_roundTrip() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const QString path = PathFromSystem(bytes);
    QCOMPARE(PathToSystem(path), bytes);
    if (!text.isEmpty()) {
        // Checked only when the row gives text, and only after the round trip has passed.
        QCOMPARE(path, text);
    }
}

// A page whose name is not UTF-8 is written, read, replaced and removed under that very name.
void TestFileSystem::nameThatIsNotUtf8_writesReadsAndRemoves() {
    const QTemporaryDir folder;
    // Two bytes that are not UTF-8, of the same kind as in the Latin-1 row.
    const QByteArray name("caf\xe9 \xff.htm");
    // The folder goes through QFile::encodeName and the name is appended as raw bytes, so the path
    // is built from system bytes and not from text that could lose them.
    const QString path = PathFromSystem(QFile::encodeName(folder.path()) + '/' + name);
    SystemFileSystem files;
    QCOMPARE(files.writeWhole(path, "first"), Failure());
    // The name on disk has exactly the given bytes, and nothing else sits beside it.
    QCOMPARE(RawEntries(folder.path()), QList<QByteArray>{name});
    // Replacing under the same name must not add a second, differently encoded entry.
    QCOMPARE(files.writeWhole(path, "second"), Failure());
    QCOMPARE(RawEntries(folder.path()), QList<QByteArray>{name});
    const Reading reading = files.readWhole(path, 100);
    QCOMPARE(reading.failure, Failure());
    QCOMPARE(reading.bytes, QByteArray("second"));
    QCOMPARE(files.removeForced(path), Failure());
    // The folder is empty: the removal hit the very name that was written.
    QCOMPARE(RawEntries(folder.path()), QList<QByteArray>());
}

QTEST_APPLESS_MAIN(TestFileSystem)
#include "test_file_system.moc"
