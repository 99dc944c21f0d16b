// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system_info_tool.h"

#include <array>

namespace tintory {
namespace {

// One desktop's tool; arguments holds at most one argument, and a nullptr entry adds none.
struct DesktopTool {
    const char* desktop; // as XDG_CURRENT_DESKTOP names it
    const char* program;
    std::array<const char*, 1> arguments; // nullptr: none
};

// GNOME's page is "info-overview" up to GNOME 43 (Debian 12).
constexpr std::array kDesktopTools{
    DesktopTool{"KDE", "kinfocenter", {nullptr}},
    DesktopTool{"GNOME", "gnome-control-center", {"info-overview"}},
    DesktopTool{"X-Cinnamon", "cinnamon-settings", {"info"}},
    DesktopTool{"XFCE", "xfce4-about", {nullptr}},
    DesktopTool{"MATE", "mate-system-monitor", {nullptr}},
};

} // namespace

// Desktops are tried in list order, skipping empty names. For each, the table rows whose name
// matches it ignoring case are tried, and the first whose program is installed wins. E.g.
// "ubuntu:GNOME": "ubuntu" matches no row; "GNOME" gives gnome-control-center with
// "info-overview".
std::optional<ProgramCall>
DesktopSystemInfoTool(const QString& currentDesktop,
                      const std::function<QString(const QString&)>& findProgram) {
    for (const QString& desktop : currentDesktop.split(u':', Qt::SkipEmptyParts)) {
        for (const DesktopTool& tool : kDesktopTools) {
            if (desktop.compare(QLatin1String(tool.desktop), Qt::CaseInsensitive) != 0) {
                continue;
            }
            const QString path = findProgram(QString::fromLatin1(tool.program));
            // The desktop is known but its tool is not installed: the search goes on with the next
            // row, then the next desktop.
            if (path.isEmpty()) {
                continue;
            }
            ProgramCall call{path, {}};
            for (const char* argument : tool.arguments) {
                if (argument != nullptr) {
                    call.arguments << QString::fromLatin1(argument);
                }
            }
            return call;
        }
    }
    // An empty list, or no installed tool for any desktop.
    return std::nullopt;
}

} // namespace tintory
