// The widget behind a CListCtrl: a list in report view. A dialog shown again keeps its list's
// columns and rows from the last showing instead of building them anew: the showing's
// InsertColumn and InsertItem calls, made in order, take them over one by one, and only what
// differs from the last showing is given to the item model. Whatever the showing did not take
// (columns, rows, cells given no text) is dropped at Settle, which runs before the list is used
// in any other way or shown, so what the list holds is what the showing's calls built.
#pragma once

#include <QStringView>
#include <QTreeWidget>

#include <cstdint>
#include <functional>
#include <vector>

class ListViewWidget : public QTreeWidget {
  public:
    explicit ListViewWidget(QWidget* parent);

    // At the dialog's next showing: the columns and rows are kept to be taken again, nothing
    // is selected and the first row is at the top.
    void KeepForReuse();
    // Takes over the next kept column for an insert at `column`; false when there is none (the
    // list is settled then).
    bool TakeColumn(int column);
    // Inserts a row as a new list would hold it after the showing's inserts so far; false when
    // this insert does not come in order (the list is settled then).
    bool TakeRow(int row, QStringView text);
    // A cell's text while rows are being taken (-1: not taking rows, the caller goes on as usual).
    int SetTakenText(int row, int column, QStringView text);
    // Drops what the showing did not take and ends taking over.
    void Settle();
    // Drops the columns the showing did not take, before a row is inserted.
    void SettleColumns();

    // Told of every click of the left button: the row under the mouse, -1 beside the rows.
    // A click on the row already selected is told too (it changes no selection).
    std::function<void(int row)> clicked;

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void SetCell(QTreeWidgetItem* item, int column, QStringView text);

    int m_keptColumns = -1; // -1: columns are not being taken over
    int m_takenColumns = 0;
    bool m_takingRows = false;
    int m_takenRows = 0;
    // Per taken row, the columns given a text this showing (bit c: column c).
    std::vector<std::uint64_t> m_textColumns;
};
