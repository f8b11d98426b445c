// The main window: fixed size, caption, system menu and minimize box; no sizing border.
#pragma once

#include "CFrameWnd.h"

class CMainFrame : public CFrameWnd {
  public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    bool OnCommand(UINT id) override;
    bool OnUpdateCommand(CCmdUI* ui) override;

    void OnAppExit();
};
