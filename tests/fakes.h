#pragma once

// Fakes of the system services: they record what the window asked for and answer as told.

#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/services.h"

#include <QMap>

#include <deque>

namespace tintory::testing {

class FakeFileSystem : public FileSystem {
public:
    // The path is recorded before the failure check, so a failed write still shows in writes while
    // files keeps the old bytes; a returned text means failure, nullopt success.
    Failure writeWhole(const QString& path, const QByteArray& bytes) override {
        writes.push_back(path);
        if (failWrites) {
            return QStringLiteral("The disk is full.");
        }
        files[path] = bytes;
        return std::nullopt;
    }
    // Succeeds even when the path was never in files.
    Failure removeForced(const QString& path) override {
        removals.push_back(path);
        files.remove(path);
        return std::nullopt;
    }
    // Only records the path; files gains no entry for the folder.
    Failure ensurePrivateFolder(const QString& path) override {
        folders.push_back(path);
        return std::nullopt;
    }
    QMap<QString, QByteArray> files;
    QStringList writes;
    QStringList removals;
    QStringList folders;
    bool failWrites = false;
};

class FakeDesktop : public Desktop {
public:
    bool openInBrowser(const QUrl& address) override {
        opened.push_back(address);
        return browserWorks;
    }
    bool startProgram(const QString& path, const QStringList& arguments) override {
        started.push_back(path);
        startedArguments.push_back(arguments);
        return programsStart;
    }
    QList<QUrl> opened;
    QStringList started;
    // One entry per startProgram call, at the same index as its path in started.
    QList<QStringList> startedArguments;
    bool browserWorks = true;
    bool programsStart = true;
};

// Answers the next dialogs from a queue: a path, or nothing for Cancel.
class FakeSaveDialog : public SaveDialog {
public:
    // The request is recorded even when the answer is Cancel; an empty queue answers every further
    // dialog with Cancel.
    std::optional<QString> ask(QWidget*, const SaveRequest& request) override {
        requests.push_back(request);
        if (answers.empty()) {
            return std::nullopt;
        }
        std::optional<QString> answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<std::optional<QString>> answers;
    QList<SaveRequest> requests;
};

class FakeClipboard : public Clipboard {
public:
    void setPlainText(const QString& text) override { texts.push_back(text); }
    QStringList texts;
};

class FakeMessageBox : public MessageBox {
public:
    void show(QWidget*, const QString& text) override { shown.push_back(text); }
    QStringList shown;
};

struct FakeServices {
    FakeFileSystem files;
    FakeDesktop desktop;
    FakeSaveDialog dialog;
    FakeClipboard clipboard;
    FakeMessageBox messages;
    // The folder and site address are fixed, while lifetimeMs is read at each call, so it must be
    // set before the window is built.
    Services services() {
        return {&files,
                &desktop,
                &dialog,
                &clipboard,
                &messages,
                QStringLiteral("/home/user/Documents/Tintory"),
                QStringLiteral("https://tintory.example/"),
                lifetimeMs};
    }
    int lifetimeMs = 5000;
};

} // namespace tintory::testing
