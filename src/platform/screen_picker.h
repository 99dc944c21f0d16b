// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Picking a colour from anywhere on the screen, behind a small interface so that a window's
// command can be tested with a fake.
//
// The desktop's own picker is asked through the XDG desktop portal (the Screenshot interface's
// PickColor, over the session bus) wherever it answers, on Wayland and X11 alike: on Wayland a
// program may not read the screen itself. Where no portal answers, on X11, the program makes a
// pick of its own: a grab of the screen shown full-screen with a magnifier under the pointer
// (screen_grab_overlay.h). Elsewhere no pick can be made, and the picker says why.
//
// Everything is asynchronous: the window never waits for the desktop.

#include <QColor>
#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace tintory {

class PickRequest;

struct ScreenPick {
    enum class Outcome { Picked, Cancelled, Failed };
    Outcome outcome = Outcome::Failed;
    QColor colour; // the colour picked
    QString why;   // when failed: the reason, to be read after "could not be picked: "
};

class ScreenPicker {
public:
    virtual ~ScreenPicker() = default;
    // Nothing when a pick can be made here, else the reason why not, for the user.
    using Availability = std::optional<QString>;
    // Finds out whether a pick can be made, and answers once, later or at once; not at all once
    // the context is gone.
    virtual void checkAvailable(QObject* context,
                                std::function<void(const Availability&)> answer) = 0;
    // Starts a pick for the window and answers once with its outcome; not at all once the window
    // is gone. A pick started while an earlier one still waits replaces it, which then never
    // answers.
    virtual void pick(QWidget* window, std::function<void(const ScreenPick&)> done) = 0;
};

// The desktop's picker through the portal on the given bus, and on X11 the grab of our own
// where the portal does not answer. answerTimeoutMs bounds each wait for the portal's replies to
// a call; the pick itself, which waits for the user, has no bound.
class DesktopScreenPicker : public ScreenPicker {
public:
    explicit DesktopScreenPicker(QDBusConnection bus, int answerTimeoutMs = 10000);
    ~DesktopScreenPicker() override;
    void checkAvailable(QObject* context, std::function<void(const Availability&)> answer) override;
    void pick(QWidget* window, std::function<void(const ScreenPick&)> done) override;

private:
    // Asks for the portal's Screenshot version and answers whether it has PickColor.
    void askPortal(QObject* context, std::function<void(bool answers)> answer);
    void pickThroughPortal(PickRequest* request);
    void pickOnScreen(PickRequest* request);
    void finish(PickRequest* request, const ScreenPick& pick);
    void abandon(PickRequest* request);

    QDBusConnection bus_;
    int answerTimeoutMs_;
    int tokens_ = 0;
    // The pick that waits, if any.
    QPointer<PickRequest> waiting_;
};

} // namespace tintory
