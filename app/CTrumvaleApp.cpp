#include "CTrumvaleApp.h"

#include "CTrumvaleView.h"
#include "MessageBox.h"
#include "ShellSetup.h"

BOOL CTrumvaleApp::InitInstance() {
    if (!AfxSocketInit()) {
        AfxMessageBox("Windows sockets initialization failed.", MB_OK);
        return FALSE;
    }
    AfxEnableControlContainer();
    Enable3dControls();
    SetRegistryKey("Microsoft\\Shell");
    LoadStdProfileSettings(4);

    // The view is created at the size it is shown at, so its picture is built once.
    const int ekran = GetProfileInt("Options", "ekran", 0);
    const int screenWidth = ScreenSize().cx;
    CSingleDocTemplate* docTemplate = MakeDocTemplate();
    docTemplate->SetViewSize(MainClientSize(ekran, screenWidth));
    AddDocTemplate(docTemplate);

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (!ProcessShellCommand(cmdInfo)) return FALSE;

    // The automatic choice is not written back.
    auto* frame = static_cast<CFrameWnd*>(m_pMainWnd);
    // The whole title at once, not only from the marquee's first tick.
    static_cast<CTrumvaleView*>(frame->GetActiveView())->UpdateTitle();
    SizeMainWindow(frame, ekran, screenWidth);
    frame->ShowWindow(SW_SHOW);
    frame->CenterWindow();
    return TRUE;
}
