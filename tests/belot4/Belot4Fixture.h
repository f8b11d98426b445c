// A four-player Belote game on a bare window (no back buffer: painting goes nowhere), with
// short ways to write hands and trick cards and to drive its timers by calling the handlers.
#pragma once

#include "Belot4Players.h"
#include "Belot4PlayersTestProbe.h"
#include "BelotTestProbe.h"
#include "CardText.h"
#include "GameTest.h"
#include "TestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace belot4_test {
using card_text::Faces;

inline int Face(const std::string& card) {
    return Faces(card).at(0);
}

// A card as the hands hold it under the contract.
inline int Held(int contract, const std::string& card) {
    return Belot::CodeForContract(Face(card), contract);
}

// Fills the seat's block with the cards (faces); the rest of the block is emptied.
inline void SetHand(Belot4Players& game, int seat, const std::string& cards) {
    const std::vector<int> codes = Faces(cards);
    for (int i = 0; i < 8; ++i)
        game.Karti[std::size_t(8 * seat - 7 + i)] = i < int(codes.size()) ? codes[std::size_t(i)] : 0;
}

// A game set up for play under a contract: the four hands (faces) recoded and sorted, seat
// `leader` to lead, `tricks` tricks already played.
inline void SetUpPlay(Belot4Players& game, int contract, const std::vector<std::string>& hands,
                      int leader = 1, int tricks = 0) {
    game.Naddavane = contract;
    for (int seat = 1; seat <= 4; ++seat)
        SetHand(game, seat, seat <= int(hands.size()) ? hands[std::size_t(seat - 1)] : "");
    BelotTestProbe::SortCards(game, 1);
    for (int first : {1, 9, 17, 25}) { // short hands: the empty slots go back to the end of the block
        auto begin = game.Karti.begin() + first;
        std::stable_partition(begin, begin + 8, [](int code) { return code != 0; });
    }
    game.Faza = 5;
    game.BrVziatki = tricks;
    game.KoiPuskaParvi = game.KoiENaRed = leader;
    game.MasaKarta = {};
    game.ParviPuska = game.VtoriPuska = game.TretiPuska = game.ChetvartiPuska = 0;
    game.StrelkaKam = 0;
    game.MoveFlag = 0;
}

// Puts the cards (faces, in playing order from the leader) on the table without the hands,
// and gives the turn to the next seat.
inline void SetTrick(Belot4Players& game, const std::string& cards) {
    const std::vector<int> faces = Faces(cards);
    int* order[4] = {&game.ParviPuska, &game.VtoriPuska, &game.TretiPuska, &game.ChetvartiPuska};
    int seat = game.KoiPuskaParvi;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const int code = Belot::CodeForContract(faces[i], game.Naddavane);
        *order[i] = code;
        game.MasaKarta[std::size_t(seat)] = code;
        seat = seat % 4 + 1;
    }
    game.KoiENaRed = seat;
}

class Belot4Test : public kit::GameTest<Belot4Players> {
  protected:
    // The slot of a card (face text) in the seat's hand under the current contract.
    int SlotOf(int seat, const std::string& card) const {
        return BelotTestProbe::PuskCard(game, Held(game.Naddavane, card), seat);
    }
};
} // namespace belot4_test
