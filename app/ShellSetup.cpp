#include "ShellSetup.h"

#include "CMainFrame.h"
#include "CTrumvaleDoc.h"
#include "CTrumvaleView.h"
#include "Resources.h"
#include "WindowSize.h"

CSingleDocTemplate* MakeDocTemplate() {
    res::RegisterResources();
    return CSingleDocTemplate::Make<CTrumvaleDoc, CMainFrame, CTrumvaleView>(res::IDR_MAINFRAME);
}

void SizeMainWindow(CFrameWnd* frame, int ekran, int screenWidth) {
    CSize client = window_size::ClientOf(window_size::OuterFor(ekran, screenWidth));
    frame->SetClientSize(client.cx, client.cy);
}
