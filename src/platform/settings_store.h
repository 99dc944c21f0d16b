// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The per-user settings store: string values under an application, a section and a key.
// On Linux this is an INI file under the user's configuration folder, read and written only as a
// regular file of a sane size that holds settings: anything else there (a pipe, a device, a
// page) is left alone and the reason says why. On Windows it is the registry branch of the
// current user, through QSettings' native format.

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace tintory {

// Writes the values under the section and pushes them to the store at once, keeping every other
// value. Returns the reason, naming the file, when the store could not be written (a folder that
// may not be written, a full disk, a file that is not a settings file, ...).
std::optional<QString> SaveSettings(const QString& application, const QString& section,
                                    const std::vector<std::pair<QString, QString>>& values);

// Reads a value back; the program itself never does, the tests and tools do.
QString GetSetting(const QString& application, const QString& section, const QString& key);

} // namespace tintory
