// A three-player Belote game on a bare window (no back buffer: painting goes nowhere), with
// short ways to write hands and to drive its timers by calling the handlers.
#pragma once

#include "Belot3Players.h"
#include "Belot3PlayersTestProbe.h"
#include "BelotTestProbe.h"
#include "CardText.h"
#include "GameTest.h"
#include "TestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace belot3_test {
using card_text::Faces;

inline int Face(const std::string& card) {
    return Faces(card).at(0);
}

// Fills the seat's block with the cards; the rest of the block is emptied.
inline void SetHand(Belot3Players& game, int seat, const std::vector<int>& codes) {
    for (int i = 0; i < 8; ++i)
        game.Karti[std::size_t(8 * seat - 7 + i)] = i < int(codes.size()) ? codes[std::size_t(i)] : 0;
}

// A game set up for play under a contract: the three hands recoded and sorted, seat `leader`
// to lead, `tricks` tricks already played. Cards are given as faces.
inline void SetUpPlay(Belot3Players& game, int contract, const std::string& hand1, const std::string& hand2,
                      const std::string& hand3, int leader = 1, int tricks = 0) {
    game.Naddavane = contract;
    SetHand(game, 1, Faces(hand1));
    SetHand(game, 2, Faces(hand2));
    SetHand(game, 3, Faces(hand3));
    BelotTestProbe::SortCards(game, 1); // recodes the hands for the contract and sorts them
    for (int first : {1, 9, 17}) {      // short hands: the empty slots go back to the end of the block
        auto begin = game.Karti.begin() + first;
        std::stable_partition(begin, begin + 8, [](int code) { return code != 0; });
    }
    game.Faza = 5;
    game.BrVziatki = tricks;
    game.KoiPuskaParvi = game.KoiENaRed = leader;
    game.MasaKarta = {};
    game.ParviPuska = game.VtoriPuska = game.TretiPuska = 0;
    game.StrelkaKam = 0;
    game.MoveFlag = 0;
    for (auto& seat : game.Niama)
        seat.fill(0);
}

// A card as the hands hold it under the contract.
inline int Held(int contract, const std::string& card) {
    return Belot::CodeForContract(Face(card), contract);
}

class Belot3Test : public kit::GameTest<Belot3Players> {
  protected:
    // Puts the seat's card on the table as the next card of the trick, without a flight.
    void Put(int seat, const std::string& card) {
        const int code = Held(game.Naddavane, card);
        const int slot = BelotTestProbe::PuskCard(game, code, seat);
        ASSERT_EQ(game.Karti[std::size_t(slot)], code) << card << " is not in the hand of seat " << seat;
        const int place = BelotTestProbe::TrickPlace(game, seat);
        BelotTestProbe::RemoveFromHand(game, slot);
        (place == 0 ? game.ParviPuska : place == 1 ? game.VtoriPuska : game.TretiPuska) = code;
        game.MasaKarta[std::size_t(seat)] = code;
        game.KoiENaRed = seat % 3 + 1;
    }
    // The face of the card in a slot, or on the table for a seat.
    int FaceInSlot(int slot) const {
        return Belot::FaceCodeOf(game.Karti[std::size_t(slot)], game.Naddavane);
    }
    int OnTable(int seat) const {
        return Belot::FaceCodeOf(game.MasaKarta[std::size_t(seat)], game.Naddavane);
    }
};
} // namespace belot3_test
