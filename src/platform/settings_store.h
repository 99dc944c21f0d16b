// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The per-user settings store: string values under an application, a section and a key.
// On Linux this is an INI file under the user's configuration folder; on Windows the registry
// branch of the current user. Both come from QSettings' native format.

#include <QString>

namespace tintory {

void SaveSetting(const QString& application, const QString& section, const QString& key,
                 const QString& value);

// Reads a value back; the program itself never does, the tests and tools do.
QString GetSetting(const QString& application, const QString& section, const QString& key);

} // namespace tintory
