// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The desktop's own tool that shows what the computer is made of, for the About box's System Info
// button: KDE's Info Center, GNOME's and Cinnamon's settings at their About page, the About
// window of Xfce, MATE's system monitor. On Windows there is none here: the registry names the
// tool (shell/sys_info.h).

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tintory {

struct ProgramCall {
    QString program; // as found, a whole path
    QStringList arguments;
    friend bool operator==(const ProgramCall&, const ProgramCall&) = default;
};

// The tool of the first desktop of XDG_CURRENT_DESKTOP's list ("ubuntu:GNOME") that has one
// installed; findProgram gives a program's path, or empty when it is not installed.
std::optional<ProgramCall>
DesktopSystemInfoTool(const QString& currentDesktop,
                      const std::function<QString(const QString&)>& findProgram);

// This system's: on the free desktops the desktop's tool, found on PATH; elsewhere none.
std::optional<ProgramCall> NativeSystemInfoTool();

} // namespace tintory
