// How the program puts its main window together, for the application and its tests.
#pragma once

#include "CFrameWnd.h"
#include "CSingleDocTemplate.h"

// The program's one document template: document, main frame with menu 128, view.
CSingleDocTemplate* MakeDocTemplate();
// The view's size for the window size chosen by "ekran" and the screen width.
CSize MainClientSize(int ekran, int screenWidth);
// Gives the view the client area of the window size chosen by "ekran" and the screen width.
void SizeMainWindow(CFrameWnd* frame, int ekran, int screenWidth);
