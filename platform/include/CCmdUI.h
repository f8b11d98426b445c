// The state of one menu entry, handed to a command's update handler when its menu opens.
#pragma once

#include "CString.h"
#include "PlatformTypes.h"

class CMenu;

class CCmdUI {
  public:
    UINT m_nID = 0;
    UINT m_nIndex = 0;        // position in its menu
    CMenu* m_pMenu = nullptr; // the menu that holds the entry

    void Enable(BOOL on = TRUE);
    void SetCheck(int check = 1);
    void SetText(const CString& text);
};
