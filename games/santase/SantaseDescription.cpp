/*
 * Registers Schnapsen with the program's game list. One row names the game, sets local play as its
 * default mode, creates a Santase per game, and points to its online rules text, details layout
 * and online kind. The description opens IgraSantaseDlg as the mode dialog and lists its online
 * choice.
 */
#include "SantaseDescription.h"

#include "IgraSantaseDlg.h"
#include "Santase.h"

namespace {
// Only the cards played take a place: a deal that ended early leaves codes of 0.
constexpr DetailsLayout kDetails{24, 2, 2, {0, 50, 245, 0, 0}, {0, 9, 11, 12, 13, 10, 14, 0, 0}, true};
} // namespace

// The row is the only entry in the description's game list, which is built from a pointer to it
// and a count of 1.
constinit const GameRow SantaseDescription::kGame = {"Santase",
                                                     "Schnapsen (66)",
                                                     kSelection,
                                                     IgraSantaseDlg::kLocal,
                                                     CreateGame<Santase>,
                                                     "rules_santase_online",
                                                     true,
                                                     true,
                                                     &kDetails,
                                                     protocol::OnlineGameKind::Schnapsen};

constinit const GameDescription SantaseDescription::kDescription = {
    kSelection,
    {kButton, "Santase", "Schnapsen (66)", true},
    "igrisantase",
    CreateModeDialog<IgraSantaseDlg>,
    {IgraSantaseDlg::kOnline},
    {&kGame, 1},
};
