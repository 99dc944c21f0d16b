// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/placement.h"

#include "platform/app_texts.h"
#include "platform/settings_store.h"
#include "widgets/centring.h"
#include "widgets/twips.h"

#include <QDebug>
#include <QLocale>
#include <QWidget>

#include <charconv>
#include <string>

namespace tintory {

QString SingleText(float value, QChar decimalSeparator) {
    // The shortest digits that read back as the same single-precision number.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
    if (text == QLatin1String("-0")) {
        text = QStringLiteral("0");
    }
    text.replace(QLatin1Char('.'), decimalSeparator);
    return text;
}

void SavePlacement(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QString application = AppTitle();
    const QString section = QStringLiteral("Settings");
    const QChar separator = QLocale::system().decimalPoint().front();
    const auto twips = [&](int pixels) {
        return SingleText(static_cast<float>(pixels * kTwipsPerPixel), separator);
    };
    std::vector<std::pair<QString, QString>> values{
        {QStringLiteral("MainLeft"), twips(outer.left())},
        {QStringLiteral("MainTop"), twips(outer.top())},
        {QStringLiteral("MainWidth"), twips(outer.width())},
        {QStringLiteral("MainHeight"), twips(outer.height())}};
    // A compositor that places the window never tells where: its place is not known, only its
    // size.
    if (CompositorPlacesWindows()) {
        values.erase(values.begin(), values.begin() + 2);
    }
    const std::optional<QString> failure = SaveSettings(application, section, values);
    // The window closes anyway; nothing of the user's work is lost, only its place on screen.
    if (failure) {
        qWarning().noquote() << "The window's place was not saved:" << *failure;
    }
}

} // namespace tintory
