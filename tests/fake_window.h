// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The real main window, shown, with fakes for everything it asks of the system.

#include "fakes.h"
#include "window_fixture.h"

#include <QAction>

#include <memory>

namespace tintory::testing {

class FakeWindow {
public:
    explicit FakeWindow(int previewLifetimeMs = 5000) {
        fakes.lifetimeMs = previewLifetimeMs;
        window = std::make_unique<FrmMain>(fakes.services());
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            qFatal("the main window did not show");
        }
    }
    // Runs a menu command, as choosing it does.
    void trigger(const char* item) const {
        window->findChild<QAction*>(QString::fromLatin1(item))->trigger();
    }
    FakeServices fakes;
    std::unique_ptr<FrmMain> window;
};

} // namespace tintory::testing
