#include "GameTable.h"

#include "Belot2Players.h"
#include "Belot4Players.h"
#include "IgraBelotDlg.h"
#include "IzborNaIgra.h"

#include <algorithm>

namespace {
template <class Game> std::unique_ptr<Main> Create(const ModeDialog&) {
    return std::make_unique<Game>();
}
template <class Dialog> std::unique_ptr<ModeDialog> CreateDialog() {
    return std::make_unique<Dialog>();
}

const GameRow kGames[] = {
    // name, selection, mode, create, rules page, automatic release
    {"Belot2", IzborNaIgra::kBelote, 1, Create<Belot2Players>, "rules_belot2_online", true},
    {"Belot4", IzborNaIgra::kBelote, 3, Create<Belot4Players>, "rules_belot4_online", true},
};

const SelectionRow kSelections[] = {
    // selection, start counter, mode dialog, online modes
    {IzborNaIgra::kBelote, "igribelot", CreateDialog<IgraBelotDlg>, {7, 8, 9}},
};
} // namespace

namespace game_table {
std::span<const GameRow> Rows() {
    return kGames;
}

const GameRow* Find(const CString& name) {
    if (name.IsEmpty()) return nullptr;
    const auto row =
        std::find_if(std::begin(kGames), std::end(kGames), [&](const GameRow& r) { return name == r.name; });
    return row == std::end(kGames) ? nullptr : row;
}

const GameRow* Find(int selection, int mode) {
    const auto row = std::find_if(std::begin(kGames), std::end(kGames), [&](const GameRow& r) {
        return r.selection == selection && r.mode == mode;
    });
    return row == std::end(kGames) ? nullptr : row;
}

std::span<const SelectionRow> Selections() {
    return kSelections;
}

const SelectionRow* FindSelection(int selection) {
    const auto row = std::find_if(std::begin(kSelections), std::end(kSelections),
                                  [&](const SelectionRow& r) { return r.selection == selection; });
    return row == std::end(kSelections) ? nullptr : row;
}
} // namespace game_table
