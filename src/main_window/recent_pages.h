// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// File > Open Recent: the pages last opened, newest first, as the desktop's list of recently used
// files holds them for this program. The items are made afresh each time the menu opens, so that
// what other programs did to the list meanwhile shows. An item whose file is gone says so in the
// status line and leaves the list.

#include <QObject>
#include <QString>

class QMenu;

namespace tintory {

class FrmMain;
class RecentPlaces;

class RecentPagesMenu : public QObject {
    Q_OBJECT
public:
    // The items go into the menu; places may be none (nothing is remembered).
    RecentPagesMenu(QMenu& menu, RecentPlaces* places, FrmMain& window);

    // As many pages as the menu lists.
    static constexpr int kMostPages = 10;

    // Makes the items from the list as it is now.
    void refresh();

private:
    void openRecent(const QString& path);

    QMenu& menu_;
    RecentPlaces* places_;
    FrmMain& window_;
};

} // namespace tintory
