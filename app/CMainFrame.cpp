#include "CMainFrame.h"

#include "Process.h"
#include "Resources.h"

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    if (!CFrameWnd::PreCreateWindow(cs)) return FALSE;
    cs.style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | FWS_ADDTOTITLE;
    return TRUE;
}

bool CMainFrame::OnCommand(UINT id) {
    if (id == res::ID_EXIT) {
        OnAppExit();
        return true;
    }
    return CFrameWnd::OnCommand(id);
}

bool CMainFrame::OnUpdateCommand(CCmdUI* ui) {
    return CFrameWnd::OnUpdateCommand(ui);
}

void CMainFrame::OnAppExit() {
    // Ends at once: no window is destroyed first, so nothing is sent anywhere.
    platform::ExitProcess(0);
}
