// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A horizontal scroll bar used as a channel slider, with the keys of the designed platform:
// Left, Up and Page Up step down; Right, Down and Page Down step up; Home and End go to the ends.
// (A plain QScrollBar inverts its horizontal arrow keys.)

#include <QScrollBar>

namespace tintory {

class ChannelSlider : public QScrollBar {
    Q_OBJECT
public:
    explicit ChannelSlider(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tintory
