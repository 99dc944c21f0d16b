// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The places a user comes back to: the pages opened last, kept in the desktop's own list of
// recently used files (the freedesktop.org XBEL file that the file managers and the open dialogs
// of every toolkit read and write), and the folder last used for Open and Save.
//
// The list is shared with other programs, so it is edited where it stands: the entry of one page
// is written anew, every other byte of the file stays as it was, and the whole file is replaced
// at once (written beside it and renamed over it). A file that cannot be read as XBEL is never
// written.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace tintory {

class FileSystem;

class RecentPlaces {
public:
    virtual ~RecentPlaces() = default;
    // The pages this program opened, newest first.
    virtual QStringList pages() = 0;
    // Puts the page at the top of the list.
    virtual void pageOpened(const QString& path) = 0;
    // Takes the page off this program's list (it is gone).
    virtual void forgetPage(const QString& path) = 0;
    // The folder Open and Save last used; empty when none was.
    virtual QString lastFolder() = 0;
    virtual void setLastFolder(const QString& folder) = 0;
};

// Who writes an entry: the name other programs show, and the command line that opens a file.
struct RecentApplication {
    QString name; // "Tintory"
    QString exec; // "'tintory %u'"
};

// The pure edits of an XBEL text, for the class below and for tests.
namespace xbel {

// The local files whose entries name the application, newest first by its own time of use.
QStringList PagesOf(const QString& text, const QString& application);

// The text with the page's entry made or brought up to date for the application at `now`; an
// empty text makes a new file. Nothing when the text is not XBEL.
std::optional<QString> WithPageOpened(const QString& text, const QString& path,
                                      const QString& mimeType, const RecentApplication& application,
                                      const QDateTime& now);

// The text without the application in the page's entry, and without the entry when no program
// is left in it. Nothing when the text is not XBEL or does not hold the page for the application.
std::optional<QString> WithoutPage(const QString& text, const QString& path,
                                   const QString& application);

} // namespace xbel

// The user's own list (recently-used.xbel in the user's data folder) and the folder in the
// program's settings.
class DesktopRecentPlaces : public RecentPlaces {
public:
    DesktopRecentPlaces(FileSystem& files, RecentApplication application);
    QStringList pages() override;
    void pageOpened(const QString& path) override;
    void forgetPage(const QString& path) override;
    QString lastFolder() override;
    void setLastFolder(const QString& folder) override;

    // Where the list is: $XDG_DATA_HOME/recently-used.xbel.
    static QString listPath();

private:
    // The list's text, empty when there is none yet; nothing when it cannot be read.
    std::optional<QString> readList();
    void writeList(const std::optional<QString>& text);

    FileSystem& files_;
    RecentApplication application_;
};

} // namespace tintory
