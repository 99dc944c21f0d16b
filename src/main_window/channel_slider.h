// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A horizontal scroll bar used as a channel slider, with the keys of the designed platform:
// Left, Up and Page Up step down; Right, Down and Page Down step up; Home and End go to the ends.
// (A plain QScrollBar inverts its horizontal arrow keys.)
//
// The slider is the designed platform's scroll bar: a track with a thumb and an arrow at each
// end. A style whose scroll bars are bare overlay thumbs (GNOME's, say) would leave no track to
// click and no arrows to step by one, so under such a style the slider is drawn by Fusion, in the
// palette of the application; any style that draws the arrows draws the slider itself.

#include <QScrollBar>

namespace tintory {

class ChannelSlider : public QScrollBar {
    Q_OBJECT
public:
    explicit ChannelSlider(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void keepArrowsAndTrack();
};

} // namespace tintory
