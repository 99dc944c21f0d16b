// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Fakes of the system services: they record what the window asked for and answer as told.

#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/recent_places.h"
#include "platform/registry.h"
#include "platform/services.h"

#include <QMap>

#include <cstring>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tintory::testing {

class FakeFileSystem : public FileSystem {
public:
    Failure writeWhole(const QString& path, const QByteArray& bytes) override {
        writes.push_back(path);
        if (failWrites || failingPaths.contains(path)) {
            return QStringLiteral("The disk is full.");
        }
        files[path] = bytes;
        return std::nullopt;
    }
    Reading readWhole(const QString& path, qint64 maxBytes) override {
        reads.push_back(path);
        if (!files.contains(path)) {
            return {{}, QStringLiteral("No such file.")};
        }
        if (files[path].size() > maxBytes) {
            return {{}, QStringLiteral("It is too large.")};
        }
        return {files[path], std::nullopt};
    }
    Failure removeForced(const QString& path) override {
        removals.push_back(path);
        files.remove(path);
        return std::nullopt;
    }
    Failure ensurePrivateFolder(const QString& path) override {
        folders.push_back(path);
        return folderRefusal;
    }
    QMap<QString, QByteArray> files;
    QStringList writes;
    QStringList reads;
    QStringList removals;
    QStringList folders;
    bool failWrites = false;
    QStringList failingPaths; // writes to these fail too
    Failure folderRefusal;    // the reason every preview folder is refused for, if any
};

class FakeDesktop : public Desktop {
public:
    bool openInBrowser(const QUrl& address) override {
        opened.push_back(address);
        return browserWorks;
    }
    // Only the programs named in startable start.
    bool startProgram(const QString& path, const QStringList& arguments) override {
        started.push_back(path);
        startedArguments.push_back(arguments);
        return startable.contains(path);
    }
    QList<QUrl> opened;
    QStringList started;
    QList<QStringList> startedArguments;
    bool browserWorks = true;
    QStringList startable;
};

// The first answer of a queue, taken off it; nothing once it is empty.
inline std::optional<QString> TakeFirst(std::deque<std::optional<QString>>& answers) {
    if (answers.empty() || !answers.front()) {
        if (!answers.empty()) {
            answers.pop_front();
        }
        return std::nullopt;
    }
    const QString answer = *answers.front();
    answers.pop_front();
    return answer;
}

// Answers the next dialogs from a queue: a path, or nothing for Cancel.
template <typename Dialog, typename Request> class FakeFileDialog : public Dialog {
public:
    std::optional<QString> ask(QWidget*, const Request& request) override {
        requests.push_back(request);
        return TakeFirst(answers);
    }
    std::deque<std::optional<QString>> answers;
    QList<Request> requests;
};
using FakeSaveDialog = FakeFileDialog<SaveDialog, SaveRequest>;
using FakeOpenDialog = FakeFileDialog<OpenDialog, OpenRequest>;

// Answers the colour dialog with a colour, or nothing for Cancel; records where it started.
class FakeColourDialog : public ColourDialog {
public:
    std::optional<QColor> ask(QWidget*, const QColor& initial) override {
        initials.push_back(initial);
        return answer;
    }
    std::optional<QColor> answer;
    QList<QColor> initials;
};

class FakeClipboard : public Clipboard {
public:
    void setPlainText(const QString& text) override { texts.push_back(text); }
    QString plainText() override { return texts.isEmpty() ? QString() : texts.last(); }
    QStringList texts;
};

class FakeMessageBox : public MessageBox {
public:
    void show(QWidget*, const QString& text) override { shown.push_back(text); }
    QStringList shown;
};

// Keys by name, each with values of a type and raw bytes; counts what is opened and closed.
class FakeRegistry : public Registry {
public:
    struct Value {
        unsigned long type;
        std::string bytes; // as stored, terminating NUL included where there is one
    };
    long openKey(RegistryKey root, const std::string& subKey, unsigned long, unsigned long access,
                 RegistryKey* opened) override {
        accessMasks.push_back(access);
        if (root != kHkeyLocalMachine || !keys.count(subKey)) {
            return kRegistryNotFound;
        }
        *opened = nextHandle++;
        openKeys[*opened] = subKey;
        return kRegistrySuccess;
    }
    long queryValue(RegistryKey key, const std::string& valueName, unsigned long* type, char* data,
                    unsigned long* size) override {
        queried.push_back(openKeys.at(key) + "|" + valueName);
        const auto& values = keys.at(openKeys.at(key));
        const auto found = values.find(valueName);
        if (found == values.end()) {
            return kRegistryNotFound;
        }
        const Value& value = found->second;
        *type = value.type;
        if (value.bytes.size() > *size) {
            *size = static_cast<unsigned long>(value.bytes.size());
            return kRegistryMoreData;
        }
        std::memcpy(data, value.bytes.data(), value.bytes.size());
        *size = static_cast<unsigned long>(value.bytes.size());
        return kRegistrySuccess;
    }
    long closeKey(RegistryKey key) override {
        closed.insert(key);
        openKeys.erase(key);
        return kRegistrySuccess;
    }
    std::map<std::string, std::map<std::string, Value>> keys;
    std::map<RegistryKey, std::string> openKeys; // opened and not yet closed
    std::set<RegistryKey> closed;
    std::vector<std::string> queried;
    std::vector<unsigned long> accessMasks;
    RegistryKey nextHandle = 100;
};

// The recently used pages and the folder, kept in memory; records what was forgotten.
class FakeRecentPlaces : public RecentPlaces {
public:
    QStringList pages() override { return list; }
    void pageOpened(const QString& path) override {
        list.removeAll(path);
        list.prepend(path);
    }
    void forgetPage(const QString& path) override {
        forgotten.push_back(path);
        list.removeAll(path);
    }
    QString lastFolder() override { return folder; }
    void setLastFolder(const QString& path) override { folder = path; }
    QStringList list; // newest first
    QStringList forgotten;
    QString folder;
};

struct FakeServices {
    FakeFileSystem files;
    FakeDesktop desktop;
    FakeSaveDialog dialog;
    FakeOpenDialog openDialog;
    FakeColourDialog colourDialog;
    FakeClipboard clipboard;
    FakeMessageBox messages;
    FakeRegistry registry;
    FakeRecentPlaces recent;
    Services services() {
        Services chosen{fileSystemInUse != nullptr ? fileSystemInUse : &files,
                        &desktop,
                        &dialog,
                        &openDialog,
                        &colourDialog,
                        &clipboard,
                        &messages,
                        &registry,
                        previewFolder,
                        homePage,
                        lifetimeMs,
                        screenPicker};
        chosen.recentPlaces = &recent;
        chosen.guidePage = guidePage;
        chosen.readingMomentMs = readingMomentMs;
        return chosen;
    }
    FileSystem* fileSystemInUse = nullptr; // another file system than the fake, if set
    QString previewFolder = QStringLiteral("/home/user/Documents/Tintory");
    QString homePage = QStringLiteral("https://tintory.example/");
    QString guidePage = QStringLiteral("file:///usr/share/tintory/guide/index.html");
    int lifetimeMs = 5000;
    // Open waits this long for a reading before it shows progress: long, so that a test's Open
    // ends before the next step however slow the build (a sanitizer's); the progress tests set
    // the program's own moment.
    int readingMomentMs = 600'000;
    ScreenPicker* screenPicker = nullptr; // none: the window offers no pick from the screen
};

} // namespace tintory::testing
