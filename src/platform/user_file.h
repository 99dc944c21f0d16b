// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Writing a file of the user's: the one routine every command that writes a user's own file uses
// (Save, and any command that rewrites a page, a sheet or a palette file).
//
//   if (const Failure failure = WriteUserFile(path, bytes, {.keepBackup = true})) {
//       show(*failure); // names the file and says why, e.g. "... is a named pipe, not a
//                       // regular file; it was left as it was."
//   }
//
// What it promises:
// - Only a regular file is written. A name that is, or leads through symbolic links to, a
//   folder, a device, a named pipe or a socket is refused and the node is left as it was. A
//   symbolic link is written through to its target (the link itself stays a link); a link whose
//   target does not exist yet creates that target.
// - All or nothing: the bytes go to a new file in the same folder as the target, which is synced
//   to the disk and then renamed over the target. On any failure the old file is exactly as it
//   was and no temporary file is left.
// - The file keeps its permissions (and, where the system lets the program, its owner and
//   group). A new file gets the permissions the user's umask gives.
// - With keepBackup, the content the file had before is kept as NAME~ (as text editors name it)
//   beside the file written (a link's target), replacing an older backup, all before the new
//   content takes the name; a NAME~ that is not a regular file is refused.
// - A file that may not be written (read-only) is not replaced.
// - The reason of a failure is one or two sentences in plain words that name the file.

#include "platform/file_system.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

namespace tintory {

struct UserFileOptions {
    // Keep the previous content as NAME~ beside the file.
    bool keepBackup = false;
    // Writes one piece of the new content; empty: the plain write. A seam for tests of a disk
    // that fails or writes in pieces; returns the bytes written, 0 or less for a failure.
    std::function<qint64(QIODevice& file, const char* data, qint64 size)> writeChunk;
};

// Writes bytes as the whole new content of the file at path; empty on success, else the reason.
Failure WriteUserFile(const QString& path, const QByteArray& bytes,
                      const UserFileOptions& options = {});

// The name of the backup WriteUserFile keeps of the file at path: NAME~ in the same folder.
QString BackupPathOf(const QString& path);

} // namespace tintory
