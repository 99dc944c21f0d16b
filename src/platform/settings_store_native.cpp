// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store where it is no file of the program's: the registry on Windows, the
// system's own preferences elsewhere, through QSettings' native format.
#include "platform/settings_store.h"

#include <QCoreApplication>
#include <QSettings>

namespace tintory {
namespace {

// The texts of this file in the user's language: Texts::tr().
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(tintory::SettingsStore)
};

} // namespace

std::optional<QString> SaveSettings(const QString& application, const QString& section,
                                    const std::vector<std::pair<QString, QString>>& values) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, application, application);
    settings.beginGroup(section);
    for (const auto& [key, value] : values) {
        settings.setValue(key, value);
    }
    settings.endGroup();
    settings.sync();
    switch (settings.status()) {
    case QSettings::NoError:
        return std::nullopt;
    case QSettings::AccessError:
        return Texts::tr("%1 could not be written.").arg(settings.fileName());
    case QSettings::FormatError:
        return Texts::tr("%1 is not a settings file.").arg(settings.fileName());
    }
    return Texts::tr("%1 could not be written.").arg(settings.fileName());
}

QString GetSetting(const QString& application, const QString& section, const QString& key) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, application, application);
    return settings.value(section + QLatin1Char('/') + key).toString();
}

} // namespace tintory
