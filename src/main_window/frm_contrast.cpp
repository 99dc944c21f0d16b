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

// The two schemes' columns, Light and then Dark, in the order of Scheme: what their widgets'
// object names end in (see main_window/contrast_table.h) and where each starts in the grid.
struct SchemeColumn {
    ColourScheme scheme;
    const char* suffix;
    int column; // its Contrast column; Verdict, APCA Lc (two) and Fix follow
};
constexpr int kGridHeaderRows = 2; // the schemes' headings, then the columns'
constexpr int kSchemeColumns = 5;
constexpr std::array kSchemeColumnsOf{
    SchemeColumn{.scheme = ColourScheme::Light, .suffix = "", .column = 2},
    // After the Light columns and a rule between the two.
    SchemeColumn{.scheme = ColourScheme::Dark, .suffix = "Dark", .column = 2 + kSchemeColumns + 1},
};

QString NameOf(const char* name, const SchemeColumn& scheme) {
    return QString::fromLatin1(name) + QString::fromLatin1(scheme.suffix);
}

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
    createFixStatus();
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
    const auto bold = [](QLabel* label) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        return label;
    };
    const auto header = [table, grid, &bold](const QString& text, int column, int span) {
        grid->addWidget(bold(new QLabel(text, table)), 1, column, 1, span);
    };
    header(tr("Colors"), 1, 1);
    for (const SchemeColumn& scheme : kSchemeColumnsOf) {
        SchemeParts& parts = parts_[SchemeIndex(scheme.scheme)];
        parts.heading = bold(new QLabel(table));
        parts.heading->setObjectName(NameOf("scheme", scheme));
        grid->addWidget(parts.heading, 0, scheme.column, 1, kSchemeColumns);
        header(tr("Contrast"), scheme.column, 1);
        header(tr("Verdict"), scheme.column + 1, 1);
        header(tr("APCA Lc"), scheme.column + 2, 2);
    }
    // A rule between the schemes, from their headings to the last row.
    auto* rule = new QFrame(table);
    rule->setFrameShape(QFrame::VLine);
    rule->setFrameShadow(QFrame::Sunken);
    grid->addWidget(rule, 0, kSchemeColumnsOf[1].column - 1, kGridHeaderRows + kRows, 1);

    for (int row = 0; row < kRows; ++row) {
        RowCells& cells = cells_[row];
        const int gridRow = kGridHeaderRows + row;
        const auto cell = [table, grid, row, gridRow](const QString& name, int column,
                                                      Qt::Alignment align) {
            auto* label = new QLabel(table);
            label->setObjectName(name + QString::number(row));
            label->setAlignment(align | Qt::AlignVCenter);
            grid->addWidget(label, gridRow, column);
            return label;
        };
        // The row's number, which is its Fix button's access key in the Light column.
        cells.number = cell(QStringLiteral("number"), 0, Qt::AlignRight);
        cells.number->setText(QString::number(row + 1));
        cells.pair = cell(QStringLiteral("pair"), 1, Qt::AlignLeft);
        for (const SchemeColumn& scheme : kSchemeColumnsOf) {
            SchemeCells& in = cells.schemes[SchemeIndex(scheme.scheme)];
            in.ratio = cell(NameOf("ratio", scheme), scheme.column, Qt::AlignRight);
            in.verdict = cell(NameOf("verdict", scheme), scheme.column + 1, Qt::AlignLeft);
            in.apca = cell(NameOf("apca", scheme), scheme.column + 2, Qt::AlignRight);
            in.apcaUse = cell(NameOf("apcaUse", scheme), scheme.column + 3, Qt::AlignLeft);
            // The Light column's buttons have the rows' numbers for access keys; there are not
            // as many keys again for the Dark column's, which Tab and screen readers reach.
            in.fix = new QPushButton(scheme.scheme == ColourScheme::Light
                                         ? tr("Fix &%1").arg(row + 1)
                                         : tr("Fix", "a Fix button of the dark scheme's column"),
                                     table);
            in.fix->setObjectName(NameOf("fix", scheme) + QString::number(row));
            // A row that passes keeps the button's room, so that the table does not shift as
            // rows come to pass or fail.
            QSizePolicy policy = in.fix->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            in.fix->setSizePolicy(policy);
            in.fix->hide();
            grid->addWidget(in.fix, gridRow, scheme.column + 4);
            connect(in.fix, &QPushButton::clicked, this,
                    [this, scheme = scheme.scheme, row] { onFix(scheme, row); });
        }
    }
    // Each Fix All under the columns of its scheme.
    for (const SchemeColumn& scheme : kSchemeColumnsOf) {
        QPushButton*& fixAll = parts_[SchemeIndex(scheme.scheme)].fixAll;
        fixAll = new QPushButton(
            scheme.scheme == ColourScheme::Light ? tr("Fix &All") : tr("Fix All &Dark"), table);
        fixAll->setObjectName(NameOf("cmdFixAll", scheme));
        grid->addWidget(fixAll, kGridHeaderRows + kRows, scheme.column, 1, kSchemeColumns,
                        Qt::AlignLeft);
        connect(fixAll, &QPushButton::clicked, this,
                [this, scheme = scheme.scheme] { onFixAll(scheme); });
    }
    // What is left of the width goes after the table, not between its columns.
    grid->setColumnStretch(grid->columnCount(), 1);
    layout_->addWidget(table);
}

void FrmContrast::createFixStatus() {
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
    // Each scheme's captions on its background in the page's colours, as the main window's
    // swatch square shows them, but as the chosen view sees them; side by side as the columns.
    auto* row = new QHBoxLayout;
    for (const SchemeColumn& scheme : kSchemeColumnsOf) {
        SchemeParts& parts = parts_[SchemeIndex(scheme.scheme)];
        auto* column = new QVBoxLayout;
        parts.sampleHeading = new QLabel(this);
        parts.sampleHeading->setObjectName(NameOf("sampleHeading", scheme));
        column->addWidget(parts.sampleHeading);
        parts.sample = new QFrame(this);
        parts.sample->setObjectName(NameOf("sample", scheme));
        parts.sample->setAccessibleName(scheme.scheme == ColourScheme::Light ? tr("Sample")
                                                                             : tr("Dark sample"));
        parts.sample->setFrameShape(QFrame::Box);
        parts.sample->setAutoFillBackground(true);
        auto* captions = new QVBoxLayout(parts.sample);
        for (const TargetControl& target : kTargetControls) {
            if (target.swatch.empty()) {
                continue;
            }
            auto* caption = new QLabel(Translated("Design", target.caption), parts.sample);
            caption->setObjectName(NameOf("sample", scheme) +
                                   QString::number(TargetIndex(target.target)));
            captions->addWidget(caption);
            parts.sampleCaptions[TargetIndex(target.target)] = caption;
        }
        // As wide as its captions, whatever its heading says.
        column->addWidget(parts.sample, 0, Qt::AlignLeft);
        column->addStretch();
        row->addLayout(column);
    }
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
    for (const SchemeColumn& scheme : kSchemeColumnsOf) {
        parts_[SchemeIndex(scheme.scheme)].hoverCue =
            note(QString(), NameOf("hoverCue", scheme).toLatin1().constData());
    }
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

SchemeColours FrmContrast::colours(ColourScheme scheme) const {
    return ColoursOf(document_.state(), scheme);
}

ContrastReport FrmContrast::reportAsSeen(ColourScheme scheme) const {
    return CheckScheme(SeenAs(colours(scheme), vision()), document_.style());
}

void FrmContrast::refresh() {
    for (const SchemeColumn& scheme : kSchemeColumnsOf) {
        refreshScheme(scheme.scheme);
    }
}

void FrmContrast::refreshScheme(ColourScheme scheme) {
    const bool following = !document_.state().dark.has_value();
    const SchemeParts& parts = parts_[SchemeIndex(scheme)];
    const QString heading = scheme == ColourScheme::Light ? tr("Light")
                            : following                   ? tr("Dark (follows Light)")
                                                          : tr("Dark");
    SetText(parts.heading, heading);
    SetText(parts.sampleHeading, heading);

    const SchemeColours seen = SeenAs(colours(scheme), vision());
    const ContrastReport report = CheckScheme(seen, document_.style());
    const Rgb background = seen[TargetIndex(Target::Background)];
    bool anyFailing = false;
    for (int row = 0; row < kRows; ++row) {
        const ContrastRow& line = report.rows[row];
        const RowCells& cells = cells_[row];
        const SchemeCells& in = cells.schemes[SchemeIndex(scheme)];
        const QString pair = ReportText(line.pair);
        if (SetText(cells.pair, pair) || in.fix->accessibleName().isEmpty()) {
            in.fix->setAccessibleName(scheme == ColourScheme::Light
                                          ? tr("Fix %1").arg(pair)
                                          : tr("Fix %1 in the dark scheme").arg(pair));
        }
        SetText(in.ratio, FromUtf8(RatioText(line.ratio)));
        SetText(in.verdict, ReportText(line.verdict));
        if (line.second == Target::Background) {
            const double lc = ApcaContrast(seen[TargetIndex(line.first)], background);
            SetText(in.apca, FromUtf8(ApcaText(lc)));
            SetText(in.apcaUse, ReportText(ApcaUse(lc)));
        }
        in.fix->setVisible(!line.passesAA());
        anyFailing = anyFailing || !line.passesAA();
    }
    parts.fixAll->setEnabled(anyFailing);

    SetPaletteColour(parts.sample, QPalette::Window, ToQColor(background));
    for (const TargetInfo& target : kTargets) {
        if (QLabel* caption = parts.sampleCaptions[TargetIndex(target.target)]) {
            SetPaletteColour(caption, QPalette::WindowText,
                             ToQColor(seen[TargetIndex(target.target)]));
        }
    }

    // The light scheme's cue as it always was; the dark scheme's where it is a scheme of its
    // own and says something else.
    QString cue = ReportText(report.hoverCue);
    if (scheme == ColourScheme::Dark) {
        const std::string light = reportAsSeen(ColourScheme::Light).hoverCue;
        cue = following || report.hoverCue.empty() || report.hoverCue == light
                  ? QString()
                  : tr("In the dark scheme: %1").arg(cue);
    }
    SetText(parts.hoverCue, cue);
    parts.hoverCue->setVisible(!cue.isEmpty());
}

void FrmContrast::onEdited() {
    // What a fix did stays until the next edit, whatever view is chosen meanwhile.
    if (!fixing_) {
        fixStatus_->clear();
        fixStatus_->hide();
    }
    refresh();
}

// Each fix is the model's choice (model/contrast_fixes.h), made on the colours of its column's
// scheme as one change of the document. A fix of the scheme that the main window edits ends
// with the last fixed colour's target selected there; a fix of the other leaves the selection.
void FrmContrast::onFix(ColourScheme scheme, int row) {
    const SchemeColours before = colours(scheme);
    const std::optional<PlannedFix> fix =
        PlanFix(before, document_.style(), static_cast<std::size_t>(row), vision());
    if (!fix) {
        tellFixes(scheme, {});
        return;
    }
    SchemeColours after = before;
    after[TargetIndex(fix->target)] = fix->colour;
    applyFixes(scheme, {*fix}, after);
}

void FrmContrast::onFixAll(ColourScheme scheme) {
    const FixPlan plan = PlanFixAll(colours(scheme), document_.style(), vision());
    applyFixes(scheme, plan.fixes, plan.colours);
}

void FrmContrast::applyFixes(ColourScheme scheme, const std::vector<PlannedFix>& fixes,
                             const SchemeColours& colours) {
    if (!fixes.empty()) {
        PaletteState next = document_.state();
        if (scheme == ColourScheme::Light) {
            // Each fixed colour stored as the sliders store it, the hover hex texts with it.
            for (const PlannedFix& fix : fixes) {
                next = WithColour(std::move(next), fix.target, colours[TargetIndex(fix.target)]);
            }
        } else {
            // The dark scheme is set from here on, where it followed the light one.
            next = WithDarkColours(std::move(next), colours);
        }
        PaletteCommand command;
        if (scheme == document_.editedScheme()) {
            command.select = fixes.back().target;
        }
        fixing_ = true;
        document_.change(next, command);
        fixing_ = false;
    }
    tellFixes(scheme, fixes);
}

// "Link Color is now #D200D1. Link against Text still fails: no lightness of Link Color passes
// it together with Link on Background."
void FrmContrast::tellFixes(ColourScheme scheme, const std::vector<PlannedFix>& applied) {
    const ContrastReport normal = CheckScheme(colours(scheme), document_.style());
    const ContrastReport seen = reportAsSeen(scheme);
    const auto pair = [&normal](std::size_t row) { return ReportText(normal.rows[row].pair); };
    QStringList sentences;
    for (const PlannedFix& fix : applied) {
        const QString caption = Translated("Design", ControlOf(normal.rows[fix.row].first).caption);
        const QString colour = FromUtf8(HexColourText(fix.colour));
        sentences << (scheme == ColourScheme::Light
                          ? tr("%1 is now %2.").arg(caption, colour)
                          : tr("%1 is now %2 in the dark scheme.").arg(caption, colour));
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
