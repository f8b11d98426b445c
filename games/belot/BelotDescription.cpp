/*
 * Registers the three Belote variants with the shell. Each GameRow ties together a name, the
 * selection group, a local mode of IgraBelotDlg, a factory, a rules key and a details layout.
 * kDescription gathers the rows under one button, one mode dialog and the online modes.
 */
#include "BelotDescription.h"

#include "Belot2Players.h"
#include "Belot3Players.h"
#include "Belot4Players.h"
#include "IgraBelotDlg.h"

namespace {
constexpr std::array<int, 9> kRanks = {0, 7, 8, 9, 11, 12, 13, 10, 14};
// With four players the two seats of a side share a half, their rows overlapping.
constexpr DetailsLayout kDetails2{16, 2, 2, {0, 50, 245, 0, 0}, kRanks};
constexpr DetailsLayout kDetails3{24, 3, 3, {0, 33, 169, 305, 0}, kRanks};
constexpr DetailsLayout kDetails4{32, 4, 4, {0, 35, 230, 65, 260}, kRanks};

// kBelot2, kBelot3 and kBelot4 copy these rows by index, so their order must stay two, three,
// four. Only the four-player row names an online game kind.
constexpr GameRow kGames[] = {
    {"Belot2", "Belote", BelotDescription::kSelection, IgraBelotDlg::kTwoPlayersLocal,
     CreateGame<Belot2Players>, "rules_belot2_online", true, true, &kDetails2},
    {"Belot3", "Belote", BelotDescription::kSelection, IgraBelotDlg::kThreePlayersLocal,
     CreateGame<Belot3Players>, "rules_belot3_online", true, true, &kDetails3},
    {"Belot4", "Belote", BelotDescription::kSelection, IgraBelotDlg::kFourPlayersLocal,
     CreateGame<Belot4Players>, "rules_belot4_online", true, true, &kDetails4,
     protocol::OnlineGameKind::Belote4},
};
} // namespace

constinit const GameRow BelotDescription::kBelot2 = kGames[0];
constinit const GameRow BelotDescription::kBelot3 = kGames[1];
constinit const GameRow BelotDescription::kBelot4 = kGames[2];

constinit const GameDescription BelotDescription::kDescription = {
    kSelection,
    {kButton, "Belot", "Belote", true},
    "igribelot",
    CreateModeDialog<IgraBelotDlg>,
    {IgraBelotDlg::kTwoPlayersOnline, IgraBelotDlg::kThreePlayersOnline, IgraBelotDlg::kFourPlayersOnline},
    kGames,
};
