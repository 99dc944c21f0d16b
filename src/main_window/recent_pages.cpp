// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/recent_pages.h"

#include "main_window/frm_main.h"
#include "platform/recent_places.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace tintory {

// The RecentPagesMenu takes the submenu as its QObject parent, so it is deleted with the menu.
void FrmMain::createOpenRecentItems(QMenu* submenu) {
    recentPages_ = new RecentPagesMenu(*submenu, services_.recentPlaces, *this);
}

RecentPagesMenu::RecentPagesMenu(QMenu& menu, RecentPlaces* places, FrmMain& window)
    : QObject(&menu), menu_(menu), places_(places), window_(window) {
    menu_.setToolTipsVisible(true);
    // Rebuilding on each aboutToShow picks up what other programs changed in the list; the first
    // refresh fills the menu before it is ever shown.
    connect(&menu_, &QMenu::aboutToShow, this, &RecentPagesMenu::refresh);
    refresh();
}

void RecentPagesMenu::refresh() {
    menu_.clear();
    const QStringList pages = places_ != nullptr ? places_->pages() : QStringList();
    // No more than kMostPages items: with 12 pages remembered, only the first 10 appear.
    for (int i = 0; i < std::min<qsizetype>(pages.size(), kMostPages); ++i) {
        const QString& path = pages[i];
        // "&1 page.htm", numbered for the keyboard as the desktop's programs number theirs; the
        // whole path in the tooltip tells pages of the same name apart.
        QString name = QFileInfo(path).fileName();
        // Doubling '&' makes a name such as "a&b.htm" show its ampersand instead of making "b" the
        // keyboard key.
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* action = menu_.addAction(
            i < 9 ? QStringLiteral("&%1 %2").arg(QString::number(i + 1), name) : name);
        action->setObjectName(QStringLiteral("mnuFileOpenRecent%1").arg(i + 1));
        action->setToolTip(QDir::toNativeSeparators(path));
        connect(action, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
    // The menu is empty when places_ is null or the list holds no pages.
    if (menu_.isEmpty()) {
        QAction* none =
            menu_.addAction(QCoreApplication::translate("tintory::FrmMain", "No Recent Pages"));
        none->setObjectName(QStringLiteral("mnuFileOpenRecentNone"));
        none->setEnabled(false);
    }
}

void RecentPagesMenu::openRecent(const QString& path) {
    if (!QFileInfo::exists(path)) {
        window_.ShowStatus(
            QCoreApplication::translate("tintory::FrmMain",
                                        "%1 is no longer there; it has left the Open Recent list.")
                .arg(QDir::toNativeSeparators(path)));
        // With places_ null there is nothing to forget, so the item stays in the list.
        if (places_ != nullptr) {
            places_->forgetPage(path);
        }
        refresh();
        return;
    }
    window_.openPage(path);
}

} // namespace tintory
