// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frm_splash.h"

#include "main_window/frm_main.h"
#include "model/app_identity.h"
#include "platform/app_texts.h"
#include "shell/frm_about.h"
#include "widgets/centring.h"
#include "widgets/clickable_label.h"
#include "widgets/etched_frame.h"
#include "widgets/fonts.h"
#include "widgets/twips.h"

#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace tintory {
namespace {

constexpr int kRightEdgeTwips = 7005; // where the platform and version lines end

const char* const kPlatformLine = QT_TRANSLATE_NOOP("tintory::FrmSplash", "For Win95/98/NT");

QFont Bold(QFont font) {
    font.setBold(true);
    return font;
}

// A label sized to its text, keeping its left edge where it is.
void SizeKeepingLeft(QLabel* label) {
    const QPoint topLeft = label->pos();
    label->adjustSize();
    label->move(topLeft);
}

// A label sized to its text whose right edge stays at the given x.
void SizeKeepingRight(QLabel* label, int right) {
    label->adjustSize();
    label->move(right - label->width(), label->y());
}

} // namespace

FrmSplash::FrmSplash(const Services& services, int delayMs)
    : QFrame(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), services_(services) {
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(DefaultWindowFont());
    // The raised border of a fixed dialog without a caption.
    setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    // The splash never takes the focus, so it keeps the colours of a window that has it: a theme
    // that dims the text of a window in the background (GNOME's) would dim it for good.
    QPalette focused = palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colourRole = static_cast<QPalette::ColorRole>(role);
        focused.setColor(QPalette::Inactive, colourRole,
                         focused.color(QPalette::Active, colourRole));
    }
    setPalette(focused);
    setFixedSize(TwipSize(7455, 4710));

    createControls();

    tmr_ = new QTimer(this);
    tmr_->setObjectName(QStringLiteral("tmr"));
    tmr_->setSingleShot(true);
    connect(tmr_, &QTimer::timeout, this, &FrmSplash::OpenMainWindow);
    tmr_->start(delayMs);

    onLoad();

    // Centred on the screen, where the window system takes a place from the program.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr && !CompositorPlacesWindows()) {
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        screen->availableGeometry()));
    }
}

void FrmSplash::createControls() {
    // Its top line lies just above the window, out of sight.
    fraMainFrame_ = new EtchedFrame(QString(), this);
    fraMainFrame_->setObjectName(QStringLiteral("fraMainFrame"));
    fraMainFrame_->setGeometry(TwipRect(45, -15, 7380, 4590));

    lblProductName_ = new ClickableLabel(fraMainFrame_);
    lblProductName_->setObjectName(QStringLiteral("lblProductName"));
    lblProductName_->setFont(Bold(ArialFont(36)));
    lblProductName_->setGeometry(TwipRect(2002, 1200, 3450, 840));

    lblPlatform_ = new QLabel(tr(kPlatformLine), fraMainFrame_);
    lblPlatform_->setObjectName(QStringLiteral("lblPlatform"));
    lblPlatform_->setFont(Bold(DesignFont(13.5)));
    lblPlatform_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblPlatform_->setGeometry(TwipRect(4620, 2400, 2385, 360));

    lblVersion_ = new ClickableLabel(fraMainFrame_);
    lblVersion_->setObjectName(QStringLiteral("lblVersion"));
    lblVersion_->setFont(Bold(DesignFont(12)));
    lblVersion_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblVersion_->setGeometry(TwipRect(6570, 2760, 435, 300));

    lblCopyright_ = new ClickableLabel(SplashCreditLine(), fraMainFrame_);
    lblCopyright_->setObjectName(QStringLiteral("lblCopyright"));
    lblCopyright_->setGeometry(TwipRect(4620, 3120, 2415, 255));

    pb_ = new QProgressBar(fraMainFrame_);
    pb_->setObjectName(QStringLiteral("pb"));
    pb_->setRange(0, 100);
    pb_->setValue(0);
    pb_->setTextVisible(false);
    pb_->setGeometry(TwipRect(0, 4320, 7455, 255));

    for (ClickableLabel* label : {lblProductName_, lblVersion_, lblCopyright_}) {
        connect(label, &ClickableLabel::clicked, this, &FrmSplash::OpenMainWindow);
    }
}

void FrmSplash::onLoad() {
    lblVersion_->setText(VersionLineText());
    lblProductName_->setText(AppTitle());
    const int right = TwipsToPixels(kRightEdgeTwips);
    SizeKeepingLeft(lblProductName_);
    SizeKeepingRight(lblPlatform_, right);
    SizeKeepingRight(lblVersion_, right);
}

void FrmSplash::OpenMainWindow() {
    if (opened_) {
        return;
    }
    opened_ = true;
    tmr_->stop();

    auto* main = new FrmMain(services_);
    main->setAttribute(Qt::WA_DeleteOnClose);
    const Services services = services_;
    connect(main, &FrmMain::helpAboutRequested, main, [main, services] {
        FrmAbout about(services, main);
        about.exec();
    });
    main->show();
    emit mainWindowOpened(main);
    // Both windows are on screen for a moment; then the splash goes.
    close();
}

} // namespace tintory
