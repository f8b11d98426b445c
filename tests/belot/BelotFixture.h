// A Belote game object on a temporary profile, and a short way to write hands.
#pragma once

#include "Belot.h"
#include "BelotTestProbe.h"
#include "CardText.h"
#include "TestKit.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>

namespace belot_test {
using card_text::Faces;

class BelotTest : public ::testing::Test {
  protected:
    // Puts the codes into the player's slots from the first one on; the rest of the block is emptied.
    void Hand(int player, const std::vector<int>& codes) {
        for (int i = 0; i < 8; ++i) {
            const auto slot = std::size_t(8 * player - 7 + i);
            game.Karti[slot] = i < int(codes.size()) ? codes[std::size_t(i)] : 0;
        }
    }
    void Hand(int player, std::initializer_list<int> codes) { Hand(player, std::vector<int>(codes)); }

    kit::TempProfile profile;
    Belot game;
};
} // namespace belot_test
