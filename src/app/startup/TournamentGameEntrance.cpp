/*
 * Sends the player into a tournament's game by its actual type. Normal and dice grid games report
 * their analytics and then load a scene, while a realtime match opens its start page. A null game,
 * or one of another type, does nothing.
 */
#include "tournament/leaderboard/TournamentGameEntrance.h"

#include "app/analytics/AnalyticManager.h"
#include "app/scenes/SceneLoader.h"
#include "dicegrid/model/DiceGridGame.h"
#include "normalgame/model/NormalGame.h"
#include "realtime/pages/RealtimeStartPage.h"
#include "tournament/model/Tournament.h"

void EnterTournamentGame(const Tournament& tournament, const IGamePtr& game, bool newGame, bool resume,
                         const std::optional<LeaderboardUser>& player) {
  using namespace AnalyticManager;
  const QString id = QString::number(tournament.id);
  if (const auto normalGame = std::dynamic_pointer_cast<NormalGame>(game)) {
    // The entrance cost is reported for a new game only, so continuing does not count it twice.
    // Here the cost is the game's own; for a dice grid game it is the tournament's.
    if (newGame) ResourceEvent(game->PlayCost(), game->AnalyticItemTypeName(), "Entrances");
    // This label follows resume and not newGame, unlike the dice grid event below.
    DesignEvent({"PhysicalTournaments", id, resume ? "Continue" : "Start"});
    Shared<SceneLoader>().LoadGameScene(normalGame, newGame);
  } else if (const auto gridGame = std::dynamic_pointer_cast<DiceGridGame>(game)) {
    DesignEvent({game->AnalyticItemTypeName(), "Game", id, newGame ? "StartGame" : "Continue"});
    if (newGame) ResourceEvent(tournament.PlayCost(), "DiceGrid", "Entrance");
    Shared<SceneLoader>().LoadDeckGridScene(gridGame, newGame);
  } else if (const auto match = std::dynamic_pointer_cast<RealtimeGame>(game); match && newGame) {
    // Only a new match opens the page, and only this branch uses the player.
    RealtimeStartPage::Show(player, match);
  }
}
