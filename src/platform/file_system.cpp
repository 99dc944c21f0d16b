// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_system.h"

#include "platform/user_file.h"

#include <QDir>
#include <QFileInfo>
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

Failure SystemFileSystem::writeWhole(const QString& path, const QByteArray& bytes) {
    UserFileOptions options;
    options.writeChunk = [this](QIODevice& file, const char* data, qint64 size) {
        return writeChunk(file, data, size);
    };
    return WriteUserFile(path, bytes, options);
}

qint64 SystemFileSystem::writeChunk(QIODevice& file, const char* data, qint64 size) {
    return file.write(data, size);
}

Reading SystemFileSystem::readWhole(const QString& path, qint64 maxBytes) {
    const QFileInfo info(path);
    if (info.isDir()) {
        return {{}, QStringLiteral("It is a folder.")};
    }
    // A pipe or a device could keep the window waiting for bytes that never come.
    if (info.exists() && !info.isFile()) {
        return {{}, QStringLiteral("It is not a regular file.")};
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
        return {{}, QStringLiteral("It is not a regular file.")};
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
                maxBytes % kMiB == 0
                    ? QStringLiteral("It is larger than %1 MiB.").arg(maxBytes / kMiB)
                    : QStringLiteral("It is larger than %1 bytes.").arg(maxBytes)};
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
            return QStringLiteral("The folder could not be created.");
        }
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                        QFileDevice::WriteUser | QFileDevice::ExeUser);
        info.refresh();
    }
    if (info.isSymLink() || !info.isDir()) {
        return QStringLiteral("It is not a plain folder.");
    }
    if (info.ownerId() != QFileInfo(QDir::homePath()).ownerId()) {
        return QStringLiteral("The folder belongs to another user.");
    }
    if (info.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther)) {
        return QStringLiteral("Other users may write in the folder.");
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
