#include "CTrumvaleApp.h"

#include "CMainFrame.h"
#include "CSingleDocTemplate.h"
#include "CTrumvaleDoc.h"
#include "CTrumvaleView.h"
#include "MessageBox.h"
#include "Profile.h"
#include "Resources.h"
#include "WindowSize.h"

BOOL CTrumvaleApp::InitInstance() {
    if (!AfxSocketInit()) {
        AfxMessageBox("Windows sockets initialization failed.", MB_OK);
        return FALSE;
    }
    AfxEnableControlContainer();
    Enable3dControls();
    SetRegistryKey("Microsoft\\Shell");
    LoadStdProfileSettings(4);

    res::RegisterResources();
    AddDocTemplate(CSingleDocTemplate::Make<CTrumvaleDoc, CMainFrame, CTrumvaleView>(res::IDR_MAINFRAME));

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (!ProcessShellCommand(cmdInfo)) return FALSE;

    // The automatic choice is not written back.
    int ekran = GetProfileInt("Options", "ekran", 0);
    CSize client = window_size::ClientOf(window_size::OuterFor(ekran, ScreenSize().cx));
    auto* frame = static_cast<CMainFrame*>(m_pMainWnd);
    frame->SetWindowText("Trumvale");
    frame->SetClientSize(client.cx, client.cy);
    frame->ShowWindow(SW_SHOW);
    frame->CenterWindow();
    return TRUE;
}
