// A Bridge game on a bare window, with the timers driven by calling the handlers and the
// local player's calls answered by script.
#pragma once

#include "Bridge.h"
#include "BridgeTestProbe.h"
#include "GameDriver.h"
#include "TestKit.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>

namespace bridge_test {
// A call of the local player: a bid (strain 1..5, level 1..7), or Pass, Double, Redouble.
struct Call {
    enum Kind { kBid, kPass, kDouble, kRedouble, kEscape } kind = kPass;
    int strain = 0, level = 0;
};
inline Call Bid(int level, int strain) {
    return {Call::kBid, strain, level};
}
inline const Call kPassCall{Call::kPass};
inline const Call kDoubleCall{Call::kDouble};
inline const Call kRedoubleCall{Call::kRedouble};

class BridgeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.InitSp();
        game.Zvuk = 0;
        // The local player's calls, one per opening of the bidding dialog.
        ui.dialogScript = [this](CDialog& d) {
            ++dialogs;
            highestSeen.emplace_back(BridgeTestProbe::m_dlgBidding(game).m_strain,
                                     BridgeTestProbe::m_dlgBidding(game).m_level);
            if (calls.empty()) {
                d.ClickButton(Bidding_Bridge::kPass);
                return IDCANCEL;
            }
            const Call c = calls.front();
            calls.pop_front();
            switch (c.kind) {
            case Call::kBid:
                d.ClickButton(Bidding_Bridge::BidButton(c.strain, c.level));
                break;
            case Call::kPass:
                d.ClickButton(Bidding_Bridge::kPass);
                break;
            case Call::kDouble:
                d.ClickButton(Bidding_Bridge::kDouble);
                break;
            case Call::kRedouble:
                d.ClickButton(Bidding_Bridge::kRedouble);
                break;
            case Call::kEscape:
                break; // the dialog ends as Cancel
            }
            return IDCANCEL;
        };
    }
    // Fast ticks until the condition holds (false when it never did).
    template <class Condition> bool TickUntil(Condition done, int limit = 20000) {
        return clock.Until(done, limit);
    }
    // A deal by the given dealer, dealt and sorted, the auction about to begin.
    void DealBy(int dealer) {
        game.KoiRazdava = dealer == 1 ? 4 : dealer - 1;
        BridgeTestProbe::InitGame(game);
        ASSERT_TRUE(TickUntil([&] { return game.Faza == Bridge::kBidding; }));
    }
    // Bidding ticks until the auction is over or a new deal has begun.
    int Auction(int limit = 40) {
        int ticks = 0;
        while (game.Faza == Bridge::kBidding && ticks < limit) {
            game.OnTimer2(&view);
            ++ticks;
        }
        return ticks;
    }
    std::multiset<int> AllCards() const {
        return std::multiset<int>(game.Karti.begin() + 1, game.Karti.begin() + 53);
    }

    kit::TempProfile profile;
    kit::ScriptedUi ui;
    CWnd view;
    Bridge game;
    kit::GameDriver clock{kit::GameTimers(game, &view), kit::FastOnly()};
    std::deque<Call> calls;
    int dialogs = 0;
    std::vector<std::pair<int, int>> highestSeen; // (strain, level) given to each opening
};

inline std::multiset<int> FullDeckCodes() {
    std::multiset<int> codes;
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 2; rank <= 14; ++rank)
            codes.insert(100 * suit + rank);
    return codes;
}
} // namespace bridge_test
