// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphical_session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QtGlobal>

#include <netdb.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace tintory {
namespace {

// The texts of this file in the user's language: Texts::tr().
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(tintory::CommandLine)
};

// Connects to a local socket by path, or in the abstract namespace when abstract.
bool LocalSocketAnswers(const QByteArray& path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const qsizetype offset = abstract ? 1 : 0;
    if (path.size() + offset >= static_cast<qsizetype>(sizeof address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path + offset, path.constData(), static_cast<std::size_t>(path.size()));
    const socklen_t length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        return false;
    }
    const bool answered =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    ::close(socket);
    return answered;
}

bool TcpAnswers(const QByteArray& host, int port) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.constData(), QByteArray::number(port).constData(), &hints, &found) !=
        0) {
        return false;
    }
    bool answered = false;
    for (const addrinfo* each = found; each != nullptr && !answered; each = each->ai_next) {
        const int socket =
            ::socket(each->ai_family, each->ai_socktype | SOCK_CLOEXEC, each->ai_protocol);
        if (socket >= 0) {
            answered = ::connect(socket, each->ai_addr, each->ai_addrlen) == 0;
            ::close(socket);
        }
    }
    ::freeaddrinfo(found);
    return answered;
}

// An X display "[host]:number[.screen]" as the X library finds its server: a local socket for no
// host (or "unix"), else TCP port 6000 + number. A form it does not know is given the benefit of
// the doubt.
bool XDisplayAnswers(const QString& display) {
    static const QRegularExpression form(QStringLiteral(R"(^([^:]*):(\d+)(\.\d+)?$)"));
    const QRegularExpressionMatch match = form.match(display);
    if (!match.hasMatch()) {
        return true;
    }
    const QString host = match.captured(1);
    const int number = match.captured(2).toInt();
    if (host.isEmpty() || host == QLatin1String("unix")) {
        const QByteArray socket = "/tmp/.X11-unix/X" + QByteArray::number(number);
        return LocalSocketAnswers(socket, true) || LocalSocketAnswers(socket, false);
    }
    return TcpAnswers(host.toLocal8Bit(), 6000 + number);
}

// A Wayland display: a socket name in the runtime folder, or a path of its own.
bool WaylandDisplayAnswers(const QString& display) {
    const QString path = QDir::isAbsolutePath(display)
                             ? display
                             : QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(display);
    return LocalSocketAnswers(QFile::encodeName(path), false);
}

} // namespace

bool HasGraphicalSession() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

std::optional<QString> UnreachableDisplay() {
    // Only the platforms that draw on a display server are asked after. A platform chosen
    // ("xcb", "wayland;xcb") is tried alone, in its order; without a choice the toolkit takes
    // whichever display is named.
    const QStringList chosen =
        qEnvironmentVariable("QT_QPA_PLATFORM").split(u';', Qt::SkipEmptyParts);
    bool tryX = chosen.isEmpty();
    bool tryWayland = chosen.isEmpty();
    for (const QString& platform : chosen) {
        if (platform.startsWith(QLatin1String("xcb"))) {
            tryX = true;
        } else if (platform.startsWith(QLatin1String("wayland"))) {
            tryWayland = true;
        } else if (!tryX && !tryWayland) {
            return std::nullopt; // offscreen and the like, tried first
        }
    }
    const QString x = qEnvironmentVariable("DISPLAY");
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    QStringList refused;
    if (tryWayland && !wayland.isEmpty()) {
        if (WaylandDisplayAnswers(wayland)) {
            return std::nullopt;
        }
        refused << Texts::tr("Wayland display '%1'").arg(wayland);
    }
    if (tryX) {
        if (!x.isEmpty() && XDisplayAnswers(x)) {
            return std::nullopt;
        }
        // Chosen, the X platform needs a display named; not chosen, one not named is not tried.
        if (!x.isEmpty()) {
            refused << Texts::tr("X display '%1'").arg(x);
        } else if (!chosen.isEmpty()) {
            refused << Texts::tr("an X display: DISPLAY is not set");
        }
    }
    if (refused.isEmpty()) {
        return std::nullopt;
    }
    return Texts::tr("cannot connect to %1").arg(refused.join(Texts::tr(" or ")));
}

} // namespace tintory
