// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store on Linux: the INI file where QSettings keeps an application's settings
// ($XDG_CONFIG_HOME/Tintory/Tintory.conf). QSettings itself would open that name blindly, so a
// named pipe there would keep the program waiting for ever, and it rewrites a file it could
// not read as settings. So the file is read here, as a regular file of a sane size that has the
// shape of settings only; QSettings works on a private copy, and the result goes back through
// WriteUserFile, which writes only a regular file (through a link, to its target).

#include "platform/settings_store.h"

#include "platform/file_system.h"
#include "platform/user_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>

namespace tintory {
namespace {

// The program's own settings are a few lines; a larger file is not one of its.
constexpr qint64 kMaxSettingsBytes = 64 * 1024;

QString SettingsPath(const QString& application) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + application + QLatin1Char('/') + application +
           QStringLiteral(".conf");
}

// Whether the bytes have the shape of an INI file: UTF-8 text whose lines are blank, comments,
// [sections] or key=value pairs (a value may go on over lines that end in a backslash).
// QSettings reads nearly anything without complaint, as no keys at all, and would then replace
// it with the few it writes.
bool IsSettingsText(const QByteArray& bytes) {
    if (bytes.contains('\0')) {
        return false;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    if (decoder.hasError()) {
        return false;
    }
    bool continued = false;
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        const QStringView trimmed = line.trimmed();
        const bool wasContinued = continued;
        continued = trimmed.endsWith(QLatin1Char('\\'));
        if (wasContinued || trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')) ||
            trimmed.startsWith(QLatin1Char('#'))) {
            continue;
        }
        const bool section =
            trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'));
        if (!section && !trimmed.contains(QLatin1Char('='))) {
            return false;
        }
    }
    return true;
}

struct Store {
    QString path;
    QByteArray bytes; // the file's content; empty for a file not made yet
    Failure failure;
};

Store Load(const QString& application) {
    Store store;
    store.path = SettingsPath(application);
    const QFileInfo info(store.path);
    if (!info.exists() && !info.isSymLink()) {
        return store;
    }
    SystemFileSystem files;
    Reading reading = files.readWhole(store.path, kMaxSettingsBytes);
    if (reading.failure) {
        store.failure = QStringLiteral("%1 was left alone. %2").arg(store.path, *reading.failure);
    } else if (!IsSettingsText(reading.bytes)) {
        store.failure =
            QStringLiteral("%1 is not a settings file; it was left alone.").arg(store.path);
    } else {
        store.bytes = std::move(reading.bytes);
    }
    return store;
}

// QSettings on a copy of the store's bytes in a private folder of the program's.
class Copy {
public:
    explicit Copy(const QByteArray& bytes) {
        path_ = folder_.filePath(QStringLiteral("settings.conf"));
        QFile file(path_);
        ready_ = folder_.isValid() && file.open(QIODevice::WriteOnly) &&
                 file.write(bytes) == bytes.size();
    }
    bool ready() const { return ready_; }
    const QString& path() const { return path_; }
    QByteArray bytes() const {
        QFile file(path_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir folder_;
    QString path_;
    bool ready_ = false;
};

} // namespace

std::optional<QString> SaveSettings(const QString& application, const QString& section,
                                    const std::vector<std::pair<QString, QString>>& values) {
    const Store store = Load(application);
    if (store.failure) {
        return store.failure;
    }
    const QString notWritten = QStringLiteral("%1 could not be written.").arg(store.path);
    Copy copy(store.bytes);
    if (!copy.ready()) {
        return notWritten;
    }
    {
        QSettings settings(copy.path(), QSettings::IniFormat);
        if (settings.status() == QSettings::FormatError) {
            return QStringLiteral("%1 is not a settings file; it was left alone.").arg(store.path);
        }
        settings.beginGroup(section);
        for (const auto& [key, value] : values) {
            settings.setValue(key, value);
        }
        settings.endGroup();
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            return notWritten;
        }
    }
    if (!QDir().mkpath(QFileInfo(store.path).absolutePath())) {
        return notWritten;
    }
    return WriteUserFile(store.path, copy.bytes());
}

QString GetSetting(const QString& application, const QString& section, const QString& key) {
    const Store store = Load(application);
    if (store.failure) {
        return {};
    }
    Copy copy(store.bytes);
    if (!copy.ready()) {
        return {};
    }
    const QSettings settings(copy.path(), QSettings::IniFormat);
    return settings.value(section + QLatin1Char('/') + key).toString();
}

} // namespace tintory
