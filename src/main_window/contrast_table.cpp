// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/contrast_table.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>

#include <array>
#include <memory>
#include <vector>

namespace tintory {
namespace {

// The columns as a screen reader names them; the labels each column's cell reads, or the button
// it holds.
struct Column {
    // Untranslated and marked for the "ContrastTable" context; HeaderText translates it each time
    // it is read.
    const char* header;
    const char* scheme;                // how the header names the scheme; none for the colours
    std::array<const char*, 2> labels; // object names before the row number; "" for none
    const char* fix = "";              // the Fix button's object name before the row number
};

// A format whose %1 takes the translated header, so the dark scheme's Contrast column reads
// "Contrast, dark scheme".
constexpr const char* kLight = QT_TRANSLATE_NOOP("ContrastTable", "%1, light scheme");
constexpr const char* kDark = QT_TRANSLATE_NOOP("ContrastTable", "%1, dark scheme");

// The pair of colours, then the same four columns for the light scheme and again for the dark. A
// column's place in this array is its accessible column index and is used in every cell index
// below.
constexpr std::array<Column, 9> kColumns{{
    {QT_TRANSLATE_NOOP("ContrastTable", "Colors"), nullptr, {"pair", ""}},
    {QT_TRANSLATE_NOOP("ContrastTable", "Contrast"), kLight, {"ratio", ""}},
    {QT_TRANSLATE_NOOP("ContrastTable", "Verdict"), kLight, {"verdict", ""}},
    {QT_TRANSLATE_NOOP("ContrastTable", "APCA Lc"), kLight, {"apca", "apcaUse"}},
    {QT_TRANSLATE_NOOP("ContrastTable", "Fix"), kLight, {"", ""}, "fix"},
    {QT_TRANSLATE_NOOP("ContrastTable", "Contrast"), kDark, {"ratioDark", ""}},
    {QT_TRANSLATE_NOOP("ContrastTable", "Verdict"), kDark, {"verdictDark", ""}},
    {QT_TRANSLATE_NOOP("ContrastTable", "APCA Lc"), kDark, {"apcaDark", "apcaUseDark"}},
    {QT_TRANSLATE_NOOP("ContrastTable", "Fix"), kDark, {"", ""}, "fixDark"},
}};
// The header cells sit before row 0, so a cell index adds one to the row, and the header row takes
// indices 0 to 8.
constexpr int kHeaderRow = -1;

// A dynamic property on the grid that holds its row count. The factory also takes its presence as
// the mark of a presented grid.
const char* kPropertyRows = "tintoryContrastRows";

// Adds the scheme to every column but the first, so column 3 reads "APCA Lc, light scheme" and
// column 0 reads just "Colors".
QString HeaderText(int column) {
    const Column& of = kColumns[column];
    const QString header = QCoreApplication::translate("ContrastTable", of.header);
    return of.scheme == nullptr
               ? header
               : QCoreApplication::translate("ContrastTable", of.scheme).arg(header);
}

// Declared ahead because the cell's members, defined after the table, reach the grid and the other
// cells through it.
class TableAccessible;

// One cell, or with row kHeaderRow one column's header: no widget of its own, it reads the
// row's labels and holds the row's Fix button.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // The cell does not own the table. The table's destructor deletes the cells, so table_ stays
    // alive as long as they do.
    CellAccessible(const TableAccessible* table, int row, int column)
        : table_(table), row_(row), column_(column) {}

    bool isValid() const override;
    // The cell has no QObject of its own, so Qt's registry keeps it only under the id the table
    // stores.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    // The Fix button is the cell's only child, and only while it is shown; every other cell
    // reports none.
    QAccessibleInterface* child(int index) const override {
        QAbstractButton* fix = fixButton();
        return index == 0 && fix != nullptr ? QAccessible::queryAccessibleInterface(fix) : nullptr;
    }
    int childCount() const override { return fixButton() != nullptr ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        QAbstractButton* fix = fixButton();
        return fix != nullptr && child != nullptr && child->object() == fix ? 0 : -1;
    }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override {
        return row_ == kHeaderRow ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    // The only flag set is invisible, which is on when the grid is hidden or the table is gone.
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !isValid() || !grid()->isVisible();
        return state;
    }
    // Answers only the table-cell cast. TableAccessible::indexOfChild relies on this to recognise
    // its own cells.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    // Nothing in the table can be selected, so every selection query answers empty or false.
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    QWidget* grid() const;
    QLabel* label(const char* name) const;
    // The row's Fix button while it is shown.
    QAbstractButton* fixButton() const;

    const TableAccessible* table_;
    int row_;
    int column_;
};

class TableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // Rows are read from the grid's property on each call, so a later PresentAsContrastTable with
    // a new count is seen without a new interface.
    explicit TableAccessible(QWidget* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    // Qt's registry holds the cells. They are deleted here, by the ids made so far, so no cell
    // outlives the table it points to.
    ~TableAccessible() override {
        for (const QAccessible::Id id : ids_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    QWidget* grid() const { return widget(); }
    int rows() const { return grid()->property(kPropertyRows).toInt(); }

    // The cell, made once and kept by Qt's registry of interfaces until the table goes.
    QAccessibleInterface* cell(int row, int column) const {
        // The header row, -1, is allowed; any other row or column out of range gives null.
        if (row < kHeaderRow || row >= rows() || column < 0 || column >= columnCount()) {
            return nullptr;
        }
        // Row-major with the header row first: row 2, column 4 gives (2 + 1) × 9 + 4 = 31.
        const std::size_t index = static_cast<std::size_t>((row + 1) * columnCount() + column);
        // Grows when rows were added since the last call. A zero id marks a cell not yet made.
        if (ids_.size() <= index) {
            ids_.resize(static_cast<std::size_t>((rows() + 1) * columnCount()), 0);
        }
        if (ids_[index] == 0) {
            ids_[index] =
                QAccessible::registerAccessibleInterface(new CellAccessible(this, row, column));
        }
        return QAccessible::accessibleInterface(ids_[index]);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return QCoreApplication::translate("ContrastTable", "Contrast results");
        }
        return QAccessibleWidget::text(t);
    }
    // One header row plus the data rows, nine cells each: 3 rows give 36 children.
    int childCount() const override { return (rows() + 1) * columnCount(); }
    QAccessibleInterface* child(int index) const override {
        // Inverts the cell index: index 31 gives row 31 / 9 − 1 = 2 and column 4.
        return index < 0 ? nullptr : cell(index / columnCount() - 1, index % columnCount());
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // interface_cast is not const, so the const is cast away to ask whether the child is a
        // cell.
        QAccessibleInterface* that = const_cast<QAccessibleInterface*>(child);
        if (auto* cell = static_cast<QAccessibleTableCellInterface*>(
                that->interface_cast(QAccessible::TableCellInterface))) {
            // Anything that is not a cell, or is a cell of another table, gives -1.
            if (cell->table() == this) {
                return (cell->rowIndex() + 1) * columnCount() + cell->columnIndex();
            }
        }
        return -1;
    }
    // Checks every cell in turn against rect(), which is in global coordinates. Header cells have
    // an empty rect, so they are never hit.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int index = 0; index < childCount(); ++index) {
            QAccessibleInterface* cell = child(index);
            if (cell != nullptr && cell->rect().contains(x, y)) {
                return cell;
            }
        }
        return nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Only data rows are reached here; header cells come through child() or a cell's
    // columnHeaderCells().
    QAccessibleInterface* cellAt(int row, int column) const override {
        return row < 0 ? nullptr : cell(row, column);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override {
        return column >= 0 && column < columnCount() ? HeaderText(column) : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return static_cast<int>(kColumns.size()); }
    int rowCount() const override { return rows(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // Registry ids by cell index, filled in lazily by the const cell(), hence mutable.
    mutable std::vector<QAccessible::Id> ids_;
};

// The cell lasts only as long as its table interface does.
bool CellAccessible::isValid() const {
    return table_ != nullptr && table_->isValid();
}

QWindow* CellAccessible::window() const {
    return table_->window();
}

QAccessibleInterface* CellAccessible::parent() const {
    return const_cast<TableAccessible*>(table_);
}

QAccessibleInterface* CellAccessible::table() const {
    return const_cast<TableAccessible*>(table_);
}

QWidget* CellAccessible::grid() const {
    return table_->grid();
}

// Looks for the prefix plus the row, as "ratioDark3" for row 3, among the grid's direct children.
// An empty prefix means no label.
QLabel* CellAccessible::label(const char* name) const {
    if (*name == '\0') {
        return nullptr;
    }
    return grid()->findChild<QLabel*>(QString::fromLatin1(name) + QString::number(row_),
                                      Qt::FindDirectChildrenOnly);
}

QAbstractButton* CellAccessible::fixButton() const {
    const char* name = kColumns[column_].fix;
    if (row_ == kHeaderRow || *name == '\0') {
        return nullptr;
    }
    auto* fix = grid()->findChild<QAbstractButton*>(
        QString::fromLatin1(name) + QString::number(row_), Qt::FindDirectChildrenOnly);
    // A button hidden within the grid counts as absent, so the cell then reads its labels and has
    // no child.
    return fix != nullptr && fix->isVisibleTo(grid()) ? fix : nullptr;
}

// Only the Name is given; other kinds of text are empty.
QString CellAccessible::text(QAccessible::Text t) const {
    if (t != QAccessible::Name || !isValid()) {
        return {};
    }
    if (row_ == kHeaderRow) {
        return HeaderText(column_);
    }
    // A shown Fix button lends its own accessible name to the cell.
    if (QAbstractButton* fix = fixButton()) {
        return QAccessible::queryAccessibleInterface(fix)->text(QAccessible::Name);
    }
    // Joins the column's non-empty label texts with a space, so an APCA cell reads its value and
    // then its use label. A cell with no text reads empty.
    QStringList parts;
    for (const char* name : kColumns[column_].labels) {
        if (const QLabel* cell = label(name); cell != nullptr && !cell->text().isEmpty()) {
            parts << cell->text();
        }
    }
    return parts.join(QLatin1Char(' '));
}

// The union of the global rectangles of the cell's labels and its shown Fix button. Uniting with
// an empty QRect changes nothing, so a cell whose widgets are not found stays empty.
QRect CellAccessible::rect() const {
    if (!isValid() || row_ == kHeaderRow) {
        return {};
    }
    QRect area;
    for (const char* name : kColumns[column_].labels) {
        if (const QLabel* cell = label(name)) {
            area |= QRect(cell->mapToGlobal(QPoint(0, 0)), cell->size());
        }
    }
    if (const QAbstractButton* fix = fixButton()) {
        area |= QRect(fix->mapToGlobal(QPoint(0, 0)), fix->size());
    }
    return area;
}

// Each data cell points to the one header of its column; a header cell has none.
QList<QAccessibleInterface*> CellAccessible::columnHeaderCells() const {
    if (row_ == kHeaderRow) {
        return {};
    }
    return {table_->cell(kHeaderRow, column_)};
}

// Qt asks the installed factories for an object's interface. This one answers only for a widget
// with the table's object name that also carries the rows property. Every other object is left to
// Qt's other factories.
QAccessibleInterface* ContrastTableFactory(const QString&, QObject* object) {
    if (object != nullptr && object->isWidgetType() &&
        object->objectName() == QLatin1String(kContrastTableName) &&
        object->property(kPropertyRows).isValid()) {
        return new TableAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

} // namespace

// Makes the grid read as a table of rows data rows under one header row. The static installs the
// factory once, on the first call.
void PresentAsContrastTable(QWidget* grid, int rows) {
    static const bool installed = [] {
        QAccessible::installFactory(&ContrastTableFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // The factory takes the grid only when both the name and the property are set. Calling again
    // with a new count changes only the property, which rows() reads each time.
    grid->setObjectName(QLatin1String(kContrastTableName));
    grid->setProperty(kPropertyRows, rows);
}

} // namespace tintory
