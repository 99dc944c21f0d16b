// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_system.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringEncoder>

#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tintory {
namespace {

// The texts of this file in the user's language: Texts::tr().
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(tintory::FileSystem)
};

constexpr qint64 kChunkSize = 1024;

// Pushes what the system holds of the file to the disk, so that a disk that is full or failing
// says so now rather than after the rename.
bool SyncToDisk(QFileDevice& file) {
#ifdef Q_OS_WIN
    return ::_commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

} // namespace

Failure SystemFileSystem::writeWhole(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) {
        return Texts::tr("No file name was given.");
    }
    const QFileInfo target(path);
    if (target.isDir()) {
        return Texts::tr("It is a folder.");
    }
    // The temporary file would replace a read-only file too; the user said not to write it.
    if (target.exists() && !target.isWritable()) {
        return Texts::tr("The file may not be written.");
    }

    // Written beside the target and renamed over it once complete, so a failure at any point
    // leaves the old file exactly as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    const auto fail = [&file](const QString& reason) -> Failure {
        file.cancelWriting();
        return reason.isEmpty() ? Texts::tr("The file could not be written.") : reason;
    };
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 size = std::min(kChunkSize, bytes.size() - written);
        const qint64 done = writeChunk(file, bytes.constData() + written, size);
        if (done <= 0) {
            // A write of nothing sets no error, whose text would then be "Unknown error".
            return fail(file.error() != QFileDevice::NoError ? file.errorString() : QString());
        }
        written += done;
    }
    // Qt's commit() does not check its own final flush: on a full disk it would rename an empty
    // file over the old one and report success. So the buffer is flushed and the data synced to
    // the disk first, and any error on the way cancels the whole write.
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        return fail(file.errorString());
    }
    if (!SyncToDisk(file)) {
        return fail(qt_error_string(errno));
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return std::nullopt;
}

qint64 SystemFileSystem::writeChunk(QIODevice& file, const char* data, qint64 size) {
    return file.write(data, size);
}

Reading SystemFileSystem::readWhole(const QString& path, qint64 maxBytes) {
    const QFileInfo info(path);
    if (info.isDir()) {
        return {{}, Texts::tr("It is a folder.")};
    }
    // A pipe or a device could keep the window waiting for bytes that never come.
    if (info.exists() && !info.isFile()) {
        return {{}, Texts::tr("It is not a regular file.")};
    }
    QFile file(path);
#ifdef Q_OS_WIN
    if (!file.open(QIODevice::ReadOnly)) {
        return {{}, file.errorString()};
    }
#else
    // A pipe put in the file's place after the check above must not keep the window waiting
    // either: the open does not wait for a writer, and what was opened is checked again.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        return {{}, qt_error_string(errno)};
    }
    struct stat opened {};
    if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(descriptor);
        return {{}, Texts::tr("It is not a regular file.")};
    }
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return {{}, file.errorString()};
    }
#endif
    // Read one byte past the limit, so that a file that grows meanwhile is refused all the same.
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        return {{}, file.errorString()};
    }
    if (bytes.size() > maxBytes) {
        constexpr qint64 kMiB = 1024 * 1024;
        return {{},
                maxBytes % kMiB == 0 ? Texts::tr("It is larger than %1 MiB.").arg(maxBytes / kMiB)
                                     : Texts::tr("It is larger than %1 bytes.").arg(maxBytes)};
    }
    return {std::move(bytes), std::nullopt};
}

Failure SystemFileSystem::removeForced(const QString& path) {
    QFile file(path);
    if (!file.exists()) {
        return std::nullopt;
    }
    file.setPermissions(file.permissions() | QFileDevice::WriteOwner);
    if (!file.remove()) {
        return file.errorString();
    }
    return std::nullopt;
}

Failure SystemFileSystem::ensurePrivateFolder(const QString& path) {
    QFileInfo info(path);
    if (!info.exists()) {
        if (!QDir().mkpath(path)) {
            return Texts::tr("The folder could not be created.");
        }
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                        QFileDevice::WriteUser | QFileDevice::ExeUser);
        info.refresh();
    }
    if (info.isSymLink() || !info.isDir()) {
        return Texts::tr("It is not a plain folder.");
    }
    if (info.ownerId() != QFileInfo(QDir::homePath()).ownerId()) {
        return Texts::tr("The folder belongs to another user.");
    }
    if (info.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther)) {
        return Texts::tr("Other users may write in the folder.");
    }
    return std::nullopt;
}

bool IsOrdinaryFile(const std::string& path) {
    const QFileInfo info(QString::fromStdString(path));
    return info.isFile() && !info.isHidden();
}

QByteArray EncodeForSystem(const std::string& utf8) {
    QStringEncoder encoder(QStringConverter::System);
    return encoder.encode(QString::fromStdString(utf8));
}

} // namespace tintory
