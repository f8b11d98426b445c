// Modal and modeless dialogs built from a DialogTemplate. A dialog object creates no
// widgets before DoModal or Create; a modal one can be shown again and again and keeps
// its members between showings, and its widgets too: built at the first showing, hidden
// at its end and put back to the template's state at the next.
#pragma once

#include "CString.h"
#include "CWnd.h"
#include "DialogTemplate.h"

#include <map>
#include <memory>

class CDataExchange;

class CDialog : public CWnd {
  public:
    explicit CDialog(const DialogTemplate& dialogTemplate, CWnd* parent = nullptr);
    ~CDialog() override;

    // Runs the dialog in a nested loop (timers and sockets keep firing); returns IDOK,
    // IDCANCEL or what EndDialog was given.
    virtual int DoModal();
    // A modeless dialog, hidden until ShowWindow unless visible is true.
    BOOL Create(CWnd* parent = nullptr, bool visible = false);
    void EndDialog(int result);
    bool IsModalRunning() const { return m_running; }

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* dx) { (void)dx; }
    // TRUE reads the controls into the members and validates them; FALSE writes the
    // members into the controls.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    // Button clicks arrive here by id; the default handles IDOK and IDCANCEL.
    bool OnCommand(UINT id) override;
    // A combo or list box's selection, or an edit's text, changed through the user.
    virtual void OnSelChange(int id) { (void)id; }
    virtual void OnEditChange(int id) { (void)id; }
    virtual void OnDblClk(int id) { (void)id; }
    // A list view was clicked, on a row (its index, the selected one too) or beside the rows (-1).
    virtual void OnListClick(int id, int row) { (void)id, (void)row; }
    // An up-down control is about to step its edit (the edit still holds the old value).
    virtual void OnDeltaPos(int id) { (void)id; }
    // A track bar was moved by the user (its new position is set).
    virtual void OnVScroll(int id) { (void)id; }
    virtual void OnHScroll(int id) { (void)id; }

    // The control with this id, as its own class (CButton, CEdit, CComboBox, CListBox,
    // CStatic, CSpinButtonCtrl); null when the dialog has no widgets or no such control.
    CWnd* GetDlgItem(int id) const;
    void SetDlgItemText(int id, const CString& text);
    CString GetDlgItemText(int id) const;
    void SetDlgItemInt(int id, int value);
    int GetDlgItemInt(int id) const;
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int firstId, int lastId, int checkId);
    int GetCheckedRadioButton(int firstId, int lastId) const;
    // Presses a button as the user would (tests and scripts).
    void ClickButton(int id);

    const DialogTemplate& Template() const { return m_template; }

  protected:
    // Creates the widgets from the template.
    void CreateControls(bool modal);
    void DestroyControls();
    // A modal dialog keeps its widgets between showings and puts them back to the template's
    // state instead of building them again (shown: it goes on screen, over its parent).
    void ParkControls();
    bool RestoreParkedControls(bool shown);

    // What putting the widgets back to the template's state needs, worked out once for a set
    // of widgets (their places in pixels, texts, the controls by template item).
    struct ResetPlan;
    std::unique_ptr<ResetPlan> m_resetPlan;

    DialogTemplate m_template;
    std::map<int, std::unique_ptr<CWnd>> m_controls;
    std::map<int, std::unique_ptr<CWnd>> m_parked;
    void* m_parkedWidget = nullptr;
    bool m_running = false;
    int m_result = IDCANCEL;
};

// Moves values between a dialog's controls and its members.
class CDataExchange {
  public:
    CDataExchange(CDialog* dialog, BOOL save) : m_pDlgWnd(dialog), m_bSaveAndValidate(save) {}
    // Stops a validation: UpdateData then returns FALSE, and the control last exchanged takes
    // the focus.
    void Fail();

    CDialog* m_pDlgWnd;
    BOOL m_bSaveAndValidate;
    bool m_failed = false;
    int m_lastId = 0;
};

class CButton;
void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
// Index of the checked button of the radio group that starts at id (-1: none).
void DDX_Radio(CDataExchange* dx, int id, int& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
void DDX_CBString(CDataExchange* dx, int id, CString& value);
void DDX_LBIndex(CDataExchange* dx, int id, int& index);
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
// Validations: on failure a message box names the rule and the exchange fails.
void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue);
void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars);
