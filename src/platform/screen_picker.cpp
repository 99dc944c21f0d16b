// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/screen_picker.h"

#include "widgets/screen_grab_overlay.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace tintory {
namespace {

// The texts of this file in the user's language: Texts::tr().
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(tintory::ScreenPicker)
};

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
// PickColor came with version 2 of the Screenshot interface.
constexpr uint kPickColorVersion = 2;

bool OnX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The window the portal's picker belongs to, as the portal names windows: "x11:" and the X
// window's id in hex on X11; on Wayland a handle would have to be exported first, and an empty
// name is allowed.
QString ParentWindow(QWidget* window) {
    if (window == nullptr || !OnX11()) {
        return {};
    }
    return QStringLiteral("x11:") + QString::number(window->window()->winId(), 16);
}

// A channel of the portal's colour, a double from 0 to 1, or nothing where it is none.
std::optional<int> Channel(double value) {
    if (!std::isfinite(value) || value < 0.0 || value > 1.0) {
        return std::nullopt;
    }
    return static_cast<int>(std::lround(value * 255.0));
}

// XDG desktop portal, Screenshot.PickColor: the results of the Request's Response hold "color",
// three doubles (ddd) from 0 to 1 in sRGB.
std::optional<QColor> ColourOfResults(const QVariant& results) {
    if (results.metaType() != QMetaType::fromType<QDBusArgument>()) {
        return std::nullopt;
    }
    const auto map = results.value<QDBusArgument>();
    if (map.currentSignature() != QLatin1String("a{sv}")) {
        return std::nullopt;
    }
    const auto fields = qdbus_cast<QVariantMap>(map);
    const QVariant colour = fields.value(QStringLiteral("color"));
    if (colour.metaType() != QMetaType::fromType<QDBusArgument>()) {
        return std::nullopt;
    }
    const auto triple = colour.value<QDBusArgument>();
    if (triple.currentSignature() != QLatin1String("(ddd)")) {
        return std::nullopt;
    }
    double red = 0;
    double green = 0;
    double blue = 0;
    triple.beginStructure();
    triple >> red >> green >> blue;
    triple.endStructure();
    const std::optional<int> r = Channel(red);
    const std::optional<int> g = Channel(green);
    const std::optional<int> b = Channel(blue);
    if (!r || !g || !b) {
        return std::nullopt;
    }
    return QColor(*r, *g, *b);
}

ScreenPick Failed(const QString& why) {
    return {ScreenPick::Outcome::Failed, {}, why};
}

} // namespace

// One pick while it waits: for the portal's Response on the request's path, or for the overlay.
class PickRequest : public QObject {
    Q_OBJECT
public:
    PickRequest(QDBusConnection bus, QWidget* window, std::function<void(const ScreenPick&)> done)
        : window(window), done(std::move(done)), bus_(std::move(bus)) {}
    ~PickRequest() override { stopListening(); }

    // Listens for the Response on the path, and on no other.
    void listen(const QString& path) {
        stopListening();
        path_ = path;
        bus_.connect(kPortalService, path_, kRequest, QStringLiteral("Response"), this,
                     SLOT(onResponse(QDBusMessage)));
    }
    void stopListening() {
        if (!path_.isEmpty()) {
            bus_.disconnect(kPortalService, path_, kRequest, QStringLiteral("Response"), this,
                            SLOT(onResponse(QDBusMessage)));
        }
    }
    // Asks the portal to end the request, without waiting for its reply.
    void close() {
        stopListening();
        if (!path_.isEmpty()) {
            bus_.send(QDBusMessage::createMethodCall(kPortalService, path_, kRequest,
                                                     QStringLiteral("Close")));
        }
    }

    QPointer<QWidget> window;
    std::function<void(const ScreenPick&)> done;
    std::function<void(const ScreenPick&)> onAnswer; // set by the picker
    QPointer<ScreenGrabOverlay> overlay;

private slots:
    // org.freedesktop.portal.Request.Response(u response, a{sv} results): 0 the pick succeeded,
    // 1 the user cancelled it, 2 it ended another way.
    void onResponse(const QDBusMessage& message) {
        const QList<QVariant> arguments = message.arguments();
        if (arguments.size() != 2 || arguments[0].metaType() != QMetaType::fromType<uint>()) {
            onAnswer(Failed(Texts::tr("the desktop's color picker gave an answer it should "
                                      "not")));
            return;
        }
        switch (arguments[0].toUInt()) {
        case 0:
            if (const std::optional<QColor> colour = ColourOfResults(arguments[1])) {
                onAnswer({ScreenPick::Outcome::Picked, *colour, {}});
            } else {
                onAnswer(Failed(Texts::tr("the desktop's color picker answered with no "
                                          "color")));
            }
            return;
        case 1:
            onAnswer({ScreenPick::Outcome::Cancelled, {}, {}});
            return;
        default:
            onAnswer(Failed(Texts::tr("the desktop's color picker ended the pick")));
            return;
        }
    }

private:
    QDBusConnection bus_;
    QString path_;
};

DesktopScreenPicker::DesktopScreenPicker(QDBusConnection bus, int answerTimeoutMs)
    : bus_(std::move(bus)), answerTimeoutMs_(answerTimeoutMs) {}

DesktopScreenPicker::~DesktopScreenPicker() {
    // A pick that still waits ends with the picker: its overlay closes, the portal's request too.
    if (PickRequest* request = waiting_) {
        abandon(request);
        delete request;
    }
}

void DesktopScreenPicker::checkAvailable(QObject* context,
                                         std::function<void(const Availability&)> answer) {
    // The pick of our own is there on X11 whatever the portal answers.
    if (OnX11()) {
        answer(std::nullopt);
        return;
    }
    askPortal(context, [answer = std::move(answer)](bool answers) {
        if (answers) {
            answer(std::nullopt);
        } else {
            // Said as a user would: the missing portal interface means nothing to them.
            answer(Texts::tr("Off: this desktop lets no program read colors from the screen."));
        }
    });
}

void DesktopScreenPicker::askPortal(QObject* context, std::function<void(bool answers)> answer) {
    if (!bus_.isConnected()) {
        answer(false);
        return;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(
        kPortalService, kPortalPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << kScreenshot << QStringLiteral("version");
    // Parented to the context, so that no answer comes once the context is gone.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(get, answerTimeoutMs_), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [watcher, answer = std::move(answer)] {
                         watcher->deleteLater();
                         const QDBusPendingReply<QDBusVariant> reply = *watcher;
                         const QVariant version =
                             reply.isError() ? QVariant() : reply.value().variant();
                         answer(version.metaType() == QMetaType::fromType<uint>() &&
                                version.toUInt() >= kPickColorVersion);
                     });
}

void DesktopScreenPicker::pick(QWidget* window, std::function<void(const ScreenPick&)> done) {
    if (waiting_ != nullptr) {
        abandon(waiting_);
    }
    auto* request = new PickRequest(bus_, window, std::move(done));
    waiting_ = request;
    request->onAnswer = [this, request](const ScreenPick& pick) { finish(request, pick); };
    askPortal(request, [this, request](bool answers) {
        if (answers) {
            pickThroughPortal(request);
        } else if (OnX11()) {
            pickOnScreen(request);
        } else {
            finish(request, Failed(Texts::tr("this desktop offers no color picker")));
        }
    });
}

void DesktopScreenPicker::pickThroughPortal(PickRequest* request) {
    // XDG desktop portal, Request: the handle is
    // /org/freedesktop/portal/desktop/request/SENDER/TOKEN, SENDER the caller's unique name
    // without its ':' and with '_' for each '.'. Listening there before the call keeps a
    // Response that comes before the call's reply.
    const QString token = QStringLiteral("tintory%1").arg(++tokens_);
    const QString sender = bus_.baseService().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString expected =
        kPortalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
    request->listen(expected);

    QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kScreenshot,
                                                       QStringLiteral("PickColor"));
    call << ParentWindow(request->window)
         << QVariantMap{{QStringLiteral("handle_token"), QVariant(token)}};
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, answerTimeoutMs_), request);
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, request, [this, request, watcher, expected] {
            watcher->deleteLater();
            const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
            if (reply.isError()) {
                const QDBusError error = reply.error();
                finish(request, Failed(error.type() == QDBusError::NoReply ||
                                               error.type() == QDBusError::Timeout
                                           ? Texts::tr("the desktop's color picker did "
                                                       "not answer")
                                           : Texts::tr("the desktop's color picker "
                                                       "refused: %1")
                                                 .arg(error.message())));
                return;
            }
            // An older portal answers on a path of its own choosing.
            if (reply.value().path() != expected) {
                request->listen(reply.value().path());
            }
        });
}

void DesktopScreenPicker::pickOnScreen(PickRequest* request) {
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    const QPixmap grab = screen != nullptr ? screen->grabWindow(0) : QPixmap();
    if (grab.isNull()) {
        finish(request, Failed(Texts::tr("the screen could not be read")));
        return;
    }
    auto* overlay = new ScreenGrabOverlay(grab.toImage(), screen->geometry());
    request->overlay = overlay;
    QObject::connect(overlay, &ScreenGrabOverlay::picked, request,
                     [this, request](const QColor& colour) {
                         finish(request, {ScreenPick::Outcome::Picked, colour, {}});
                     });
    QObject::connect(overlay, &ScreenGrabOverlay::cancelled, request, [this, request] {
        finish(request, {ScreenPick::Outcome::Cancelled, {}, {}});
    });
    overlay->showFullScreen();
}

void DesktopScreenPicker::finish(PickRequest* request, const ScreenPick& pick) {
    if (request != waiting_) {
        return;
    }
    waiting_ = nullptr;
    request->stopListening();
    const QPointer<QWidget> window = request->window;
    const std::function<void(const ScreenPick&)> done = std::move(request->done);
    // Later: this may run inside one of the request's own slots.
    request->deleteLater();
    if (window != nullptr && done) {
        done(pick);
    }
}

void DesktopScreenPicker::abandon(PickRequest* request) {
    waiting_ = nullptr;
    request->close();
    if (request->overlay != nullptr) {
        request->overlay->disconnect(request);
        request->overlay->close();
    }
    request->deleteLater();
}

} // namespace tintory

#include "screen_picker.moc"
