// The main window as the program builds it, for tests and benchmarks.
#pragma once

#include "../kit/GameDriver.h" // also reached by the benchmarks, which do not link the kit
#include "CMainFrame.h"
#include "CTrumvaleView.h"
#include "ShellSetup.h"

#include <memory>

static_assert(kit::kTimerFast == CTrumvaleView::kTimerFast &&
              kit::kTimerBidding == CTrumvaleView::kTimerBidding &&
              kit::kTimerTurn == CTrumvaleView::kTimerTurn &&
              kit::kTimerTrickEnd == CTrumvaleView::kTimerTrickEnd &&
              kit::kTimerCountdown == CTrumvaleView::kTimerCountdown);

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
    // The view's clock: fast ticks, and on the first of every eight (counted from each call)
    // also the bidding, turn and trick-end ticks.
    void Ticks(int steps) {
        clock.steps = 0;
        clock.Steps(steps);
    }
    // Ticks until the condition holds, looked at after every tick (false when it never did).
    template <class Condition> bool TickUntil(Condition done, int limit = 40000) {
        clock.steps = 0;
        return clock.UntilWithinStep(done, limit);
    }
    std::unique_ptr<CSingleDocTemplate> docTemplate;
    CMainFrame* frame = nullptr;
    CTrumvaleView* view = nullptr;
    kit::GameDriver clock{[this](UINT id) { view->OnTimer(id); }, kit::FastThenSlow(kit::kSlowPeriod, 1)};
};
