// The main window as the program builds it, for tests and benchmarks.
#pragma once

#include "CMainFrame.h"
#include "CTrumvaleView.h"
#include "ShellSetup.h"

#include <memory>

struct TestShell {
    TestShell() {
        docTemplate.reset(MakeDocTemplate());
        frame = static_cast<CMainFrame*>(docTemplate->OpenDocumentFile());
        view = static_cast<CTrumvaleView*>(frame->GetActiveView());
        SizeMainWindow(frame, 2, 1920);
    }
    ~TestShell() {
        delete view;
        delete frame;
    }
    std::unique_ptr<CSingleDocTemplate> docTemplate;
    CMainFrame* frame = nullptr;
    CTrumvaleView* view = nullptr;
};
