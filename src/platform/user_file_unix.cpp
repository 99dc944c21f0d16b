// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a user's file on a POSIX system: the checks go by lstat and the descriptors, never by
// a name that could be swapped between the check and the write where that can be avoided.

#include "platform/user_file.h"

#include "platform/system_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tintory {
namespace {

// The texts of this file in the user's language: Texts::tr().
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(tintory::UserFile)
};

constexpr qint64 kChunkSize = 64 * 1024;
constexpr int kMaxLinks = 40; // as the kernel's own limit on a path's symbolic links

QByteArray Native(const QString& path) {
    return PathToSystem(path);
}

QString SystemReason() {
    return qt_error_string(errno);
}

// What a node that is not a regular file is, as a noun phrase.
QString KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return Texts::tr("a folder", "what a file is");
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return Texts::tr("a device", "what a file is");
    }
    if (S_ISFIFO(mode)) {
        return Texts::tr("a named pipe", "what a file is");
    }
    if (S_ISSOCK(mode)) {
        return Texts::tr("a socket", "what a file is");
    }
    return Texts::tr("not a regular file", "what a file is");
}

// The refusal of a node that is not a regular file: path is the name given, target where its
// links lead.
QString NotRegular(const QString& path, const QString& target, mode_t mode) {
    const QString what =
        S_ISDIR(mode) || S_ISCHR(mode) || S_ISBLK(mode) || S_ISFIFO(mode) || S_ISSOCK(mode)
            ? Texts::tr("%1, not a regular file", "what a file is").arg(KindOf(mode))
            : KindOf(mode);
    if (target == path) {
        return Texts::tr("%1 is %2; it was left as it was.").arg(path, what);
    }
    return Texts::tr("%1 leads to %2, which is %3; it was left as it was.").arg(path, target, what);
}

// Where the symbolic link at path points, as written in the link; empty if it cannot be read.
QString ReadLink(const QString& path) {
    QByteArray buffer(PATH_MAX, Qt::Uninitialized);
    const ssize_t size =
        ::readlink(Native(path).constData(), buffer.data(), static_cast<size_t>(buffer.size()));
    if (size <= 0 || size >= buffer.size()) {
        return {};
    }
    return PathFromSystem(buffer.left(size));
}

struct Resolved {
    QString target;      // the file the bytes go to
    bool exists = false; // whether it exists already (then a regular file)
    struct stat status {};
    Failure failure;
};

// Follows the symbolic links of path to the node they end at, and refuses one that is not a
// regular file.
Resolved Resolve(const QString& path) {
    Resolved result;
    QString current = path;
    for (int links = 0;; ++links) {
        struct stat status {};
        if (::lstat(Native(current).constData(), &status) != 0) {
            if (errno == ENOENT) {
                result.target = current;
                return result;
            }
            result.failure =
                Texts::tr("%1 could not be examined: %2.").arg(current, SystemReason());
            return result;
        }
        if (!S_ISLNK(status.st_mode)) {
            result.target = current;
            if (!S_ISREG(status.st_mode)) {
                result.failure = NotRegular(path, current, status.st_mode);
                return result;
            }
            result.exists = true;
            result.status = status;
            return result;
        }
        if (links == kMaxLinks) {
            result.failure = Texts::tr("%1 leads through too many symbolic links.").arg(path);
            return result;
        }
        const QString next = ReadLink(current);
        if (next.isEmpty()) {
            result.failure = Texts::tr("The symbolic link %1 could not be read.").arg(current);
            return result;
        }
        // A relative target is relative to the link's folder.
        current = QDir::cleanPath(QFileInfo(current).dir().filePath(next));
    }
}

// A hidden name beside path that is not likely to be in use.
QString TemporaryName(const QString& path) {
    const QFileInfo info(path);
    return info.dir().filePath(
        QStringLiteral(".%1.%2.tmp")
            .arg(info.fileName())
            .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
}

// A descriptor closed when it goes out of scope, and a temporary file removed unless kept.
class TemporaryFile {
public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        close();
        if (!name_.isEmpty()) {
            ::unlink(Native(name_).constData());
        }
    }

    // Creates a new file beside target, hidden, under a name no one else uses.
    Failure create(const QString& target, mode_t mode) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QString name = TemporaryName(target);
            descriptor_ = ::open(Native(name).constData(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (descriptor_ >= 0) {
                name_ = name;
                return std::nullopt;
            }
            if (errno != EEXIST) {
                break;
            }
        }
        return Texts::tr("%1 could not be written: %2.").arg(target, SystemReason());
    }

    int descriptor() const { return descriptor_; }
    const QString& name() const { return name_; }

    bool close() {
        const bool closed = descriptor_ < 0 || ::close(descriptor_) == 0;
        descriptor_ = -1;
        return closed;
    }

    // The file now has its final name: it is no longer removed.
    void keep() { name_.clear(); }

private:
    int descriptor_ = -1;
    QString name_;
};

Failure WriteAll(int descriptor, const QByteArray& bytes, const UserFileOptions& options,
                 const QString& target) {
    QFile file;
    if (!file.open(descriptor, QIODevice::WriteOnly | QIODevice::Unbuffered,
                   QFileDevice::DontCloseHandle)) {
        return Texts::tr("%1 could not be written: %2.").arg(target, file.errorString());
    }
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 size = std::min(kChunkSize, bytes.size() - written);
        const char* data = bytes.constData() + written;
        const qint64 done =
            options.writeChunk ? options.writeChunk(file, data, size) : file.write(data, size);
        if (done <= 0) {
            // A write of nothing sets no error, whose text would then be "Unknown error".
            return file.error() != QFileDevice::NoError
                       ? Texts::tr("%1 could not be written: %2.").arg(target, file.errorString())
                       : Texts::tr("%1 could not be written.").arg(target);
        }
        written += done;
    }
    // Pushed to the disk now, so that a disk that is full or failing says so before the rename.
    if (::fsync(descriptor) != 0) {
        return Texts::tr("%1 could not be written: %2.").arg(target, SystemReason());
    }
    return std::nullopt;
}

// Copies the content of the regular file at from into the open descriptor.
bool CopyContent(const QString& from, int descriptor) {
    const int source = ::open(Native(from).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (source < 0) {
        return false;
    }
    char buffer[64 * 1024];
    bool ok = true;
    for (;;) {
        const ssize_t got = ::read(source, buffer, sizeof buffer);
        if (got == 0) {
            break;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            ok = false;
            break;
        }
        for (ssize_t put = 0; put < got;) {
            const ssize_t done = ::write(descriptor, buffer + put, static_cast<size_t>(got - put));
            if (done <= 0) {
                if (done < 0 && errno == EINTR) {
                    continue;
                }
                ok = false;
                break;
            }
            put += done;
        }
        if (!ok) {
            break;
        }
    }
    ::close(source);
    return ok && ::fsync(descriptor) == 0;
}

// Keeps what target holds now as its backup: a second name for the same file where the file
// system allows it, else a copy; either is made under a temporary name and renamed into place,
// so an older backup is replaced whole.
Failure KeepBackup(const QString& target, const struct stat& status) {
    const QString backup = BackupPathOf(target);
    struct stat existing {};
    if (::lstat(Native(backup).constData(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        return Texts::tr("The backup %1 is %2, so %3 was not written.")
            .arg(backup,
                 S_ISLNK(existing.st_mode) ? Texts::tr("a symbolic link", "what a file is")
                                           : KindOf(existing.st_mode),
                 target);
    }
    const auto failed = [&] {
        return Texts::tr("The backup %1 could not be made (%2), so %3 was not written.")
            .arg(backup, SystemReason(), target);
    };
    QByteArray linked;
    for (int attempt = 0; attempt < 100 && linked.isEmpty(); ++attempt) {
        const QByteArray name = Native(TemporaryName(backup));
        if (::link(Native(target).constData(), name.constData()) == 0) {
            linked = name;
        } else if (errno != EEXIST) {
            break;
        }
    }
    if (linked.isEmpty()) {
        // A file system without hard links (or one that forbids this one): a copy.
        TemporaryFile copy;
        if (copy.create(backup, status.st_mode & 0600)) {
            return failed();
        }
        (void)::fchmod(copy.descriptor(), status.st_mode & 07777);
        if (!CopyContent(target, copy.descriptor()) || !copy.close() ||
            ::rename(Native(copy.name()).constData(), Native(backup).constData()) != 0) {
            return failed();
        }
        copy.keep();
        return std::nullopt;
    }
    if (::rename(linked.constData(), Native(backup).constData()) != 0) {
        const Failure failure = failed();
        ::unlink(linked.constData());
        return failure;
    }
    return std::nullopt;
}

// Makes the rename itself last: a crash right after a save keeps the new name.
void SyncFolder(const QString& target) {
    const int folder = ::open(Native(QFileInfo(target).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        (void)::fsync(folder);
        ::close(folder);
    }
}

} // namespace

QString BackupPathOf(const QString& path) {
    return path + QLatin1Char('~');
}

Failure WriteUserFile(const QString& path, const QByteArray& bytes,
                      const UserFileOptions& options) {
    if (path.isEmpty()) {
        return Texts::tr("No file name was given.");
    }
    const Resolved resolved = Resolve(path);
    if (resolved.failure) {
        return resolved.failure;
    }
    const QString& target = resolved.target;
    // The rename would replace a read-only file too; the user said not to write it.
    if (resolved.exists && ::access(Native(target).constData(), W_OK) != 0) {
        return Texts::tr("%1 may not be written.").arg(target);
    }

    // A new file gets what the umask leaves of rw-rw-rw-, as any new file; an old one keeps its
    // permissions, set before any byte is written so that no one else may read them meanwhile.
    TemporaryFile file;
    if (const Failure failure =
            file.create(target, resolved.exists ? (resolved.status.st_mode & 0600) : 0666)) {
        return failure;
    }
    if (resolved.exists) {
        // Owner first: a change of owner clears the set-user bits that the mode then restores.
        if (::geteuid() == 0 || resolved.status.st_gid != ::getegid()) {
            (void)::fchown(file.descriptor(), resolved.status.st_uid, resolved.status.st_gid);
        }
        if (::fchmod(file.descriptor(), resolved.status.st_mode & 07777) != 0) {
            return Texts::tr("%1 could not be written: %2.").arg(target, SystemReason());
        }
    }
    if (const Failure failure = WriteAll(file.descriptor(), bytes, options, target)) {
        return failure;
    }
    if (!file.close()) {
        return Texts::tr("%1 could not be written: %2.").arg(target, SystemReason());
    }

    // The target is looked at again just before it is replaced: a node put in its place while
    // the bytes were written is not replaced either.
    struct stat now {};
    if (::lstat(Native(target).constData(), &now) == 0) {
        if (!S_ISREG(now.st_mode)) {
            return NotRegular(path, target, now.st_mode);
        }
        if (resolved.exists && options.keepBackup) {
            if (const Failure failure = KeepBackup(target, now)) {
                return failure;
            }
        }
    } else if (resolved.exists) {
        return Texts::tr("%1 was removed while it was written; it was not written.").arg(target);
    }
    if (::rename(Native(file.name()).constData(), Native(target).constData()) != 0) {
        return Texts::tr("%1 could not be written: %2.").arg(target, SystemReason());
    }
    file.keep();
    SyncFolder(target);
    return std::nullopt;
}

} // namespace tintory
