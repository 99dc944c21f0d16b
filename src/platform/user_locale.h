// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The user's locale as the system gives it: LANGUAGE, LC_ALL, LC_MESSAGES and LANG on Unix, the
// user's display language on Windows.

#include <QLocale>

namespace tintory {

inline QLocale UserLocale() {
    return QLocale::system();
}

} // namespace tintory
