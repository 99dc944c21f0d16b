// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The per-user settings store: string values under an application, a section and a key.
// On Linux this is an INI file under the user's configuration folder; on Windows the registry
// branch of the current user. Both come from QSettings' native format.

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace tintory {

// Writes the values under the section and pushes them to the store at once. Returns the reason
// when the store could not be written (a folder that may not be written, a full disk, ...).
std::optional<QString> SaveSettings(const QString& application, const QString& section,
                                    const std::vector<std::pair<QString, QString>>& values);

// Reads a value back; the program itself never does, the tests and tools do.
QString GetSetting(const QString& application, const QString& section, const QString& key);

} // namespace tintory
