// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/drops.h"

#include "main_window/frm_main.h"
#include "main_window/text_area.h"
#include "model/colour_text.h"

#include <QColor>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace tintory {
namespace {

// A colour text is short; a dropped document is read no further, as Paste Color does.
constexpr qsizetype kLongestColourText = 10000;

Rgb RgbOf(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return {static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
            static_cast<std::uint8_t>(rgb.blue())};
}

} // namespace

std::optional<DroppedThing> ReadDrop(const QMimeData& data, bool textIsColour) {
    if (data.hasUrls()) {
        for (const QUrl& address : data.urls()) {
            if (address.isLocalFile()) {
                return address.toLocalFile();
            }
        }
        // Addresses of other computers: nothing is fetched from the network.
        return std::nullopt;
    }
    if (data.hasColor()) {
        // A see-through colour is not a page colour, whoever drags it.
        const QColor colour = qvariant_cast<QColor>(data.colorData());
        if (colour.isValid() && colour.alpha() == 255) {
            return RgbOf(colour);
        }
        return std::nullopt;
    }
    if (textIsColour && data.hasText() && data.text().size() <= kLongestColourText) {
        if (const std::optional<Rgb> colour = ParseColourText(data.text().toStdString())) {
            return *colour;
        }
    }
    return std::nullopt;
}

DropTarget::DropTarget(FrmMain& window, TextArea& txtBody, TextArea& txtCSS)
    : QObject(&window), window_(window), cssViewport_(txtCSS.viewport()) {
    window.setAcceptDrops(true);
    window.installEventFilter(this);
    // The text areas take drops on their viewports; the body tag's read-only one passes what it
    // does not take to the window, the style sheet's takes texts itself.
    for (TextArea* area : {&txtBody, &txtCSS}) {
        area->viewport()->installEventFilter(this);
    }
}

bool DropTarget::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
        return false;
    }
    auto* drop = static_cast<QDropEvent*>(event);
    const bool inStyleSheet = watched == cssViewport_;
    const std::optional<DroppedThing> thing = ReadDrop(*drop->mimeData(), !inStyleSheet);
    const bool colourWithoutTarget =
        thing && std::holds_alternative<Rgb>(*thing) && !window_.selectedTarget();
    if (!thing || colourWithoutTarget) {
        if (inStyleSheet && drop->mimeData()->hasText() && !drop->mimeData()->hasUrls()) {
            return false; // a text for the style sheet box
        }
        drop->ignore();
        return true;
    }
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type != QEvent::Drop) {
        return true;
    }
    if (const auto* path = std::get_if<QString>(&*thing)) {
        window_.openPage(*path);
    } else {
        const Rgb colour = std::get<Rgb>(*thing);
        const Target target = *window_.selectedTarget();
        window_.setTargetColour(target, colour);
    }
    return true;
}

} // namespace tintory
