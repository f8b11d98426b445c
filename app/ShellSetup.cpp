/*
 * Assembles the single document template and turns the "ekran" choice and screen width into the
 * view's client size, which start-up and the Screen dialog both apply through SizeMainWindow.
 */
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

CSize MainClientSize(int ekran, int screenWidth) {
    return window_size::ClientOf(window_size::OuterFor(ekran, screenWidth));
}

void SizeMainWindow(CFrameWnd* frame, int ekran, int screenWidth) {
    CSize client = MainClientSize(ekran, screenWidth);
    frame->SetClientSize(client.cx, client.cy);
}
