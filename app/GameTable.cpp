#include "GameTable.h"

#include "Belot2Players.h"
#include "Belot3Players.h"
#include "Belot4Players.h"
#include "Blato.h"
#include "Bridge.h"
#include "IgraBelotDlg.h"
#include "IgraBlatoDlg.h"
#include "IgraBridge.h"
#include "IgraPoker.h"
#include "IgraSantaseDlg.h"
#include "IgraTabla.h"
#include "IzborNaIgra.h"
#include "Poker.h"
#include "Santase.h"
#include "Tabla.h"

#include <algorithm>

namespace {
template <class Game> std::unique_ptr<Main> Create(const ModeDialog&) {
    return std::make_unique<Game>();
}
// Poker plays the seat count marked in its mode dialog.
std::unique_ptr<Main> CreatePoker(const ModeDialog& mode) {
    auto game = std::make_unique<Poker>();
    if (const auto* dialog = dynamic_cast<const IgraPoker*>(&mode)) game->SetChoice(dialog->m_players);
    return game;
}
template <class Dialog> std::unique_ptr<ModeDialog> CreateDialog() {
    return std::make_unique<Dialog>();
}

const GameRow kGames[] = {
    // name, title, selection, mode, create, rules page, automatic release, names painted at the start
    {"Belot2", "Belote", IzborNaIgra::kBelote, 1, Create<Belot2Players>, "rules_belot2_online", true},
    {"Belot3", "Belote", IzborNaIgra::kBelote, 2, Create<Belot3Players>, "rules_belot3_online", true},
    {"Belot4", "Belote", IzborNaIgra::kBelote, 3, Create<Belot4Players>, "rules_belot4_online", true},
    {"Blato", "Sergeant Major (3-5-8)", IzborNaIgra::kSergeantMajor, IgraBlatoDlg::kLocal, Create<Blato>,
     "rules_swamp_online", true},
    {"Bridge", "Bridge", IzborNaIgra::kBridge, IgraBridge::kLocalMode, Create<Bridge>, "rules_bridge_online",
     false},
    {"Poker", "Poker", IzborNaIgra::kPoker, IgraPoker::kLocalMode, CreatePoker, nullptr, false},
    {"Santase", "Schnapsen (66)", IzborNaIgra::kSchnapsen, IgraSantaseDlg::kLocal, Create<Santase>,
     "rules_santase_online", true},
    // Backgammon paints its names with the board, on the first tick after the start.
    {"Tabla", "Backgammon", IzborNaIgra::kBackgammon, IgraTabla::kLocalMode, Create<Tabla>,
     "rules_backgammon_online", false, false},
};

const SelectionRow kSelections[] = {
    // selection, start counter, mode dialog, online modes
    {IzborNaIgra::kBelote, "igribelot", CreateDialog<IgraBelotDlg>, {7, 8, 9}},
    {IzborNaIgra::kSergeantMajor, "igriblato", CreateDialog<IgraBlatoDlg>, {}},
    {IzborNaIgra::kBridge, "igribridge", CreateDialog<IgraBridge>, {IgraBridge::kOnlineMode}},
    {IzborNaIgra::kPoker, "igripoker", CreateDialog<IgraPoker>, {}},
    {IzborNaIgra::kSchnapsen, "igrisantase", CreateDialog<IgraSantaseDlg>, {IgraSantaseDlg::kOnline}},
    {IzborNaIgra::kBackgammon, "igritabla", CreateDialog<IgraTabla>, {IgraTabla::kOnlineMode}},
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
