/*
 * Carries out the take-over of a dialog list's columns and rows from its last showing.
 * KeepForReuse records the column count and starts the take-over. TakeColumn and TakeRow accept
 * inserts only in strict order (columns 0, 1, … and then rows 0, 1, …), and any call out of order
 * settles the list. SetTakenText marks each cell it is given in a 64-bit mask per row. Settle
 * trims the columns and rows not taken and empties the unmarked cells. All columns must be taken
 * before the first row, since TakeRow settles the columns first.
 */
#include "ListViewWidget.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {
// The width of each row's mask: rows are taken only while the list has at most this many columns.
constexpr int kMarkedColumns = 64;
}

ListViewWidget::ListViewWidget(QWidget* parent) : QTreeWidget(parent) {}

void ListViewWidget::mouseReleaseEvent(QMouseEvent* event) {
    QTreeWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !clicked) return;
    const QPoint at = event->position().toPoint();
    // A release outside the list area, as after dragging out, reports nothing.
    if (!viewport()->rect().contains(at)) return;
    // itemAt gives null beside the rows, and the index of a null item is -1.
    clicked(indexOfTopLevelItem(itemAt(at)));
}

void ListViewWidget::KeepForReuse() {
    // A new list has nothing selected, no current row and shows its first row at the top;
    // taking that away makes no selection change the dialog hears of.
    if (currentItem() || selectionModel()->hasSelection()) {
        const QSignalBlocker quiet(this);
        clearSelection();
        setCurrentItem(nullptr);
    }
    // Nor has it ever had a current row: the focus coming in makes its first row current.
    reset();
    if (verticalScrollBar()->value() != 0) verticalScrollBar()->setValue(0);
    // A count of 0 or more starts the column take-over; -1 means it is off.
    m_keptColumns = columnCount();
    m_takenColumns = 0;
    m_takingRows = true;
    m_takenRows = 0;
    m_textColumns.clear();
}

bool ListViewWidget::TakeColumn(int column) {
    // A column is taken only while the take-over is on, the insert is at the next position in
    // order, a kept column is left, and no row has been taken. With 3 kept columns, inserts at 0,
    // 1 and 2 are taken; a fourth insert settles the list and is done the usual way.
    if (m_keptColumns < 0 || column != m_takenColumns || m_takenColumns >= m_keptColumns || m_takenRows > 0) {
        Settle();
        return false;
    }
    ++m_takenColumns;
    return true;
}

void ListViewWidget::SettleColumns() {
    if (m_keptColumns < 0) return;
    // Drops the kept columns that were not taken: with 4 kept and 2 taken, the list ends with 2.
    if (columnCount() > m_takenColumns) setColumnCount(m_takenColumns);
    m_keptColumns = -1;
}

void ListViewWidget::SetCell(QTreeWidgetItem* item, int column, QStringView text) {
    // Text is written only when it differs, so an unchanged cell causes no model change.
    if (item->text(column) != text) item->setText(column, text.toString());
}

bool ListViewWidget::TakeRow(int row, QStringView text) {
    SettleColumns();
    if (!m_takingRows) return false;
    // With more than 64 columns a row's cells cannot all be marked, so the take-over stops.
    if (row != m_takenRows || columnCount() > kMarkedColumns) {
        Settle();
        return false;
    }
    // An existing row at that index is reused; beyond the kept rows, a new row is appended.
    if (m_takenRows < topLevelItemCount()) {
        SetCell(topLevelItem(m_takenRows), 0, text);
    } else {
        auto* item = new QTreeWidgetItem();
        item->setText(0, text.toString());
        addTopLevelItem(item);
    }
    // Mask 1: only column 0 has been given a text so far.
    m_textColumns.push_back(1);
    ++m_takenRows;
    return true;
}

int ListViewWidget::SetTakenText(int row, int column, QStringView text) {
    SettleColumns();
    if (!m_takingRows) return -1;
    // A cell out of range gives 0, not -1, so the caller returns FALSE and does not fall back.
    if (row < 0 || row >= m_takenRows || column < 0 || column >= columnCount()) return 0;
    SetCell(topLevelItem(row), column, text);
    m_textColumns[std::size_t(row)] |= std::uint64_t(1) << column;
    return 1;
}

void ListViewWidget::Settle() {
    SettleColumns();
    if (!m_takingRows) return;
    m_takingRows = false;
    // With no row taken, everything is cleared at once rather than deleted row by row.
    if (m_takenRows == 0) {
        if (topLevelItemCount() > 0) clear();
    } else {
        while (topLevelItemCount() > m_takenRows)
            delete takeTopLevelItem(topLevelItemCount() - 1);
    }
    // A cell the showing gave no text is empty, as in a new row.
    for (int row = 0; row < m_takenRows; ++row) {
        QTreeWidgetItem* item = topLevelItem(row);
        const int columns = item->columnCount();
        const std::uint64_t given = m_textColumns[std::size_t(row)];
        // A row whose mask covers every column is skipped: 3 columns need 0b111 = 7. At exactly 64
        // columns the mask is all ones, since shifting by 64 is undefined.
        if (columns <= kMarkedColumns &&
            given == (columns == kMarkedColumns ? ~std::uint64_t(0) : (std::uint64_t(1) << columns) - 1))
            continue;
        // Otherwise each cell not marked that still holds display data gets an invalid value, as a
        // new row has.
        for (int column = 0; column < columns; ++column)
            if (!(column < kMarkedColumns && (given >> column & 1)) &&
                item->data(column, Qt::DisplayRole).isValid())
                item->setData(column, Qt::DisplayRole, QVariant());
    }
    m_textColumns.clear();
}
