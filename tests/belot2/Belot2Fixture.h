// A two-player Belote game on a bare window (no back buffer: painting goes nowhere), with
// short ways to write hands and to drive its timers by calling the handlers.
#pragma once

#include "Belot2Players.h"
#include "Belot2PlayersTestProbe.h"
#include "BelotTestProbe.h"
#include "CardText.h"
#include "GameTest.h"
#include "TestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace belot2_test {
using card_text::Faces;

inline int Face(const std::string& card) {
    return Faces(card).at(0);
}

// Fills the seat's block with the cards; the rest of the block is emptied.
inline void SetHand(Belot2Players& game, int seat, const std::vector<int>& codes) {
    for (int i = 0; i < 8; ++i)
        game.Karti[std::size_t(8 * seat - 7 + i)] = i < int(codes.size()) ? codes[std::size_t(i)] : 0;
}

// A game set up for play under a contract: both hands recoded and sorted, seat `leader`
// to lead, `tricks` tricks already played. Cards are given as faces.
inline void SetUpPlay(Belot2Players& game, int contract, const std::string& hand1, const std::string& hand2,
                      int leader = 1, int tricks = 0) {
    game.Naddavane = contract;
    SetHand(game, 1, Faces(hand1));
    SetHand(game, 2, Faces(hand2));
    BelotTestProbe::SortCards(game, 1); // recodes the hands for the contract and sorts them
    for (int first : {1, 9}) {          // short hands: the empty slots go back to the end of the block
        auto begin = game.Karti.begin() + first;
        std::stable_partition(begin, begin + 8, [](int code) { return code != 0; });
    }
    game.Faza = 5;
    game.BrVziatki = tricks;
    game.KoiPuskaParvi = game.KoiENaRed = leader;
    game.MasaKarta = {};
    game.ParviPuska = game.VtoriPuska = 0;
    game.StrelkaKam = 0;
    game.MoveFlag = 0;
}

// A card as the hands hold it under the contract.
inline int Held(int contract, const std::string& card) {
    return Belot::CodeForContract(Face(card), contract);
}

using Belot2Test = kit::GameTest<Belot2Players>;
} // namespace belot2_test
