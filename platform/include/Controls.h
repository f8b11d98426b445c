// The dialog controls, as GetDlgItem hands them out.
#pragma once

#include "CString.h"
#include "CWnd.h"

constexpr UINT BST_UNCHECKED = 0;
constexpr UINT BST_CHECKED = 1;
constexpr int CB_ERR = -1;
constexpr int LB_ERR = -1;

class CButton : public CWnd {
  public:
    void SetCheck(int check);
    int GetCheck() const;
};

class CStatic : public CWnd {
  public:
    void SetTextColor(COLORREF colour);
    COLORREF GetTextColor() const;
    // A click on a static control taken over with SubclassDlgItem.
    virtual void OnClicked() {}
};

class CEdit : public CWnd {
  public:
    void SetLimitText(int maxChars);
    void SetReadOnly(BOOL readOnly = TRUE);
    void SetSel(int start, int end);
    void ReplaceSel(const CString& text);
    // Multi-line edits: the number of lines, and scrolling by lines.
    int GetLineCount() const;
    void LineScroll(int lines);
};

class CComboBox : public CWnd {
  public:
    int AddString(const CString& text);
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    void GetLBText(int index, CString& text) const;
    void ResetContent();
    int DeleteString(int index);
    // The first entry from `start` + 1 on (wrapping round) equal to the text; -1 searches all.
    int FindStringExact(int start, const CString& text) const;
};

class CListBox : public CWnd {
  public:
    int AddString(const CString& text);
    int DeleteString(int index);
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    void GetText(int index, CString& text) const;
    void ResetContent();
};

constexpr int LVCFMT_LEFT = 0;
constexpr int LVCFMT_RIGHT = 1;
constexpr int LVCFMT_CENTER = 2;
constexpr DWORD LVS_EX_FULLROWSELECT = 0x20;

// A list in report view: rows of texts under column headings.
class CListCtrl : public CWnd {
  public:
    int InsertColumn(int column, const CString& heading, int format = LVCFMT_LEFT, int width = -1);
    BOOL DeleteColumn(int column);
    int GetColumnCount() const;
    CString GetColumnHeading(int column) const;
    int InsertItem(int row, const CString& text);
    BOOL SetItemText(int row, int column, const CString& text);
    CString GetItemText(int row, int column) const;
    int GetItemCount() const;
    BOOL DeleteAllItems();
    DWORD SetExtendedStyle(DWORD style);
    // The row the user last picked (-1: none), and marking a row without telling the dialog.
    int GetSelectionMark() const;
    int SetSelectionMark(int row);
    // Clicks a row (-1: beside the rows) with the left button as the user would.
    void ClickRow(int row);
};

class CSpinButtonCtrl : public CWnd {
  public:
    void SetRange(int lower, int upper);
    int SetPos(int position);
    int GetPos() const;
    // Presses the up (+1) or down (-1) arrow as the user would.
    void Step(int step);
};

// A track bar. The dialog hears of every move the user makes through OnVScroll (upright
// bars) or OnHScroll, the new position already set.
class CSliderCtrl : public CWnd {
  public:
    void SetRange(int minimum, int maximum, BOOL redraw = FALSE);
    int SetPos(int position);
    int GetPos() const;
    // Moves the thumb as the user would (tests and scripts).
    void Drag(int position);
};
