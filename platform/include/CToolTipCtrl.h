// Tooltips for a dialog's controls, or for rectangles of a window.
#pragma once

#include "CString.h"
#include "CWnd.h"

#include <memory>

class CToolTipCtrl : public CWnd {
  public:
    CToolTipCtrl();
    ~CToolTipCtrl() override;

    BOOL Create(CWnd* parent, DWORD style = 0);
    // The whole window shows the text.
    BOOL AddTool(CWnd* window, const CString& text);
    int GetToolCount() const;
    // Replaces the text a window shows.
    void UpdateTipText(const CString& text, CWnd* window);
    // The text a window shows (the point is where the mouse would be), empty when none.
    CString TextAt(CWnd* window, POINT point) const;

  private:
    struct Tools;
    std::unique_ptr<Tools> m_tools;
};
