// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/frm_contrast.h"

#include "colour/apca.h"
#include "colour/contrast_fix.h"
#include "main_window/control_table.h"
#include "main_window/design.h"
#include "main_window/frm_main.h"
#include "model/colour_text.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

namespace tintory {
namespace {

// A plain widget that is a window reaches screen readers as a bare filler, so one opening would
// not be announced; the contrast window is presented to them as the window it is.
QAccessibleInterface* ContrastWindowAccessible(const QString&, QObject* object) {
    if (object != nullptr && object->metaObject() == &FrmContrast::staticMetaObject) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

Rgb8 Plain(const Rgb& colour) {
    return {colour.red, colour.green, colour.blue};
}

Rgb FromPlain(Rgb8 colour) {
    return {colour.red, colour.green, colour.blue};
}

QColor ToQColor(Rgb8 colour) {
    return {colour.red, colour.green, colour.blue};
}

// The palette's colours as the view shows them.
ColourModel SeenAs(const ColourModel& model, Vision vision) {
    ColourModel seen;
    for (const TargetInfo& target : kTargets) {
        const Rgb8 colour = SimulateVision(vision, Plain(ColourOf(model, target.target)));
        seen.*target.fields[static_cast<std::size_t>(Channel::Red)] = colour.red;
        seen.*target.fields[static_cast<std::size_t>(Channel::Green)] = colour.green;
        seen.*target.fields[static_cast<std::size_t>(Channel::Blue)] = colour.blue;
    }
    return seen;
}

// Only a text that changed is set, so that an edit which leaves a cell as it was costs neither a
// repaint nor a new layout.
bool SetText(QLabel* label, const QString& text) {
    if (label->text() == text) {
        return false;
    }
    label->setText(text);
    return true;
}

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

FrmContrast::FrmContrast(FrmMain* owner) : QWidget(owner, Qt::Window), owner_(owner) {
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(&ContrastWindowAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setObjectName(QStringLiteral("frmContrast"));
    setWindowTitle(QStringLiteral("Contrast Check"));
    // Under Wayland the window names no parent: weston gives the keyboard to a window's last
    // child whenever the window itself is clicked, so keys meant for the main window would come
    // here. It is closed with its owner all the same.
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        create();
        windowHandle()->setTransientParent(nullptr);
    }
    // Drawn in the system's colours and font: a window of its own takes neither from its owner
    // (Qt propagates them to a window only when asked, with Qt::WA_WindowPropagation).

    layout_ = new QVBoxLayout(this);
    createViewList();
    createTable();
    createFixAll();
    createSample();
    createNotes();
    layout_->addStretch();

    refresh();
    resize(sizeHint().expandedTo(QSize(460, 0)));
}

void FrmContrast::createViewList() {
    auto* label = new QLabel(QStringLiteral("&View as:"), this);
    cbViewAs_ = new QComboBox(this);
    cbViewAs_->setObjectName(QStringLiteral("cbViewAs"));
    cbViewAs_->setAccessibleName(QStringLiteral("View as"));
    for (const VisionView& view : kVisionViews) {
        cbViewAs_->addItem(QString::fromLatin1(view.name));
    }
    label->setBuddy(cbViewAs_);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(cbViewAs_);
    row->addStretch();
    layout_->addLayout(row);
    connect(cbViewAs_, &QComboBox::currentIndexChanged, this, &FrmContrast::refresh);
}

void FrmContrast::createTable() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    const auto header = [this, grid](const QString& text, int column, int span) {
        auto* label = new QLabel(text, this);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        grid->addWidget(label, 0, column, 1, span);
    };
    header(QStringLiteral("Colors"), 0, 1);
    header(QStringLiteral("Contrast"), 1, 1);
    header(QStringLiteral("Verdict"), 2, 1);
    header(QStringLiteral("APCA Lc"), 3, 2);

    for (int row = 0; row < kRows; ++row) {
        RowCells& cells = cells_[row];
        const auto cell = [this, grid, row](const char* name, int column, Qt::Alignment align) {
            auto* label = new QLabel(this);
            label->setObjectName(QString::fromLatin1(name) + QString::number(row));
            label->setAlignment(align | Qt::AlignVCenter);
            grid->addWidget(label, row + 1, column);
            return label;
        };
        cells.pair = cell("pair", 0, Qt::AlignLeft);
        cells.ratio = cell("ratio", 1, Qt::AlignRight);
        cells.verdict = cell("verdict", 2, Qt::AlignLeft);
        cells.apca = cell("apca", 3, Qt::AlignRight);
        cells.apcaUse = cell("apcaUse", 4, Qt::AlignLeft);

        cells.fix = new QPushButton(QStringLiteral("&Fix"), this);
        cells.fix->setObjectName(QStringLiteral("fix%1").arg(row));
        // A row that passes keeps the button's room, so that the table does not shift as rows
        // come to pass or fail.
        QSizePolicy policy = cells.fix->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        cells.fix->setSizePolicy(policy);
        cells.fix->hide();
        grid->addWidget(cells.fix, row + 1, 5);
        connect(cells.fix, &QPushButton::clicked, this, [this, row] { onFix(row); });
    }
    layout_->addLayout(grid);
}

void FrmContrast::createFixAll() {
    cmdFixAll_ = new QPushButton(QStringLiteral("Fix &All"), this);
    cmdFixAll_->setObjectName(QStringLiteral("cmdFixAll"));
    auto* row = new QHBoxLayout;
    row->addWidget(cmdFixAll_);
    row->addStretch();
    layout_->addLayout(row);
    connect(cmdFixAll_, &QPushButton::clicked, this, &FrmContrast::onFixAll);

    fixStatus_ = new QLabel(this);
    fixStatus_->setObjectName(QStringLiteral("fixStatus"));
    fixStatus_->setWordWrap(true);
    fixStatus_->hide();
    layout_->addWidget(fixStatus_);
}

void FrmContrast::createSample() {
    // The captions on the background in the page's colours, as the main window's swatch square
    // shows them, but as the chosen view sees them.
    sample_ = new QFrame(this);
    sample_->setObjectName(QStringLiteral("sample"));
    sample_->setAccessibleName(QStringLiteral("Sample"));
    sample_->setFrameShape(QFrame::Box);
    sample_->setAutoFillBackground(true);
    auto* captions = new QVBoxLayout(sample_);
    for (const TargetControl& target : kTargetControls) {
        if (target.swatch.empty()) {
            continue;
        }
        auto* caption = new QLabel(Latin1(target.caption), sample_);
        caption->setObjectName(QStringLiteral("sample%1").arg(TargetIndex(target.target)));
        captions->addWidget(caption);
        sampleCaptions_[TargetIndex(target.target)] = caption;
    }
    auto* row = new QHBoxLayout;
    row->addWidget(sample_);
    row->addStretch();
    layout_->addLayout(row);
}

void FrmContrast::createNotes() {
    const auto note = [this](const QString& text, const char* name) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QString::fromLatin1(name));
        label->setWordWrap(true);
        layout_->addWidget(label);
        return label;
    };
    note(QStringLiteral("Text and links on the background need 4.5:1 (AA) or 7:1 (AAA); a link "
                        "told from the text by color alone needs 3:1 against it."),
         "thresholds");
    note(QStringLiteral("APCA Lc is the contrast of text on the background by the draft method "
                        "of WCAG 3, negative for light text on a dark background, with the use "
                        "it allows. The verdicts are those of WCAG 2.2."),
         "apcaNote");
    hoverCue_ = note(QString(), "hoverCue");
    note(QStringLiteral("While the pointer is on a link, a browser shows it pressed in the Hover "
                        "color, so the Hover color hides the Active Link color."),
         "activeNote");
}

void FrmContrast::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Shown again (also restored from the task bar): follow the edits, from the current palette.
    if (!following_) {
        following_ = connect(owner_, &FrmMain::regenerated, this, &FrmContrast::onEdited);
    }
    refresh();
}

void FrmContrast::hideEvent(QHideEvent* event) {
    // Closed or minimised: an edit costs the main window nothing for the report. What a fix did
    // is not said again, as edits may follow unseen.
    disconnect(following_);
    following_ = {};
    fixStatus_->clear();
    fixStatus_->hide();
    QWidget::hideEvent(event);
}

Vision FrmContrast::vision() const {
    return kVisionViews[static_cast<std::size_t>(std::max(0, cbViewAs_->currentIndex()))].vision;
}

ContrastReport FrmContrast::reportAsSeen() const {
    return CheckContrast(SeenAs(owner_->colourModel(), vision()), owner_->hoverStyle());
}

void FrmContrast::refresh() {
    const ColourModel seen = SeenAs(owner_->colourModel(), vision());
    const ContrastReport report = CheckContrast(seen, owner_->hoverStyle());
    const Rgb8 background = Plain(ColourOf(seen, Target::Background));
    bool anyFailing = false;
    for (int row = 0; row < kRows; ++row) {
        const ContrastRow& line = report.rows[row];
        const RowCells& cells = cells_[row];
        if (SetText(cells.pair, FromUtf8(line.pair))) {
            cells.fix->setAccessibleName(QStringLiteral("Fix ") + cells.pair->text());
        }
        SetText(cells.ratio, FromUtf8(RatioText(line.ratio)));
        SetText(cells.verdict, FromUtf8(line.verdict));
        if (line.second == Target::Background) {
            const double lc = ApcaContrast(Plain(ColourOf(seen, line.first)), background);
            SetText(cells.apca, FromUtf8(ApcaText(lc)));
            SetText(cells.apcaUse, FromUtf8(ApcaUse(lc)));
        }
        cells.fix->setVisible(!line.passesAA());
        anyFailing = anyFailing || !line.passesAA();
    }
    cmdFixAll_->setEnabled(anyFailing);

    SetPaletteColour(sample_, QPalette::Window, ToQColor(background));
    for (const TargetInfo& target : kTargets) {
        if (QLabel* caption = sampleCaptions_[TargetIndex(target.target)]) {
            SetPaletteColour(caption, QPalette::WindowText,
                             ToQColor(Plain(ColourOf(seen, target.target))));
        }
    }

    SetText(hoverCue_, FromUtf8(report.hoverCue));
    hoverCue_->setVisible(!report.hoverCue.empty());
}

void FrmContrast::onEdited() {
    // What a fix did stays until the next edit, whatever view is chosen meanwhile.
    if (!fixing_) {
        fixStatus_->clear();
        fixStatus_->hide();
    }
    refresh();
}

// The fix changes the row's first colour (never the Background, on which five rows depend) to
// the nearest lightness at which every row that colour is in passes AA, else at which the row
// passes alone. With a colour-vision view chosen, the buttons are those of the rows failing for
// that reader, and a fix passes both for normal vision and for the view; where nothing passes
// the row for both, it passes for normal vision and says so.
std::optional<FrmContrast::Applied> FrmContrast::fixRow(int row) {
    const ColourModel& model = owner_->colourModel();
    const ContrastReport report = CheckContrast(model, owner_->hoverStyle());
    const ContrastRow& asked = report.rows[row];
    const Target target = asked.first;
    const auto colourOf = [&model](Target of) { return Plain(ColourOf(model, of)); };

    std::vector<ContrastNeed> others;
    std::vector<int> otherRows;
    for (int other = 0; other < kRows; ++other) {
        const ContrastRow& line = report.rows[other];
        if (other != row && (line.first == target || line.second == target)) {
            others.push_back({colourOf(line.first == target ? line.second : line.first), line.aa});
            otherRows.push_back(other);
        }
    }
    const ContrastNeed need{colourOf(asked.second), asked.aa};
    std::optional<ContrastFix> fix = FixContrast(colourOf(target), need, others, vision());
    bool normalOnly = false;
    if (!fix && vision() != Vision::Normal) {
        fix = FixContrast(colourOf(target), need, others);
        normalOnly = true;
    }
    // AA always has a fix for normal vision: black or white reaches 4.58:1 against any colour.
    if (!fix) {
        return std::nullopt;
    }
    Applied applied{row, FromPlain(fix->colour), {}, normalOnly};
    for (const std::size_t failing : fix->failing) {
        applied.leftFailing.push_back(otherRows[failing]);
    }
    owner_->setTargetColour(target, applied.colour);
    return applied;
}

void FrmContrast::onFix(int row) {
    std::vector<Applied> applied;
    fixing_ = true;
    owner_->runAsOneStep([&] {
        if (const std::optional<Applied> fixed = fixRow(row)) {
            applied.push_back(*fixed);
        }
    });
    fixing_ = false;
    tellFixes(applied);
}

// In table order, each row judged after the fixes before it, which may have made it pass. A
// colour is fixed once: its first failing row's fix already looked for a lightness that passes
// all its rows, and where there is none that row has the say, not a later one.
void FrmContrast::onFixAll() {
    std::vector<Applied> applied;
    fixing_ = true;
    owner_->runAsOneStep([&] {
        std::array<bool, kTargets.size()> fixed{};
        for (int row = 0; row < kRows; ++row) {
            const ContrastRow line = reportAsSeen().rows[row];
            if (line.passesAA() || fixed[TargetIndex(line.first)]) {
                continue;
            }
            fixed[TargetIndex(line.first)] = true;
            if (const std::optional<Applied> done = fixRow(row)) {
                applied.push_back(*done);
            }
        }
    });
    fixing_ = false;
    tellFixes(applied);
}

// "Link Color is now #D200D1. Link against Text still fails: no lightness of Link Color passes
// it together with Link on Background."
void FrmContrast::tellFixes(const std::vector<Applied>& applied) {
    const ContrastReport normal = CheckContrast(owner_->colourModel(), owner_->hoverStyle());
    const ContrastReport seen = reportAsSeen();
    const auto pair = [&normal](int row) { return FromUtf8(normal.rows[row].pair); };
    QStringList sentences;
    for (const Applied& fix : applied) {
        const QString caption = Latin1(ControlOf(normal.rows[fix.row].first).caption);
        sentences
            << QStringLiteral("%1 is now %2.").arg(caption, FromUtf8(HexColourText(fix.colour)));
        if (fix.normalOnly) {
            sentences << QStringLiteral("No lightness of it passes %1 for %2 as well.")
                             .arg(pair(fix.row), cbViewAs_->currentText());
        }
        QStringList left;
        for (const int row : fix.leftFailing) {
            if (!normal.rows[row].passesAA() || !seen.rows[row].passesAA()) {
                left << pair(row);
            }
        }
        if (!left.isEmpty()) {
            const bool one = left.size() == 1;
            sentences << QStringLiteral("%1 still %2: no lightness of %3 passes %4 together with "
                                        "%5.")
                             .arg(left.join(QStringLiteral(" and ")),
                                  one ? QStringLiteral("fails") : QStringLiteral("fail"), caption,
                                  one ? QStringLiteral("it") : QStringLiteral("them"),
                                  pair(fix.row));
        }
    }
    fixStatus_->setText(sentences.join(QLatin1Char(' ')));
    fixStatus_->setVisible(!sentences.isEmpty());
}

} // namespace tintory
