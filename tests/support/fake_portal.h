// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A desktop portal's Screenshot interface as a test needs it, on a session bus of the test's own
// (a dbus-daemon with nothing on it but what the test puts there): PickColor answers as told,
// with a colour, a cancel, an error, a malformed Response or nothing at all.
// A test that includes it also includes "moc_fake_portal.cpp".

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <deque>
#include <memory>
#include <vector>

namespace tintory::testing {

// What the fake portal does with a PickColor call.
enum class Portal {
    Colour,       // replies with the request's handle, then the Response with the colour
    Cancel,       // Response 1: the user cancelled
    OtherEnd,     // Response 2: the pick ended another way
    Refuse,       // an error reply to the call
    NoColour,     // Response 0 with results that hold no "color"
    ColourAsText, // "color" as a string
    Silent,       // never replies to the call
    NoResponse,   // replies with the handle and never sends the Response
};

// The program's side of a request: the portal is asked to Close it when the pick is dropped.
class FakeRequest : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")
public:
    explicit FakeRequest(QStringList& closed, QString path)
        : closed_(closed), path_(std::move(path)) {}
public slots:
    void Close() { closed_ << path_; }

private:
    QStringList& closed_;
    QString path_;
};

class FakeScreenshotPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
    Q_PROPERTY(uint version READ version)
public:
    explicit FakeScreenshotPortal(QDBusConnection bus) : bus_(std::move(bus)) {}
    uint version() const { return versionNumber; }

    // Sends the Response of a request, as the portal does once the user has picked.
    void respond(const QString& handle, uint code, const QVariantMap& results) {
        QDBusMessage response = QDBusMessage::createSignal(
            handle, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        response << code << results;
        bus_.send(response);
    }
    // "color" as the portal gives it: three doubles from 0 to 1.
    static QVariant Colour(const QList<double>& channels) {
        QDBusArgument triple;
        triple.beginStructure();
        for (const double channel : channels) {
            triple << channel;
        }
        triple.endStructure();
        return QVariant::fromValue(triple);
    }

    uint versionNumber = 2;
    std::deque<Portal> answers; // one for each call
    QList<double> colour;       // what Colour sends
    QStringList parents;        // the parent window named by each call
    QStringList handles;        // the handle of each call
    QStringList closed;         // the handles the program asked to close
    std::vector<std::unique_ptr<FakeRequest>> requests;

public slots:
    // XDG desktop portal, Screenshot.PickColor(s parent_window, a{sv} options) -> o handle.
    QDBusObjectPath PickColor(const QString& parentWindow, const QVariantMap& options,
                              const QDBusMessage& message) {
        parents << parentWindow;
        const Portal answer = answers.empty() ? Portal::Silent : answers.front();
        if (!answers.empty()) {
            answers.pop_front();
        }
        const QString sender = message.service().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString handle = QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender +
                               QLatin1Char('/') +
                               options.value(QStringLiteral("handle_token")).toString();
        handles << handle;
        message.setDelayedReply(true);
        if (answer == Portal::Silent) {
            return {};
        }
        if (answer == Portal::Refuse) {
            bus_.send(
                message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotAllowed"),
                                         QStringLiteral("Screen reading is not allowed")));
            return {};
        }
        requests.push_back(std::make_unique<FakeRequest>(closed, handle));
        bus_.registerObject(handle, requests.back().get(), QDBusConnection::ExportAllSlots);
        bus_.send(message.createReply(QVariant::fromValue(QDBusObjectPath(handle))));
        switch (answer) {
        case Portal::Colour:
            respond(handle, 0, {{QStringLiteral("color"), Colour(colour)}});
            break;
        case Portal::Cancel:
            respond(handle, 1, {});
            break;
        case Portal::OtherEnd:
            respond(handle, 2, {});
            break;
        case Portal::NoColour:
            respond(handle, 0, {{QStringLiteral("colour"), Colour(colour)}});
            break;
        case Portal::ColourAsText:
            respond(handle, 0, {{QStringLiteral("color"), QStringLiteral("#0c2238")}});
            break;
        default:
            break;
        }
        return {};
    }

private:
    QDBusConnection bus_;
};

// A session bus of the test's own: nothing on it but what the test puts there.
class PrivateBus {
public:
    bool start() {
        QFile config(folder_.filePath(QStringLiteral("bus.conf")));
        if (!config.open(QIODevice::WriteOnly)) {
            return false;
        }
        config.write(QStringLiteral("<busconfig>\n"
                                    "  <type>session</type>\n"
                                    "  <listen>unix:dir=%1</listen>\n"
                                    "  <auth>EXTERNAL</auth>\n"
                                    "  <policy context=\"default\">\n"
                                    "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                                    "    <allow eavesdrop=\"true\"/>\n"
                                    "    <allow own=\"*\"/>\n"
                                    "  </policy>\n"
                                    "</busconfig>\n")
                         .arg(folder_.path())
                         .toUtf8());
        config.close();
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--config-file=") + config.fileName(),
                       QStringLiteral("--print-address"), QStringLiteral("--nofork")});
        while (!daemon_.canReadLine() && daemon_.waitForReadyRead(20000)) {
        }
        address = QString::fromUtf8(daemon_.readLine()).trimmed();
        return !address.isEmpty();
    }
    ~PrivateBus() {
        daemon_.terminate();
        daemon_.waitForFinished(5000);
    }
    QString address;

private:
    QTemporaryDir folder_;
    QProcess daemon_;
};

} // namespace tintory::testing

Q_DECLARE_METATYPE(tintory::testing::Portal)
