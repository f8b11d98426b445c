// A Sergeant Major game on a bare window (no back buffer: painting goes nowhere), with short
// ways to write hands and to drive its timers by calling the handlers.
#pragma once

#include "Blato.h"
#include "BlatoTestProbe.h"
#include "GameTest.h"
#include "TestKit.h"

#include <gtest/gtest.h>

#include <vector>

namespace blato_test {
// Card codes: suit * 100 + rank, the ace 14.
constexpr int C(int suit, int rank) {
    return 100 * suit + rank;
}
constexpr int kClub = 1, kDiamond = 2, kHeart = 3, kSpade = 4;
// Contracts.
constexpr int kClubs = 1, kDiamonds = 2, kHearts = 3, kSpades = 4, kNoTrump = 5;
constexpr int J = 11, Q = 12, K = 13, A = 14;

// Fills the seat's block with the cards; the rest of the block is emptied.
inline void SetHand(Blato& game, int seat, const std::vector<int>& codes) {
    for (int i = 0; i < Blato::kHandSize; ++i)
        game.Karti[std::size_t(Blato::HandFirst(seat) + i)] =
            i < int(codes.size()) ? codes[std::size_t(i)] : 0;
}

// A deal in play under a contract: the hands recoded and sorted, `leader` to lead.
inline void SetUpPlay(Blato& game, int contract, const std::vector<int>& hand1, const std::vector<int>& hand2,
                      const std::vector<int>& hand3, int leader = 1, int tricks = 0) {
    game.Naddavane = contract;
    SetHand(game, 1, hand1);
    SetHand(game, 2, hand2);
    SetHand(game, 3, hand3);
    for (int w = Blato::kWidowFirst; w <= Blato::kWidowLast; ++w)
        game.Karti[std::size_t(w)] = 0;
    BlatoTestProbe::SortCards(game, 1);
    game.Faza = Blato::kPhasePlay;
    game.BrVziatki = tricks;
    game.KoiPuskaParvi = game.KoiENaRed = leader;
    game.MasaKarta = {};
    game.ParviPuska = game.VtoriPuska = game.TretiPuska = 0;
    game.StrelkaKam = 0;
    game.MoveFlag = 0;
    for (auto& seat : game.Niama)
        seat.fill(0);
}

// Puts cards on the table as if the seats had played them in turn from the leader.
inline void Lay(Blato& game, const std::vector<int>& cards) {
    int seat = game.KoiPuskaParvi;
    int* order[3] = {&game.ParviPuska, &game.VtoriPuska, &game.TretiPuska};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        game.MasaKarta[std::size_t(seat)] = cards[i];
        *order[i] = cards[i];
        seat = Blato::NextSeat(seat);
    }
    game.KoiENaRed = seat;
}

using BlatoTest = kit::GameTest<Blato>;
} // namespace blato_test
