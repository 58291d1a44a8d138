#pragma once

#include "dice/seat/SoloSeat.h"
#include "dicegrid/board/DiceGridBoardManager.h"
#include "dicegrid/panels/DiceGridUserCard.h"
#include "dicegrid/panels/PlayerGridRoundItem.h"
#include "dicegrid/play/DiceGridGameHandler.h"

class DiceGridGamePlayManager;

// The player's seat at the dice grid: it works out what the round is worth in a box, and banks it there.
class DiceGridPlayer : public SoloSeat {
 public:
  explicit DiceGridPlayer(DiceGridGameHandler& handler) : SoloSeat(handler), diceGridGameHandler(handler) {}

  void Initialize(DiceGridGamePlayManager& gameplayManager, User& player, const UserDiceGridGame& userGame,
                  GamePtr gameData);

  int TotalScore() const { return savedTotalScore; }
  void CheckButtons() override;
  void DisableButtons() override;

 private:
  void Subscribe() override;
  void LoadState(const UserDiceGridGame& userGame);

  int SavedDiceCount() const { return diceBoardController->HotDiceCount() * 6; }
  // The dice that count towards a box's requirement.
  int Currentdices() const;
  int RoundScore() const { return savedRoundScore + diceBoardController->CurrentScore(); }
  bool HasPointsToBank() const { return unTumbikedNow || (!IsInTumbikState() && CurrentRollScores()); }
  void ShowRound() { gridRoundItem->UpdateDice(RoundScore(), Currentdices()); }

  UsedPowerUps Used() const override;
  bool CanBank() const override { return boardManager->SelectedBox() && SoloSeat::CanBank(); }
  void OnMoveBegun() override { boardManager->ClearSelection(); }
  void OnRollBegun(Move move) override;
  void ReportPowerUp(const ResourceListPtr& price, const QString& itemId, const QString& name) override;
  void MarkResetRound() override;
  void HandleUntumbikClick() override;
  void MarkExtraDice() override { gridRoundItem->SetExtraDice(true); }
  void OnMoveSent(Move move) override;
  void OnExtraDiceReceive(const Dice& dice) override;
  void RollSetScoreChanged(int oldScore, int newScore, int hotDiceBonus) override;
  void OnHotDiced() override;
  void OnTumbiked() override;
  Task MakeWayForTheBoxes();
  bool OfferLadderUntumbik() override;
  // A lost round still has to go into a box.
  void GiveUpRound() override;
  void ShowUntumbiks();
  void ReportPowerUpTaken(const QString& name) const;

  void OnBoxSelected(GridBoxItem* box, int hotDiceBonus);
  void OnDisableClicked();
  void AskForABox() const;
  Task Bank() override;
  Task EndRound();
  void BankReceive(int score, int totalScore);
  Task OnReviveReceive();

  DiceGridGameHandler& diceGridGameHandler;
  Ref<DiceGridBoardManager> boardManager;
  Ref<PlayerGridRoundItem> gridRoundItem;
  Ref<DiceGridUserCard> playerCard;
  Ref<QQuickItem> toastPlace;
  static constexpr double lamentSeconds = 1.2;

  QString tournamentId;
  int savedTotalScore = 0;
  // The points that the round has carried across its hot dice.
  int savedRoundScore = 0;
};
