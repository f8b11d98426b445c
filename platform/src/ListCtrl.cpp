/*
 * Carries out CListCtrl's column, row, selection and click calls on the control's ListViewWidget.
 * Inserts and SetItemText first offer themselves to the widget's take-over (TakeColumn, TakeRow,
 * SetTakenText), which reuses the last showing's columns and rows while the calls come in order.
 * When the take-over declines, they build the item model directly. Every other call gets the
 * widget through SettledList, so the untaken leftovers are dropped before the list is read or
 * changed in any other way. Selection changes the program makes are done with the widget's signals
 * blocked.
 */
#include "Controls.h"
#include "Internal.h"
#include "ListViewWidget.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <algorithm>

namespace {
// A view over the CString's UTF-16 text without copying it, for comparing with what the widget
// holds; it is valid only while `s` lives.
QStringView View(const CString& s) {
    return QStringView(reinterpret_cast<const QChar*>(s.Text().data()), qsizetype(s.Text().size()));
}

// Every list view the platform builds is a ListViewWidget (the dialogs make them).
ListViewWidget* ListView(const CWnd* control) {
    QWidget* widget = control ? control->Impl()->widget.data() : nullptr;
    // qobject_cast gives null for a null widget or one that is no QTreeWidget, so a control of
    // another kind yields null here.
    return static_cast<ListViewWidget*>(qobject_cast<QTreeWidget*>(widget));
}

// The list view for any use but taking over the last showing's columns and rows: whatever
// was not taken is dropped first.
ListViewWidget* SettledList(const CWnd* control) {
    auto* v = ListView(control);
    if (v) v->Settle();
    return v;
}
} // namespace

int CListCtrl::InsertColumn(int column, const CString& heading, int format, int width) {
    auto* v = ListView(this);
    if (!v) return -1;
    // Any format other than right or centre aligns left.
    Qt::Alignment align = format == LVCFMT_RIGHT    ? Qt::AlignRight
                          : format == LVCFMT_CENTER ? Qt::AlignHCenter
                                                    : Qt::AlignLeft;
    align |= Qt::AlignVCenter;
    if (v->TakeColumn(column)) {
        // The last showing's column: only what differs is set again.
        QTreeWidgetItem* header = v->headerItem();
        if (header->text(column) != View(heading)) header->setText(column, ToQ(heading));
        if (header->textAlignment(column) != int(align)) header->setTextAlignment(column, align);
        // A negative width stands for the header's default section size, which is what a newly
        // inserted column without a width keeps.
        if (width < 0) width = v->header()->defaultSectionSize();
        if (v->columnWidth(column) != width) v->setColumnWidth(column, width);
        return column;
    }
    // The column is clamped to 0..count: with 3 columns, an insert at 7 becomes 3 and appends, and
    // an insert at -2 becomes 0.
    if (const int count = v->columnCount(); (column = std::clamp(column, 0, count)) == count) {
        // A column added at the end: the others stay as they are.
        v->setColumnCount(count + 1);
        v->headerItem()->setText(column, ToQ(heading));
    } else {
        // An insert before the end rebuilds all headings: the existing ones are read, the new one
        // is inserted, and the whole list is set, so the later headings move one place right.
        QStringList headings;
        for (int i = 0; i < count; ++i)
            headings << v->headerItem()->text(i);
        headings.insert(column, ToQ(heading));
        v->setColumnCount(int(headings.size()));
        v->setHeaderLabels(headings);
    }
    v->headerItem()->setTextAlignment(column, align);
    if (width >= 0) v->setColumnWidth(column, width);
    return column;
}

BOOL CListCtrl::DeleteColumn(int column) {
    auto* v = SettledList(this);
    if (!v || column < 0 || column >= v->columnCount()) return FALSE;
    // Rebuilds the headings without the deleted one: deleting column 1 of A, B, C leaves A, C.
    QStringList headings;
    for (int i = 0; i < v->columnCount(); ++i)
        if (i != column) headings << v->headerItem()->text(i);
    v->setColumnCount(int(headings.size()));
    v->setHeaderLabels(headings);
    return TRUE;
}

int CListCtrl::GetColumnCount() const {
    auto* v = SettledList(this);
    return v ? v->columnCount() : 0;
}

CString CListCtrl::GetColumnHeading(int column) const {
    auto* v = SettledList(this);
    return v && column >= 0 && column < v->columnCount() ? FromQ(v->headerItem()->text(column)) : CString();
}

int CListCtrl::InsertItem(int row, const CString& text) {
    auto* v = ListView(this);
    if (!v) return -1;
    // A taken row keeps the requested index, which the take-over has matched with its count of
    // rows taken so far.
    if (v->TakeRow(row, View(text))) return row;
    row = std::clamp(row, 0, v->topLevelItemCount());
    auto* item = new QTreeWidgetItem();
    item->setText(0, ToQ(text));
    v->insertTopLevelItem(row, item);
    return row;
}

BOOL CListCtrl::SetItemText(int row, int column, const CString& text) {
    auto* v = ListView(this);
    if (!v) return FALSE;
    // SetTakenText gives -1 when rows are not being taken; otherwise its 0 or 1 is returned as
    // FALSE or TRUE.
    if (const int taken = v->SetTakenText(row, column, View(text)); taken >= 0) return taken;
    if (row < 0 || row >= v->topLevelItemCount() || column < 0 || column >= v->columnCount()) return FALSE;
    v->topLevelItem(row)->setText(column, ToQ(text));
    return TRUE;
}

CString CListCtrl::GetItemText(int row, int column) const {
    auto* v = SettledList(this);
    if (!v || row < 0 || row >= v->topLevelItemCount()) return CString();
    return FromQ(v->topLevelItem(row)->text(column));
}

int CListCtrl::GetItemCount() const {
    auto* v = SettledList(this);
    return v ? v->topLevelItemCount() : 0;
}

BOOL CListCtrl::DeleteAllItems() {
    auto* v = SettledList(this);
    if (!v) return FALSE;
    // Not the user's doing: the dialog hears of no selection change.
    const QSignalBlocker quiet(v);
    v->clear();
    return TRUE;
}

int CListCtrl::GetSelectionMark() const {
    auto* v = SettledList(this);
    if (!v) return -1;
    QTreeWidgetItem* item = v->currentItem();
    // The current item counts only while it is also selected; a current row that is not selected
    // gives -1.
    return item && item->isSelected() ? v->indexOfTopLevelItem(item) : -1;
}

int CListCtrl::SetSelectionMark(int row) {
    auto* v = SettledList(this);
    if (!v) return -1;
    // The old mark is read before the change, because it is the return value.
    const int old = GetSelectionMark();
    const QSignalBlocker quiet(v);
    // Any row out of range, -1 included, clears both the selection and the current item.
    if (row < 0 || row >= v->topLevelItemCount()) {
        v->clearSelection();
        v->setCurrentItem(nullptr);
    } else {
        v->setCurrentItem(v->topLevelItem(row));
        v->topLevelItem(row)->setSelected(true);
    }
    v->viewport()->update();
    return old;
}

void CListCtrl::ClickRow(int row) {
    auto* v = SettledList(this);
    if (!v) return;
    QWidget* area = v->viewport();
    // Without a valid row, the click lands 2 pixels inside the bottom-left corner of the list
    // area, where there is no row unless the rows fill the area.
    QPoint at(2, area->height() - 2);
    if (row >= 0 && row < v->topLevelItemCount()) at = v->visualItemRect(v->topLevelItem(row)).center();
    const QPointF global = area->mapToGlobal(QPointF(at));
    // A press and then a release are sent synchronously, so ListViewWidget's mouseReleaseEvent
    // runs and reports the row to `clicked` before this returns.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, QPointF(at), global, Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(area, &event);
    }
}

DWORD CListCtrl::SetExtendedStyle(DWORD style) {
    auto* v = ListView(this);
    if (v) {
        const bool rows = style & LVS_EX_FULLROWSELECT;
        v->setSelectionBehavior(rows ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
        // The focus frame spans the whole row too, not its first cell only.
        v->setAllColumnsShowFocus(rows);
    }
    // Always returns 0, whatever style was set before.
    return 0;
}
