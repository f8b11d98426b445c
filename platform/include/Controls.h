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

class CStatic : public CWnd {};

class CEdit : public CWnd {
public:
    void SetLimitText(int maxChars);
    void SetReadOnly(BOOL readOnly = TRUE);
    void SetSel(int start, int end);
    void ReplaceSel(const CString& text);
};

class CComboBox : public CWnd {
public:
    int AddString(const CString& text);
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    void GetLBText(int index, CString& text) const;
    void ResetContent();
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

class CSpinButtonCtrl : public CWnd {
public:
    void SetRange(int lower, int upper);
    int SetPos(int position);
    int GetPos() const;
};
