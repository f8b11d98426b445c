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
    // The view's clock: fast ticks, and on every eighth also the bidding, turn and
    // trick-end ticks.
    void SlowTicks() {
        for (UINT id :
             {CTrumvaleView::kTimerBidding, CTrumvaleView::kTimerTurn, CTrumvaleView::kTimerTrickEnd})
            view->OnTimer(id);
    }
    void Ticks(int steps) {
        for (int i = 0; i < steps; ++i) {
            view->OnTimer(CTrumvaleView::kTimerFast);
            if (i % 8 == 0) SlowTicks();
        }
    }
    // Ticks until the condition holds, looked at after every tick (false when it never did).
    template <class Condition> bool TickUntil(Condition done, int limit = 40000) {
        for (int i = 0; i < limit && !done(); ++i) {
            view->OnTimer(CTrumvaleView::kTimerFast);
            if (!done() && i % 8 == 0) SlowTicks();
        }
        return done();
    }
    std::unique_ptr<CSingleDocTemplate> docTemplate;
    CMainFrame* frame = nullptr;
    CTrumvaleView* view = nullptr;
};
