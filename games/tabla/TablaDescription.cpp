/*
 * Registers backgammon with two constant tables. kGame is its game row: names, selection, local
 * mode, a factory for Tabla, a rules string and the online kind. kDescription adds the button, the
 * mode dialog factory and the online mode, and lists kGame as its single row.
 */
#include "TablaDescription.h"

#include "IgraTabla.h"
#include "Tabla.h"

// Backgammon paints its names with the board, on the first tick after the start.
constinit const GameRow TablaDescription::kGame = {"Tabla",
                                                   "Backgammon",
                                                   kSelection,
                                                   IgraTabla::kLocalMode,
                                                   CreateGame<Tabla>,
                                                   "rules_backgammon_online",
                                                   false,
                                                   false,
                                                   nullptr,
                                                   protocol::OnlineGameKind::Backgammon};

// The row list holds kGame's address with a count of 1, so kGame must be a static object that
// outlives this table.
constinit const GameDescription TablaDescription::kDescription = {
    kSelection,
    {kButton, "Tabla", "Backgammon", true},
    "igritabla",
    CreateModeDialog<IgraTabla>,
    {IgraTabla::kOnlineMode},
    {&kGame, 1},
};
