#pragma once

#include "dice/progression/HotDiceProgressController.h"
#include "realtime/bar/RealtimeGameNavbar.h"
#include "realtime/bar/RealtimeTurnIndicator.h"
#include "realtime/match/GamePlayTimerManager.h"
#include "realtime/match/RealtimePlayer.h"
#include "realtime/match/RealtimeRival.h"
#include "realtime/model/RealtimeGame.h"
#include "realtime/pages/RealtimeEndPage.h"

// Runs one match: hands the one board from seat to seat, follows the server's turn clock, asks for the
// server's state whenever its own may be wrong, and opens the result page.
class RealtimeGamePlayManager : public BaseGamePlayManager {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(PlayerScorePanel, rivalScorePanel)
  REF(GamePlayTimerManager, timerManager)
  REF(RealtimeTurnIndicator, realtimeTurnIndicator)
  REF(RealtimeGameNavbar, realtimeGameNavbar)
  REF(RealtimeEndPage, realtimeEndPage)
  REF(HotDiceProgressController, hotDiceProgressController)
  STATE(QString, playerName, {})
  STATE(QString, rivalName, {})

  bool CanPlayerPlay() const { return player && player->UserId() == currentTurnId; }
  void StopTime() { timerManager->StopTimer(); }

  RealtimeGamePtr realtimeGame;
  // With the user id of the seat that has lost its turn. Once for a turn at most.
  Event<int> TimeUp;

 private:
  enum class Phase { Playing, ChangingTurn, AwaitingSync, AwaitingResult, Finished };

  void OnCreated() override;
  void OnDisabled() override;
  void FindMatchReceive(const RealtimeGameFindMatchResult& result);
  void SeatPlayers(const RealtimeGameFindMatchResult& result);

  void SetTurn(int userId);
  // Only one change of turn is under way: a new one replaces it.
  void BeginChange(Phase next);
  Task ClearAndDisableButtons();
  // OnPlayerBank and OnRivalBank in one: either seat's bank passes the turn to the other.
  void OnBank(const RealtimeSeat& banker, const RealtimeSeat& next);
  Task PassTurn(int userId);

  void OnTimerUpdateReceive(int turnId, Moment startTime);
  void OnPlayRejected();
  void ExpireTurn();
  Task LoseTurn();
  void Sync(double delay);
  Task AskForSync(double delay);
  void SyncReceive(const RealtimeSyncResult& result);
  Task Restore(RealtimeSyncResult result);

  // True when the match is over, and then the result is on its way.
  bool CheckGameFinished();
  Task AskForResult();
  void GameFinished(const RealtimeGameResult& result);

  void SetScore(int oldScore, int score, int hotdiceBonus);
  void OnHotDice();
  void OnTumbik();
  void Report(const QStringList& parts) const;

  RealtimeGameHandler& realtimeGameHandler = Shared<RealtimeGameHandler>();
  // None until the match is found.
  std::optional<RealtimePlayer> player;
  std::optional<RealtimeRival> rival;

  Phase phase = Phase::ChangingTurn;
  Task change;
  Tweener tumbikClosing;
  int currentTurnId = 0;
  int changeTurnDelay = 0;
  // The server's latest word on the clock, which runs ahead of what the board shows.
  int lastTurnId = 0;
  Moment lastTurn;
  bool clockRanOut = false;
};
