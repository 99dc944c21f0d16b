// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_system.h"

#include "platform/system_path.h"
#include "platform/user_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringEncoder>

#include <cerrno>
#include <limits>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <linux/magic.h>
#include <sys/vfs.h>
#endif

namespace tintory {
namespace {

// The texts of this file in the user's language: Texts::tr().
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(tintory::FileSystem)
};

#ifdef Q_OS_LINUX
// The folders where the kernel shows itself as files: reading one of them as a page may take
// something out of the kernel (/proc/kmsg takes messages out of its log) or never end.
constexpr const char* kSystemFolders[] = {"/proc", "/sys", "/dev"};

// The system folder that holds the real path (links resolved), or nothing.
const char* SystemFolderOf(const QByteArray& realPath) {
    for (const char* folder : kSystemFolders) {
        const QByteArray prefix(folder);
        if (realPath == prefix || realPath.startsWith(prefix + '/')) {
            return folder;
        }
    }
    return nullptr;
}

QByteArray RealPath(const char* path) {
    char resolved[PATH_MAX];
    return ::realpath(path, resolved) != nullptr ? QByteArray(resolved) : QByteArray();
}

Failure SystemFileRefusal(const char* folder) {
    return Texts::tr("It is a file of the running system, under %1.").arg(QLatin1String(folder));
}

// Refuses a file of the kernel's own folders, by the name it is reached by and by what was
// opened (the kernel's file systems, also where they are mounted elsewhere).
Failure RefuseSystemFile(const QByteArray& path, int descriptor) {
    if (descriptor < 0) {
        const char* folder = SystemFolderOf(RealPath(path.constData()));
        return folder != nullptr ? SystemFileRefusal(folder) : Failure();
    }
    const QByteArray opened =
        RealPath(QByteArray("/proc/self/fd/" + QByteArray::number(descriptor)).constData());
    if (const char* folder =
            SystemFolderOf(opened.isEmpty() ? RealPath(path.constData()) : opened)) {
        return SystemFileRefusal(folder);
    }
    struct statfs system {};
    if (::fstatfs(descriptor, &system) == 0) {
        if (system.f_type == PROC_SUPER_MAGIC) {
            return SystemFileRefusal("/proc");
        }
        if (system.f_type == SYSFS_MAGIC) {
            return SystemFileRefusal("/sys");
        }
    }
    return std::nullopt;
}
#endif

} // namespace

Failure SystemFileSystem::writeWhole(const QString& path, const QByteArray& bytes) {
    UserFileOptions options;
    options.writeChunk = [this](QIODevice& file, const char* data, qint64 size) {
        return writeChunk(file, data, size);
    };
    return WriteUserFile(path, bytes, options);
}

Failure SystemFileSystem::writeKeepingBackup(const QString& path, const QByteArray& bytes) {
    UserFileOptions options;
    options.keepBackup = true;
    options.writeChunk = [this](QIODevice& file, const char* data, qint64 size) {
        return writeChunk(file, data, size);
    };
    return WriteUserFile(path, bytes, options);
}

Failure FileSystem::writeKeepingBackup(const QString& path, const QByteArray& bytes) {
    constexpr qint64 kLargestKept = qint64{1} << 30;
    const Reading old = readWhole(path, kLargestKept);
    if (!old.failure) {
        if (Failure failure = writeWhole(BackupPathOf(path), old.bytes)) {
            return failure;
        }
    }
    return writeWhole(path, bytes);
}

qint64 SystemFileSystem::writeChunk(QIODevice& file, const char* data, qint64 size) {
    return file.write(data, size);
}

Reading SystemFileSystem::readWhole(const QString& path, qint64 maxBytes) {
    QFile file(path);
#ifdef Q_OS_WIN
    const QFileInfo info(path);
    if (info.isDir()) {
        return {{}, Texts::tr("It is a folder.")};
    }
    if (info.exists() && !info.isFile()) {
        return {{}, Texts::tr("It is not a regular file.")};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return {{}, file.errorString()};
    }
#else
    const QByteArray name = PathToSystem(path);
    struct stat status {};
    if (::stat(name.constData(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) {
            return {{}, Texts::tr("It is a folder.")};
        }
        // A pipe or a device could keep the window waiting for bytes that never come.
        if (!S_ISREG(status.st_mode)) {
            return {{}, Texts::tr("It is not a regular file.")};
        }
    }
#ifdef Q_OS_LINUX
    if (Failure refusal = RefuseSystemFile(name, -1)) {
        return {{}, std::move(refusal)};
    }
#endif
    // A pipe put in the file's place after the check above must not keep the window waiting
    // either: the open does not wait for a writer, and what was opened is checked again.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        return {{}, qt_error_string(errno)};
    }
    struct stat opened {};
    if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(descriptor);
        return {{}, Texts::tr("It is not a regular file.")};
    }
#ifdef Q_OS_LINUX
    if (Failure refusal = RefuseSystemFile(name, descriptor)) {
        ::close(descriptor);
        return {{}, std::move(refusal)};
    }
#endif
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
#ifndef Q_OS_WIN
    const QByteArray name = PathToSystem(path);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0) {
        return errno == ENOENT ? Failure() : Failure(qt_error_string(errno));
    }
    // Removing a name needs the folder's permission only; the file's own mode does not matter.
    if (::unlink(name.constData()) != 0) {
        return qt_error_string(errno);
    }
    return std::nullopt;
#endif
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
