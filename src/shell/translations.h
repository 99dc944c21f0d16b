// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's texts and Qt's own (the dialogs' buttons, the file and colour dialogs, the
// shortcuts' key names) in the user's language, where a translation into it is shipped.

#include <QLocale>

namespace tintory {

// Installs the translations for the locale into the running application, replacing any that an
// earlier call installed. In an English or C locale none is installed, so every text stays the
// program's own English.
void InstallTranslations(const QLocale& locale);

} // namespace tintory
