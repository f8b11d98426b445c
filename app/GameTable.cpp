/*
 * Answers lookups in a fixed list of game descriptions by linear search: the row finders walk the
 * descriptions in list order and each one's rows in order, returning the first match, so when two
 * rows share a key the earlier wins. FindSelection matches the descriptions themselves by
 * selection code.
 */
#include "GameTable.h"

#include "BelotDescription.h"
#include "BlatoDescription.h"
#include "BridgeDescription.h"
#include "PokerDescription.h"
#include "SantaseDescription.h"
#include "TablaDescription.h"

#include <algorithm>

namespace {
// The list of games.
constexpr const GameDescription* kGames[] = {
    &BelotDescription::kDescription, &SantaseDescription::kDescription, &BlatoDescription::kDescription,
    &TablaDescription::kDescription, &BridgeDescription::kDescription,  &PokerDescription::kDescription,
};

// The scan every row finder shares; null when no row anywhere matches.
template <class Match> const GameRow* FindRow(Match match) {
    for (const GameDescription* game : kGames)
        for (const GameRow& row : game->games)
            if (match(row)) return &row;
    return nullptr;
}
} // namespace

namespace game_table {
std::span<const GameDescription* const> Games() {
    return kGames;
}

const GameRow* Find(const CString& name) {
    // An empty name is the state with no game, so it never finds a row.
    if (name.IsEmpty()) return nullptr;
    return FindRow([&](const GameRow& r) { return name == r.name; });
}

const GameRow* Find(int selection, int mode) {
    return FindRow([&](const GameRow& r) { return r.selection == selection && r.mode == mode; });
}

const GameRow* FindOnline(protocol::OnlineGameKind kind) {
    return FindRow([&](const GameRow& r) { return r.online == kind; });
}

const GameDescription* FindSelection(int selection) {
    const auto game = std::find_if(std::begin(kGames), std::end(kGames),
                                   [&](const GameDescription* g) { return g->selection == selection; });
    return game == std::end(kGames) ? nullptr : *game;
}
} // namespace game_table
