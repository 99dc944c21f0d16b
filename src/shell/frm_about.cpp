// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frm_about.h"

#include "main_window/design.h"
#include "model/app_identity.h"
#include "platform/app_texts.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/system_info_tool.h"
#include "shell/sys_info.h"
#include "widgets/app_icon.h"
#include "widgets/centring.h"
#include "widgets/clickable_label.h"
#include "widgets/fonts.h"
#include "widgets/legible_text.h"
#include "widgets/plain_text.h"
#include "widgets/twips.h"

#include <QIcon>
#include <QPushButton>
#include <QUrl>

namespace tintory {
namespace {

// The designed box is 5865 x 3630 twips outside, which would cut off the System Info button on
// any frame; the client area is sized to hold every control instead.
constexpr int kClientWidthTwips = 5775;
constexpr int kClientHeightTwips = 3555;

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// A straight line as a filled strip, in one colour.
void MakeLine(QWidget* parent, const char* name, const QRect& strip, const QColor& colour) {
    auto* line = new QWidget(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setGeometry(strip);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
}

} // namespace

FrmAbout::FrmAbout(const Services& services, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      services_(services) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About Tintory"));
    setFont(DefaultWindowFont());
    setModal(true);
    setFixedSize(TwipSize(kClientWidthTwips, kClientHeightTwips));
    KeepCentredOverOwner(*this);
    createControls();
    onLoad();
}

void FrmAbout::createControls() {
    auto* picIcon = MakeLabel(this, "picIcon", "", {240, 240, 480, 480});
    picIcon->setPixmap(AppIcon().pixmap(picIcon->size()));

    lblTitle_ = MakeLabel(this, "lblTitle", "", {886, 240, 4092, 480});
    lblVersion_ = MakeLabel(this, "lblVersion", "", {886, 780, 4092, 225});
    lblDescription_ = MakeLabel(this, "lblDescription", "", {886, 1125, 4092, 1170});
    lblDescription_->setWordWrap(true);
    lblDescription_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTitle_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // An etched separator: a grey line with a white one just below and to the right.
    MakeLine(this, "Line1_1",
             QRect(TwipsToPixels(225), TwipsToPixels(2430), TwipsToPixels(5657 - 225), 1),
             QColor(128, 128, 128));
    MakeLine(this, "Line1_0",
             QRect(TwipsToPixels(240), TwipsToPixels(2445), TwipsToPixels(5657 - 240), 2),
             QColor(255, 255, 255));

    QLabel* disclaimer = MakeLabel(this, "lblDisclaimer", "", {225, 2625, 3030, 345});
    disclaimer->setText(AboutCreditLine());
    disclaimer->setWordWrap(true);
    // Black as designed on a light palette; on a dark one the palette's own text colour.
    const QColor black =
        IsLightPalette(palette()) ? QColor(Qt::black) : palette().color(QPalette::WindowText);
    for (QLabel* label : {lblTitle_, lblDescription_, disclaimer}) {
        SetTextColour(label, black);
    }

    cmdOK_ = new QPushButton(tr("OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setGeometry(TwipRect(4245, 2625, 1467, 345));
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);

    cmdSysInfo_ = new QPushButton(tr("&System Info..."), this);
    cmdSysInfo_->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo_->setGeometry(TwipRect(4260, 3075, 1452, 345));
    connect(cmdSysInfo_, &QPushButton::clicked, this, &FrmAbout::StartSysInfo);

    label1_ = new ClickableLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(TwipRect(225, 3120, 2175, 255));
    // The address in red; on a dark window a red light enough to read.
    SetTextColour(label1_,
                  LegibleOn(palette().color(QPalette::Window), QColor(255, 0, 0), palette()));
    connect(label1_, &ClickableLabel::clicked, this, &FrmAbout::openHomePage);

    // The address is a link that the keyboard reaches too: Tab comes to it after the buttons,
    // and Enter or Space opens it.
    label1_->setFocusPolicy(Qt::TabFocus);

    // OK first, so it has the focus when the box opens; Esc closes the box from anywhere.
    setTabOrder(cmdOK_, cmdSysInfo_);
    setTabOrder(cmdSysInfo_, label1_);
    cmdOK_->setFocus();
}

void FrmAbout::onLoad() {
    lblVersion_->setText(VersionLineText());
    lblTitle_->setText(AppTitle());
    lblDescription_->setText(QString());
    // A long address (a file in the install folder) is shortened in the middle to fit; the
    // whole of it is the tooltip.
    const QString address = services_.homePage;
    label1_->setText(label1_->fontMetrics().elidedText(address, Qt::ElideMiddle, label1_->width()));
    label1_->setToolTip(PlainToolTip(address));
    label1_->setAccessibleName(address);
}

void FrmAbout::openHomePage() {
    const QUrl address = QUrl::fromUserInput(services_.homePage);
    if (!services_.desktop->openInBrowser(address)) {
        services_.messages->show(
            this, tr("The web browser could not be started on %1.").arg(services_.homePage));
    }
}

void FrmAbout::StartSysInfo() {
    // The desktop's own tool where it has one; else the registry's, as on Windows.
    if (const std::optional<ProgramCall> tool = NativeSystemInfoTool()) {
        if (!services_.desktop->startProgram(tool->program, tool->arguments)) {
            services_.messages->show(this, QString::fromLatin1(kSysInfoUnavailable));
        }
        return;
    }
    std::string path;
    try {
        path = FindSysInfo(*services_.registry, &IsOrdinaryFile);
    } catch (const UnterminatedValue&) {
        path.clear();
    }
    if (!services_.desktop->startProgram(QString::fromStdString(path), {})) {
        // The message of the System Information lookup, marked here for the translators.
        static_cast<void>(QT_TR_NOOP("System Information Is Unavailable At This Time"));
        services_.messages->show(this, tr(kSysInfoUnavailable));
    }
}

} // namespace tintory
