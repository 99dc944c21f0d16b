// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Files as the commands need them: a whole file written all or nothing, a small file read whole, a
// file removed even when read-only, and a folder that only the user can write. Failures come back
// as a reason in plain words; nothing here shows a message.

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

class QIODevice;

namespace tintory {

using Failure = std::optional<QString>; // empty on success, else the reason

struct Reading {
    QByteArray bytes;
    Failure failure;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // Replaces the file's whole content, or leaves an existing file exactly as it was; only a
    // regular file is written (WriteUserFile in platform/user_file.h, without a backup).
    virtual Failure writeWhole(const QString& path, const QByteArray& bytes) = 0;
    // The same, keeping what an existing file held before as its backup, NAME~ beside it (for
    // the commands that rewrite a user's own file). The system's does it all or nothing; this
    // default, for stand-ins, does it with writeWhole and readWhole.
    virtual Failure writeKeepingBackup(const QString& path, const QByteArray& bytes);
    // The file's whole content, or the reason it cannot be had: a folder, a pipe or device, a
    // file of the kernel's (under /proc, /sys or /dev, also through a link), or a file of more
    // than maxBytes (of which no more than one byte past maxBytes is read).
    virtual Reading readWhole(const QString& path, qint64 maxBytes) = 0;
    // Removes the file, read-only or not; a file that is gone already is no failure.
    virtual Failure removeForced(const QString& path) = 0;
    // Creates the folder for the user alone when it is missing, and refuses one that others
    // may write or that is not a plain folder of the user's.
    virtual Failure ensurePrivateFolder(const QString& path) = 0;
};

class SystemFileSystem : public FileSystem {
public:
    Failure writeWhole(const QString& path, const QByteArray& bytes) override;
    Failure writeKeepingBackup(const QString& path, const QByteArray& bytes) override;
    Reading readWhole(const QString& path, qint64 maxBytes) override;
    Failure removeForced(const QString& path) override;
    Failure ensurePrivateFolder(const QString& path) override;

protected:
    // One write of the loop that fills the temporary file; a seam for tests of a failing disk.
    virtual qint64 writeChunk(QIODevice& file, const char* data, qint64 size);
};

// Whether the path names an ordinary file: not a folder, not hidden.
bool IsOrdinaryFile(const std::string& path);

// Text in the system's 8-bit encoding (the locale's, on Linux), without a byte-order mark.
QByteArray EncodeForSystem(const std::string& utf8);

} // namespace tintory
