// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/frm_contrast.h"

#include "colour/apca.h"
#include "main_window/contrast_table.h"
#include "main_window/control_table.h"
#include "main_window/design.h"
#include "main_window/palette_document.h"
#include "main_window/report_texts.h"
#include "model/colour_text.h"
#include "widgets/centring.h"
#include "widgets/qt_colour.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <limits>

namespace tintory {
namespace {

// A plain widget that is a window reaches screen readers as a bare filler, so one opening would
// not be announced; the contrast window is presented to them as the window it is.
// Qt names a list-only drop-down list on Linux by its chosen entry, so that a screen reader
// would announce the window's one list, the view list, as "Normal vision"; this one is named by its
// own name, with the entry as its value, and opens on the reader's press as on the user's.
class NamedListAccessible : public QAccessibleWidget {
public:
    explicit NamedListAccessible(QComboBox* list)
        : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return list()->currentText();
        }
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == list()->view() ? 0 : -1;
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            list()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* ContrastWindowAccessible(const QString&, QObject* object) {
    if (object != nullptr && object->metaObject() == &FrmContrast::staticMetaObject) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    if (auto* list = qobject_cast<QComboBox*>(object);
        list != nullptr && qobject_cast<FrmContrast*>(list->window()) != nullptr) {
        return new NamedListAccessible(list);
    }
    return nullptr;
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

// Room left between the window and its owner, so that the two frames are seen apart.
constexpr int kGap = 8;
// Places taken again while the window system frames a newly shown window.
constexpr int kMaxCorrections = 4;

// The frame's top left that keeps it within the available area, as near the wanted one as that
// allows; at the area's top left where the frame is the larger.
QPoint WithinArea(QPoint wanted, const QSize& size, const QRect& available) {
    return {std::clamp(wanted.x(), available.left(),
                       std::max(available.left(), available.right() + 1 - size.width())),
            std::clamp(wanted.y(), available.top(),
                       std::max(available.top(), available.bottom() + 1 - size.height()))};
}

qint64 Area(const QRect& rect) {
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

} // namespace

QPoint PlaceBeside(const QRect& owner, const QSize& size, const QRect& available) {
    const QPoint sides[] = {
        {owner.right() + 1 + kGap, owner.top()},            // right
        {owner.left() - kGap - size.width(), owner.top()},  // left
        {owner.left(), owner.bottom() + 1 + kGap},          // below
        {owner.left(), owner.top() - kGap - size.height()}, // above
    };
    for (const QPoint& side : sides) {
        const QPoint place = WithinArea(side, size, available);
        if (!QRect(place, size).intersects(owner) && available.contains(QRect(place, size))) {
            return place;
        }
    }
    // No side has room: the least covered of the owner, which is at one of the area's edges
    // (the frame pushed as far from the owner as the area allows), taken in the same order.
    QPoint best = WithinArea(sides[0], size, available);
    qint64 least = std::numeric_limits<qint64>::max();
    for (const QPoint& side : sides) {
        for (const QPoint& edge : {QPoint(available.right() + 1 - size.width(), side.y()),
                                   QPoint(available.left(), side.y()),
                                   QPoint(side.x(), available.bottom() + 1 - size.height()),
                                   QPoint(side.x(), available.top())}) {
            const QPoint place = WithinArea(edge, size, available);
            const qint64 covered = Area(QRect(place, size).intersected(owner));
            if (covered < least) {
                least = covered;
                best = place;
            }
        }
    }
    return best;
}

QPoint MakeRoomBeside(const QRect& owner, const QSize& size, const QRect& available) {
    const QPoint place = PlaceBeside(owner, size, available);
    const bool fitsWhereItIs =
        !QRect(place, size).intersects(owner) && available.contains(QRect(place, size));
    const bool sideBySide = owner.width() + kGap + size.width() <= available.width() &&
                            owner.height() <= available.height() &&
                            size.height() <= available.height();
    if (fitsWhereItIs || !sideBySide) {
        return owner.topLeft();
    }
    // The window on the right of the owner moved left, or on its left with the owner moved
    // right: whichever moves the owner the less.
    const int forRight = available.right() + 1 - size.width() - kGap - owner.width();
    const int forLeft = available.left() + size.width() + kGap;
    const int left = owner.left() - forRight <= forLeft - owner.left()
                         ? std::min(owner.left(), forRight)
                         : std::max(owner.left(), forLeft);
    return WithinArea({left, owner.top()}, owner.size(), available);
}

FrmContrast::FrmContrast(PaletteDocument& document, const QList<QAction*>& shortcuts,
                         QWidget* owner)
    : QWidget(owner, Qt::Window), document_(document) {
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(&ContrastWindowAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setObjectName(QStringLiteral("frmContrast"));
    setWindowTitle(tr("Contrast Check"));
    // Under Wayland the window names no parent: weston gives the keyboard to a window's last
    // child whenever the window itself is clicked, so keys meant for the main window would come
    // here. It is closed with its owner all the same.
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        create();
        windowHandle()->setTransientParent(nullptr);
    }
    // Drawn in the system's colours and font: a window of its own takes neither from its owner
    // (Qt propagates them to a window only when asked, with Qt::WA_WindowPropagation).

    // The report scrolls where the screen is too small for it; the Close button stays in view.
    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("report"));
    layout_ = new QVBoxLayout(content_);
    createViewList();
    createTable();
    createFixAll();
    createSample();
    createNotes();
    layout_->addStretch();

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("reportScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(content_);
    // Drawn as the window is, not as a view's base.
    scroll_->viewport()->setAutoFillBackground(false);
    content_->setAutoFillBackground(false);
    content_->installEventFilter(this);

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    window->addWidget(scroll_);
    createCloseButton();

    // The main window's items, with their keys and their enabled state: the report's own
    // controls take no text, so the keys mean what they mean there.
    addActions(shortcuts);

    refresh();
    fitToScreen();
}

void FrmContrast::createViewList() {
    auto* label = new QLabel(tr("&View as:"), this);
    cbViewAs_ = new QComboBox(this);
    cbViewAs_->setObjectName(QStringLiteral("cbViewAs"));
    cbViewAs_->setAccessibleName(tr("View as"));
    for (const VisionView& view : kVisionViews) {
        cbViewAs_->addItem(ReportText(view.name));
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
    // A widget of its own, which screen readers are given as a table (contrast_table.h).
    auto* table = new QWidget(content_);
    PresentAsContrastTable(table, kRows);
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    const auto header = [table, grid](const QString& text, int column, int span) {
        auto* label = new QLabel(text, table);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        grid->addWidget(label, 0, column, 1, span);
    };
    header(tr("Colors"), 1, 1);
    header(tr("Contrast"), 2, 1);
    header(tr("Verdict"), 3, 1);
    header(tr("APCA Lc"), 4, 2);

    for (int row = 0; row < kRows; ++row) {
        RowCells& cells = cells_[row];
        const auto cell = [table, grid, row](const char* name, int column, Qt::Alignment align) {
            auto* label = new QLabel(table);
            label->setObjectName(QString::fromLatin1(name) + QString::number(row));
            label->setAlignment(align | Qt::AlignVCenter);
            grid->addWidget(label, row + 1, column);
            return label;
        };
        // The row's number, which is its Fix button's access key.
        cells.number = cell("number", 0, Qt::AlignRight);
        cells.number->setText(QString::number(row + 1));
        cells.pair = cell("pair", 1, Qt::AlignLeft);
        cells.ratio = cell("ratio", 2, Qt::AlignRight);
        cells.verdict = cell("verdict", 3, Qt::AlignLeft);
        cells.apca = cell("apca", 4, Qt::AlignRight);
        cells.apcaUse = cell("apcaUse", 5, Qt::AlignLeft);

        cells.fix = new QPushButton(tr("Fix &%1").arg(row + 1), table);
        cells.fix->setObjectName(QStringLiteral("fix%1").arg(row));
        // A row that passes keeps the button's room, so that the table does not shift as rows
        // come to pass or fail.
        QSizePolicy policy = cells.fix->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        cells.fix->setSizePolicy(policy);
        cells.fix->hide();
        grid->addWidget(cells.fix, row + 1, 6);
        connect(cells.fix, &QPushButton::clicked, this, [this, row] { onFix(row); });
    }
    layout_->addWidget(table);
}

void FrmContrast::createFixAll() {
    cmdFixAll_ = new QPushButton(tr("Fix &All"), this);
    cmdFixAll_->setObjectName(QStringLiteral("cmdFixAll"));
    auto* row = new QHBoxLayout;
    row->addWidget(cmdFixAll_);
    row->addStretch();
    layout_->addLayout(row);
    connect(cmdFixAll_, &QPushButton::clicked, this, &FrmContrast::onFixAll);

    fixStatus_ = new QLabel(this);
    fixStatus_->setObjectName(QStringLiteral("fixStatus"));
    fixStatus_->setWordWrap(true);
    // Its room is kept from the start, for a sentence of three lines, and while it says nothing:
    // the window does not grow when a fix is told, nor leave a gap that shrinks when it is not.
    QSizePolicy policy = fixStatus_->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    fixStatus_->setSizePolicy(policy);
    fixStatus_->setMinimumHeight(3 * fixStatus_->fontMetrics().lineSpacing());
    fixStatus_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fixStatus_->hide();
    layout_->addWidget(fixStatus_);
}

void FrmContrast::createSample() {
    // The captions on the background in the page's colours, as the main window's swatch square
    // shows them, but as the chosen view sees them.
    sample_ = new QFrame(this);
    sample_->setObjectName(QStringLiteral("sample"));
    sample_->setAccessibleName(tr("Sample"));
    sample_->setFrameShape(QFrame::Box);
    sample_->setAutoFillBackground(true);
    auto* captions = new QVBoxLayout(sample_);
    for (const TargetControl& target : kTargetControls) {
        if (target.swatch.empty()) {
            continue;
        }
        auto* caption = new QLabel(Translated("Design", target.caption), sample_);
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
    note(tr("Text and links on the background need 4.5:1 (AA) or 7:1 (AAA); a link "
            "told from the text by color alone needs 3:1 against it."),
         "thresholds");
    note(tr("APCA Lc is the contrast of text on the background by the draft method "
            "of WCAG 3, negative for light text on a dark background, with the use "
            "it allows. The verdicts are those of WCAG 2.2."),
         "apcaNote");
    hoverCue_ = note(QString(), "hoverCue");
    note(tr("While the pointer is on a link, a browser shows it pressed in the Hover "
            "color, so the Hover color hides the Active Link color."),
         "activeNote");
}

void FrmContrast::createCloseButton() {
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* row = new QHBoxLayout;
    // Level with the report's own margins.
    const QMargins margins = layout_->contentsMargins();
    row->setContentsMargins(margins.left(), 0, margins.right(), margins.bottom());
    row->addStretch();
    row->addWidget(close);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

QMargins FrmContrast::frameMargins() const {
    const QWindow* own = windowHandle();
    if (own != nullptr && !own->frameMargins().isNull()) {
        return own->frameMargins();
    }
    // Not framed yet: the window manager frames it as it framed its owner.
    const QWindow* owner = parentWidget() != nullptr ? parentWidget()->windowHandle() : nullptr;
    return owner == nullptr ? QMargins() : owner->frameMargins();
}

void FrmContrast::fitToScreen() {
    const QWidget* owner = parentWidget();
    const QScreen* screen = owner != nullptr ? owner->screen() : this->screen();
    if (screen == nullptr) {
        return;
    }
    const QSize room = screen->availableGeometry().size().shrunkBy(frameMargins());
    // The report's width, and the height that its wrapped notes take at that width.
    const QSize closeRow = layout()->itemAt(1)->sizeHint();
    const int width = std::max({content_->sizeHint().width(), closeRow.width(), 460});
    const int contentHeight = content_->hasHeightForWidth() ? content_->heightForWidth(width)
                                                            : content_->sizeHint().height();
    QSize wanted(width, contentHeight + closeRow.height());
    if (wanted.height() > room.height()) {
        // Scrolled: room for the scroll bar beside the report.
        wanted.rwidth() += scroll_->verticalScrollBar()->sizeHint().width();
    }
    setMaximumSize(room);
    resize(wanted.boundedTo(room));
}

void FrmContrast::placeBesideOwner() {
    const QWidget* owner = parentWidget();
    // Where the compositor places windows, it is told no place and knows none to start from.
    if (owner == nullptr || owner->screen() == nullptr || CompositorPlacesWindows()) {
        return;
    }
    const QWindow* ownerHandle = owner->windowHandle();
    const QMargins ownerMargins = ownerHandle == nullptr ? QMargins() : ownerHandle->frameMargins();
    QRect ownerFrame = owner->geometry().marginsAdded(ownerMargins);
    placedFor_ = frameMargins();
    const QSize frameSize = size().grownBy(placedFor_);
    const QRect available = owner->screen()->availableGeometry();
    // Where the screen holds both side by side, the main window makes room rather than be
    // covered: its sliders stay in view while the report is read.
    const QPoint ownerPlace = MakeRoomBeside(ownerFrame, frameSize, available);
    if (ownerPlace != ownerFrame.topLeft()) {
        ownerFrame.moveTopLeft(ownerPlace);
        // A window's move() places its frame.
        parentWidget()->move(ownerPlace);
    }
    const QPoint frame = PlaceBeside(ownerFrame, frameSize, available);
    // The client area's place, right whether or not the window system places the frame.
    setGeometry(QRect(frame + QPoint(placedFor_.left(), placedFor_.top()), size()));
}

bool FrmContrast::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content_ && event->type() == QEvent::LayoutRequest && isVisible()) {
        // A sentence came or went: the window grows for it as far as the screen allows, and
        // never shrinks under the user's hands.
        const QSize before = size();
        fitToScreen();
        resize(size().expandedTo(before).boundedTo(maximumSize()));
    } else if (watched == windowHandle() && !placed_ &&
               (event->type() == QEvent::Expose || event->type() == QEvent::Move)) {
        // Framed by the window manager as it maps the window: placed again for the frame it
        // really has, a few times at most, so that a window manager that insists on a place of
        // its own is not fought without end.
        if (frameMargins() != placedFor_ && corrections_ < kMaxCorrections) {
            ++corrections_;
            fitToScreen();
            placeBesideOwner();
        }
    } else if (watched == this && event->type() == QEvent::WindowActivate) {
        placed_ = true;
    }
    return false;
}

void FrmContrast::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FrmContrast::showEvent(QShowEvent* event) {
    if (!placed_ && corrections_ == 0) {
        // Opened for the first time: beside the owner. Wherever it is moved after that, it
        // opens there again.
        fitToScreen();
        placeBesideOwner();
        if (QWindow* handle = windowHandle()) {
            handle->installEventFilter(this);
        }
        installEventFilter(this);
    }
    QWidget::showEvent(event);
    // Shown again (also restored from the task bar): follow the edits, from the current palette.
    if (!following_) {
        following_ = connect(&document_, &PaletteDocument::changed, this, &FrmContrast::onEdited);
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
    return CheckContrast(SeenAs(document_.colours(), vision()), document_.style());
}

void FrmContrast::refresh() {
    const ColourModel seen = SeenAs(document_.colours(), vision());
    const ContrastReport report = CheckContrast(seen, document_.style());
    const Rgb background = ColourOf(seen, Target::Background);
    bool anyFailing = false;
    for (int row = 0; row < kRows; ++row) {
        const ContrastRow& line = report.rows[row];
        const RowCells& cells = cells_[row];
        if (SetText(cells.pair, ReportText(line.pair))) {
            cells.fix->setAccessibleName(tr("Fix %1").arg(cells.pair->text()));
        }
        SetText(cells.ratio, FromUtf8(RatioText(line.ratio)));
        SetText(cells.verdict, ReportText(line.verdict));
        if (line.second == Target::Background) {
            const double lc = ApcaContrast(ColourOf(seen, line.first), background);
            SetText(cells.apca, FromUtf8(ApcaText(lc)));
            SetText(cells.apcaUse, ReportText(ApcaUse(lc)));
        }
        cells.fix->setVisible(!line.passesAA());
        anyFailing = anyFailing || !line.passesAA();
    }
    cmdFixAll_->setEnabled(anyFailing);

    SetPaletteColour(sample_, QPalette::Window, ToQColor(background));
    for (const TargetInfo& target : kTargets) {
        if (QLabel* caption = sampleCaptions_[TargetIndex(target.target)]) {
            SetPaletteColour(caption, QPalette::WindowText,
                             ToQColor(ColourOf(seen, target.target)));
        }
    }

    SetText(hoverCue_, ReportText(report.hoverCue));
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

// Each fix is the model's choice (model/contrast_fixes.h), made as one change of the document
// that ends with the last fixed colour's target selected in the main window.
void FrmContrast::onFix(int row) {
    const std::optional<PlannedFix> fix =
        PlanFix(document_.colours(), document_.style(), static_cast<std::size_t>(row), vision());
    if (!fix) {
        tellFixes({});
        return;
    }
    ColourModel colours = document_.colours();
    SetChannel(colours, fix->target, Channel::Red, fix->colour.red);
    SetChannel(colours, fix->target, Channel::Green, fix->colour.green);
    SetChannel(colours, fix->target, Channel::Blue, fix->colour.blue);
    applyFixes({*fix}, colours);
}

void FrmContrast::onFixAll() {
    const FixPlan plan = PlanFixAll(document_.colours(), document_.style(), vision());
    applyFixes(plan.fixes, plan.colours);
}

void FrmContrast::applyFixes(const std::vector<PlannedFix>& fixes, const ColourModel& colours) {
    if (!fixes.empty()) {
        fixing_ = true;
        // The light scheme's colours fixed; the style and the dark scheme as they are.
        PaletteState next = document_.state();
        next.colours = colours;
        document_.change(next, {.select = fixes.back().target});
        fixing_ = false;
    }
    tellFixes(fixes);
}

// "Link Color is now #D200D1. Link against Text still fails: no lightness of Link Color passes
// it together with Link on Background."
void FrmContrast::tellFixes(const std::vector<PlannedFix>& applied) {
    const ContrastReport normal = CheckContrast(document_.colours(), document_.style());
    const ContrastReport seen = reportAsSeen();
    const auto pair = [&normal](std::size_t row) { return ReportText(normal.rows[row].pair); };
    QStringList sentences;
    for (const PlannedFix& fix : applied) {
        const QString caption = Translated("Design", ControlOf(normal.rows[fix.row].first).caption);
        sentences << tr("%1 is now %2.").arg(caption, FromUtf8(HexColourText(fix.colour)));
        if (fix.normalOnly) {
            sentences << tr("No lightness of it passes %1 for %2 as well.")
                             .arg(pair(fix.row), cbViewAs_->currentText());
        }
        QStringList left;
        for (const std::size_t row : fix.leftFailing) {
            if (!normal.rows[row].passesAA() || !seen.rows[row].passesAA()) {
                left << pair(row);
            }
        }
        if (!left.isEmpty()) {
            // One row, or several joined by "and": each its own sentence, for the languages
            // whose verb and pronoun follow the number.
            sentences << (left.size() == 1
                              ? tr("%1 still fails: no lightness of %2 passes it together with %3.")
                              : tr("%1 still fail: no lightness of %2 passes them together with "
                                   "%3."))
                             .arg(left.join(tr(" and ")), caption, pair(fix.row));
        }
    }
    fixStatus_->setText(sentences.join(tr(" ", "between the sentences of a fix")));
    fixStatus_->setVisible(!sentences.isEmpty());
}

} // namespace tintory
