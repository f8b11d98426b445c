/*
 * Registers Sergeant Major (3-5-8) with the shell. It has one game row that builds a Blato through
 * CreateGame and a selection entry that opens IgraBlatoDlg and lists only that row.
 */
#include "BlatoDescription.h"

#include "Blato.h"
#include "IgraBlatoDlg.h"

// The game row pairs the name and label with the Blato factory, the rules page and the selection
// it belongs to.
constinit const GameRow BlatoDescription::kGame = {
    "Blato",           "Sergeant Major (3-5-8)", kSelection, IgraBlatoDlg::kLocal,
    CreateGame<Blato>, "rules_swamp_online",     true};

// The selection's list of rows is a span over kGame alone, which is one row.
constinit const GameDescription BlatoDescription::kDescription = {
    kSelection,  {kButton, "Blato", "Sergeant Major (3-5-8)", true},
    "igriblato", CreateModeDialog<IgraBlatoDlg>,
    {},          {&kGame, 1},
};
