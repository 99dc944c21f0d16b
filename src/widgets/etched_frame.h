// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A frame in the classic look: an etched rectangle with its caption set into the top line.
// It stays a QGroupBox, so assistive technology still reads it as a titled group.

#include <QGroupBox>

namespace tintory {

class EtchedFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit EtchedFrame(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tintory
