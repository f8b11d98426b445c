// What the Belote sweeps share: the local player's scripted bids, and the match totals as the
// deals' results add them up, checked against the game and the score sheet after every deal.
#pragma once

#include "DlgNaddavane.h"
#include "DlgORezultat.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

namespace belot_sweep {
// Passes, except one time in `oneIn` any bid the dialog offers.
inline int ScriptedBid(DlgNaddavane& d, std::mt19937& rng, unsigned oneIn) {
    std::vector<int> offered;
    for (int id = DlgNaddavane::kClub; id <= DlgNaddavane::kRedouble; ++id)
        if (d.GetDlgItem(id)->IsWindowEnabled()) offered.push_back(id);
    if (offered.empty() || rng() % oneIn)
        d.ClickButton(DlgNaddavane::kPass);
    else
        d.ClickButton(offered[rng() % offered.size()]);
    return IDOK;
}

// The totals of `Sides` sides (two seats, two pairs or three seats).
template <std::size_t Sides> struct MatchTotals {
    // Adds the last deal's result, then compares the game's totals (indexed by side from 1)
    // and the sheet's column sums with what the deals added up to.
    void CheckSheet(const DlgORezultat& sheet, const std::array<int, 5>& gameTotals) {
        for (std::size_t c = 0; c < Sides; ++c) {
            matchTotal[c] += lastResult[c];
            EXPECT_EQ(gameTotals[c + 1], matchTotal[c]) << "side " << c + 1;
        }
        int rows = 0;
        std::array<int, Sides> sums{};
        for (int r = 0; r < DlgORezultat::kRows; ++r)
            if (sheet.m_history[0][std::size_t(r)] > DlgORezultat::kEmpty) {
                ++rows;
                for (std::size_t c = 0; c < Sides; ++c)
                    sums[c] += sheet.m_history[c][std::size_t(r)];
            }
        const int totals[3] = {sheet.m_total1, sheet.m_total2, sheet.m_total3};
        for (std::size_t c = 0; c < Sides; ++c)
            EXPECT_EQ(totals[c], sums[c]) << "side " << c + 1;
        if (rows < DlgORezultat::kRows) {
            EXPECT_EQ(sums, matchTotal);
        }
    }

    std::array<int, Sides> lastResult{}, matchTotal{};
};
} // namespace belot_sweep
