// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a user's file where there are no POSIX calls: through Qt's save file, which writes a
// new file beside the target and renames it over the target when complete.

#include "platform/user_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tintory {
namespace {

// The texts of this file in the user's language: Texts::tr().
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(tintory::UserFile)
};

} // namespace

QString BackupPathOf(const QString& path) {
    return path + QLatin1Char('~');
}

Failure WriteUserFile(const QString& path, const QByteArray& bytes,
                      const UserFileOptions& options) {
    if (path.isEmpty()) {
        return Texts::tr("No file name was given.");
    }
    const QFileInfo info(path);
    const QString target = info.isSymLink() ? info.symLinkTarget() : path;
    const QFileInfo resolved(target);
    if (resolved.exists() && !resolved.isFile()) {
        return Texts::tr("%1 is not a regular file; it was left as it was.").arg(path);
    }
    if (resolved.exists() && !resolved.isWritable()) {
        return Texts::tr("%1 may not be written.").arg(target);
    }
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        return Texts::tr("%1 could not be written: %2.").arg(target, file.errorString());
    }
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 size = bytes.size() - written;
        const char* data = bytes.constData() + written;
        const qint64 done =
            options.writeChunk ? options.writeChunk(file, data, size) : file.write(data, size);
        if (done <= 0) {
            file.cancelWriting();
            return Texts::tr("%1 could not be written.").arg(target);
        }
        written += done;
    }
    if (!file.flush()) {
        file.cancelWriting();
        return Texts::tr("%1 could not be written: %2.").arg(target, file.errorString());
    }
    if (options.keepBackup && resolved.exists()) {
        const QString backup = BackupPathOf(target);
        QFile::remove(backup);
        if (!QFile::copy(target, backup)) {
            file.cancelWriting();
            return Texts::tr("The backup %1 could not be made, so %2 was not written.")
                .arg(backup, target);
        }
    }
    if (!file.commit()) {
        return Texts::tr("%1 could not be written: %2.").arg(target, file.errorString());
    }
    return std::nullopt;
}

} // namespace tintory
