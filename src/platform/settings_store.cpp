// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings_store.h"

#include <QSettings>

namespace tintory {

// Opens the per-user store in the system's native format, with application as both the
// organisation and the application name, and writes the value under section/key.
void SaveSetting(const QString& application, const QString& section, const QString& key,
                 const QString& value) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, application, application);
    settings.beginGroup(section);
    settings.setValue(key, value);
    settings.endGroup();
}

// Reads the key as "section/key" from the same native per-user store; a key never written gives an
// empty string.
QString GetSetting(const QString& application, const QString& section, const QString& key) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, application, application);
    return settings.value(section + QLatin1Char('/') + key).toString();
}

} // namespace tintory
