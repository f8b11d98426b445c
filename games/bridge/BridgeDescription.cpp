/*
 * Defines how the shell and the game selection list Bridge: one game row that creates a Bridge in
 * the local mode, opened through the IgraBridge mode dialog.
 */
#include "BridgeDescription.h"

#include "Bridge.h"
#include "IgraBridge.h"

constinit const GameRow BridgeDescription::kGame = {
    "Bridge", "Bridge", kSelection, IgraBridge::kLocalMode, CreateGame<Bridge>, "rules_bridge_online", false};

constinit const GameDescription BridgeDescription::kDescription = {
    kSelection,
    {kButton, "Bridge", "Bridge", false},
    "igribridge",
    CreateModeDialog<IgraBridge>,
    {IgraBridge::kOnlineMode},
    {&kGame, 1},
};
