// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QString>
#include <QTranslator>

namespace tintory {
namespace {

// The program's translations are built into it (tintory_de.qm, ...); Qt's come with Qt.
const char* const kOwnFolder = ":/i18n";

QPointer<QTranslator>& Installed(int which) {
    static QPointer<QTranslator> installed[2];
    return installed[which];
}

void Install(int which, const QLocale& locale, const QString& name, const QString& folder) {
    QPointer<QTranslator>& slot = Installed(which);
    if (slot != nullptr) {
        QCoreApplication::removeTranslator(slot);
        delete slot;
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    // Tried in the order of the user's languages, "de_AT" before "de".
    if (translator->load(locale, name, QStringLiteral("_"), folder)) {
        QCoreApplication::installTranslator(translator);
        slot = translator;
    } else {
        delete translator;
    }
}

} // namespace

void InstallTranslations(const QLocale& locale) {
    Install(0, locale, QStringLiteral("qtbase"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Install(1, locale, QStringLiteral("tintory"), QString::fromLatin1(kOwnFolder));
}

} // namespace tintory
