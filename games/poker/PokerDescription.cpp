/*
 * Defines Poker's entry in the game selection and its game row, whose factory builds a Poker game
 * that carries the seat count marked in the mode dialog.
 */
#include "PokerDescription.h"

#include "IgraPoker.h"
#include "Poker.h"

namespace {
// Poker plays the seat count marked in its mode dialog.
std::unique_ptr<Main> CreatePoker(const ModeDialog& mode) {
    auto game = std::make_unique<Poker>();
    // With any other kind of mode dialog the game keeps its default choice, six seats.
    if (const auto* dialog = dynamic_cast<const IgraPoker*>(&mode)) game->SetChoice(dialog->m_players);
    return game;
}
} // namespace

constinit const GameRow PokerDescription::kGame = {"Poker",     "Poker", kSelection, IgraPoker::kLocalMode,
                                                   CreatePoker, nullptr, false};

constinit const GameDescription PokerDescription::kDescription = {
    kSelection, {kButton, "Poker", "Poker", false}, "igripoker", CreateModeDialog<IgraPoker>, {}, {&kGame, 1},
};
