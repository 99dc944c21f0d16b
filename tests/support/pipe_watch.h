// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A named pipe in a folder of the test's own that tells whether anything opened it for reading:
// the bait for a text shown as rich text, whose <img src=...> makes Qt open the file it names.
// A watcher thread tries to open the pipe for writing without waiting, which works only while a
// reader has it open; it then closes it at once, so the reader sees an empty file and goes on
// rather than waiting for ever.

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tintory::testing {

class PipeWatch {
public:
    // The folder's name is short, so that the pipe's whole name fits in short texts too.
    explicit PipeWatch(const QString& name = QStringLiteral("p")) {
        path_ = folder_.filePath(name);
        made_ = ::mkfifo(QFile::encodeName(path_).constData(), 0600) == 0;
        watcher_ = std::thread([this] {
            const QByteArray name = QFile::encodeName(path_);
            while (!stop_) {
                const int descriptor = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (descriptor >= 0) {
                    opened_ = true;
                    ::close(descriptor);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    }
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;
    ~PipeWatch() {
        stop_ = true;
        watcher_.join();
    }

    bool made() const { return made_; }
    const QString& path() const { return path_; }
    const QTemporaryDir& folder() const { return folder_; }
    // Whether anything opened the pipe to read it so far.
    bool opened() const { return opened_; }

private:
    QTemporaryDir folder_{QStringLiteral("/tmp/p")};
    QString path_;
    bool made_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<bool> opened_{false};
    std::thread watcher_;
};

} // namespace tintory::testing
