/*
 * Application object; InitInstance builds, sizes and shows the main window.
 */
#pragma once

#include "CWinApp.h"

class CTrumvaleApp : public CWinApp {
  public:
    CTrumvaleApp() : CWinApp(nullptr) {}
    BOOL InitInstance() override;
};
