/*
 * Plays the seat's turn on the grid: dice set aside make up a round score, a chosen box turns it
 * into a box score, and banking adds that to the total. The round's points are split between
 * savedRoundScore, carried over from earlier hot dice, and the board's current score; RoundScore
 * joins them. CheckButtons decides from this state whether boxes can be chosen, so it runs again
 * after a choice or a lost round. EndRound resets the round's state for both a bank and a revive.
 */
#include "dicegrid/play/DiceGridPlayer.h"

#include <limits>

#include "app/analytics/AnalyticManager.h"
#include "app/dialogs/ToastMessageManager.h"
#include "app/sound/SoundManager.h"
#include "dicegrid/play/DiceGridGamePlayManager.h"
#include "platform/runtime/Tweens.h"
#include "platform/runtime/Wait.h"

void DiceGridPlayer::Initialize(DiceGridGamePlayManager& gameplayManager, User& player,
                                const UserDiceGridGame& userGame, GamePtr gameData) {
  user = &player;
  boardManager = gameplayManager.gridBoardManager;
  gridRoundItem = gameplayManager.playerRoundItem;
  playerCard = gameplayManager.playerCard;
  toastPlace = gameplayManager.toastPlace;
  tournamentId = QString::number(GamePlayData::GetDiceGridGame()->GetTournament()->id);
  TakeBoard(gameplayManager, std::move(gameData));
  // The state is loaded before Subscribe, so whatever the boxes raise while they are set up does
  // not reach OnBoxSelected.
  LoadState(userGame);
  Subscribe();
  if (userGame.hasOpenedReviveDialog) {
    // The round is over, and only a revive's reply opens the gate again.
    requestAnswered = false;
    DisableButtons();
    diceBoardController->Block(false);
  } else {
    ResumeTurn(userGame.currentRound);
  }
}

void DiceGridPlayer::Subscribe() {
  SoloSeat::Subscribe();
  bankButton->DisableClicked.Subscribe(this, &DiceGridPlayer::OnDisableClicked);
  boardManager->BoxSelected.Subscribe(this, &DiceGridPlayer::OnBoxSelected);
  diceGridGameHandler.UntumbikReceive.Subscribe(this, [this] { ReportPowerUpTaken("Untumbik"); });
  diceGridGameHandler.BankReceive.Subscribe(this, &DiceGridPlayer::BankReceive);
  diceGridGameHandler.ReviveReceive.Subscribe(this, &DiceGridPlayer::OnReviveReceive);
}

void DiceGridPlayer::LoadState(const UserDiceGridGame& userGame) {
  const Round& round = userGame.currentRound;
  gridRoundItem->SetResetRound(round.resetRound > 0);
  gridRoundItem->SetExtraDice(round.extraDice > 0);
  gridRoundItem->InitilizeUnTumbikCount(round.untumbik);
  ShowUntumbiks();
  diceBoardController->LoadRound(round);
  // Must precede ShowRound, whose dice count includes six for each hot dice.
  diceBoardController->SetHotDiceCount(round.hotDice);
  savedRoundScore = round.score.value_or(0);
  ShowRound();

  // Adds to the field's initial 0, so this is meant to run once per seat. Rounds without a score
  // count as 0: 300, none and 450 give 750.
  for (const Round& completed : userGame.completedRounds) savedTotalScore += completed.score.value_or(0);
  playerCard->SetScore(savedTotalScore);
  boardManager->Initialize(userGame);
}

// Dice of the current roll count only if that roll scores. After one hot dice, with four dice in
// the rule box of which two belong to a roll that does not score, the result is 6 + 4 - 2 = 8.
int DiceGridPlayer::Currentdices() const {
  size_t setAside = diceBoardController->RuleBoxDices().size();
  if (!CurrentRollScores()) setAside -= diceBoardController->CurrentRoll().GetDiceItems().size();
  return SavedDiceCount() + static_cast<int>(setAside);
}

void DiceGridPlayer::CheckButtons() {
  SoloSeat::CheckButtons();
  // While a reply is awaited the boxes stay as they are, so a refresh cannot undo the block set by
  // DisableButtons.
  if (!requestAnswered) return;
  // While a tumbik's offer stands, no box may take the round.
  const bool choosing =
      !diceBoardController->IsInSelectExtraDiceMode() && (!firstRoll || unTumbikedNow) && !OfferStands();
  boardManager->Block(!choosing);
  if (choosing && HasPointsToBank()) {
    boardManager->HighlightBoxes(Currentdices());
  } else if (choosing && IsInTumbikState()) {
    // A lost round goes into any open box, so they all light up and the button stays live: otherwise nothing
    // says what comes next.
    boardManager->HighlightBoxes(std::numeric_limits<int>::max());
    if (!boardManager->SelectedBox()) bankButton->SetEnable(true, /*choiceMissing=*/true);
  }
}

void DiceGridPlayer::DisableButtons() {
  SoloSeat::DisableButtons();
  boardManager->Block(true);
}

// The untumbik entry is the flag for a used-up allowance, not untumbikMark, which is already set
// after the first use.
LocalSeat::UsedPowerUps DiceGridPlayer::Used() const {
  return {.resetRound = gridRoundItem->resetRound,
          .untumbik = gridRoundItem->untumbik,
          .extraDice = gridRoundItem->extraDice};
}

void DiceGridPlayer::OnRollBegun(Move move) {
  if (move != Move::HotDiceRoll) return;
  AnalyticManager::DesignEvent({"Gameplay", "HotDice"});
  // Banks the board's points into the carried score before the hot dice are rolled afresh. With
  // 500 carried and 350 on the board, 850 is carried on. Other rolls leave the carried score
  // alone.
  savedRoundScore = RoundScore();
}

// The grid names a power-up's purchase after the power-up, and tells of its use once it has taken hold: a
// reset at once, the others when their reply comes.
void DiceGridPlayer::ReportPowerUp(const ResourceListPtr& price, const QString&, const QString& name) {
  AnalyticManager::ResourceEvent(price, "DiceGrid", name);
}

void DiceGridPlayer::MarkResetRound() {
  ReportPowerUpTaken("ResetRound");
  gridRoundItem->SetResetRound(true);
}

void DiceGridPlayer::HandleUntumbikClick() {
  gridRoundItem->IncreaseUntumbikCount();
  ShowUntumbiks();
}

void DiceGridPlayer::OnMoveSent(Move move) {
  ShowRound();
  // Only these two moves close the boxes here; for the others the call opens them.
  boardManager->Block(move == Move::ResetRound || move == Move::BuyExtraDice);
}

void DiceGridPlayer::OnExtraDiceReceive(const Dice& dice) {
  ReportPowerUpTaken("ExtraDice");
  SoloSeat::OnExtraDiceReceive(dice);
}

void DiceGridPlayer::RollSetScoreChanged(int oldScore, int newScore, int hotDiceBonus) {
  // The chosen box shows a score worked out from the old dice, so the choice is dropped and has to
  // be made again.
  boardManager->ClearSelection();
  ShowRound();
  SoloSeat::RollSetScoreChanged(oldScore, newScore, hotDiceBonus);
}

void DiceGridPlayer::OnHotDiced() {
  AnalyticManager::DesignEvent({"DiceGrid", "Buttons", "inGame", "HotDice"});
  SoloSeat::OnHotDiced();
}

void DiceGridPlayer::OnTumbiked() {
  AnalyticManager::DesignEvent({"DiceGrid", "Buttons", "inGame", "Tumbik"});
  SoloSeat::OnTumbiked();
  MakeWayForTheBoxes();
}

// The lament hides the boxes that the lost round must go into: once it has been seen, it makes way for them.
Task DiceGridPlayer::MakeWayForTheBoxes() {
  co_await WaitUnscaled(lamentSeconds);
  // An untumbik may have rescued the round during the wait, and then there is no lost round to
  // place.
  if (!IsInTumbikState()) co_return;
  effectManager->tumbikEffect->Close();
  AskForABox();
}

bool DiceGridPlayer::OfferLadderUntumbik() {
  return diceBoardController->SetLadderUntumbikData(game, gridRoundItem->score, gridRoundItem->untumbikCount,
                                                    0, 0);
}

void DiceGridPlayer::GiveUpRound() {
  // Lights up every open box for the lost round before the toast asks for one.
  CheckButtons();
  AskForABox();
}

void DiceGridPlayer::ShowUntumbiks() {
  // The mark appears from the first untumbik on, while the flag that forbids another is set only
  // once the allowance is used up. This method never takes that flag back.
  gridRoundItem->SetUntumbik(gridRoundItem->untumbikCount > 0);
  if (UntumbiksUsedUp(gridRoundItem->untumbikCount)) gridRoundItem->SetUntumbikBool();
}

void DiceGridPlayer::ReportPowerUpTaken(const QString& name) const {
  AnalyticManager::DesignEvent(1, {"DiceGrid", "Buttons", "PowerUps", tournamentId, name});
}

// A null box means that the choice was let go. With multiplier 2, a bonus of 100 and a round score
// of 450, the box shows 2 * (100 + 450) = 1100.
void DiceGridPlayer::OnBoxSelected(GridBoxItem* box, int hotDiceBonus) {
  if (box && !IsInTumbikState() && Currentdices() >= box->CurrentDiceCount()) {
    box->SetScore(box->MultiplierValue() * (hotDiceBonus + RoundScore()));
  } else if (box) {
    // A lost round, or one with too few dice for the box, gives no score; Bank then counts it as
    // 0.
    box->SetScore(std::nullopt);
  }
  CheckButtons();
}

void DiceGridPlayer::OnDisableClicked() {
  // Speaks up only when the missing box is what holds the player back, not when there is nothing
  // to place.
  if (!boardManager->SelectedBox() && (HasPointsToBank() || IsInTumbikState())) AskForABox();
}

void DiceGridPlayer::AskForABox() const { ToastMessageManager::Show("یک خانه را انتخاب کن!", *toastPlace); }

// Needs a chosen box, which CanBank demands. The steps are ordered around what they destroy: the
// index, score and dice are read first, then the box is played, the grid moves on, and EndRound
// clears the choice and the board. The request goes out last, from the values saved here.
Task DiceGridPlayer::Bank() {
  if (!IsRequestAnswered()) co_return;
  GridBoxItem& box = Require(boardManager->SelectedBox(), "the chosen box");
  const int gridIndex = box.Index();
  const int score = box.CurrentScore().value_or(0);
  // Counted ahead of the reply, since the request carries the new total. BankReceive later
  // overwrites it with the total from the reply.
  savedTotalScore += score;
  // Read now, because EndRound clears the board that these indices describe.
  const auto left = diceBoardController->Rolled() ? diceBoardController->TrayDiceIndices()
                                                  : diceBoardController->CupDiceIndices();
  box.SetPlayed(true);
  if (box.IsOnLastLayer()) {
    AnalyticManager::DesignEvent(
        {"DiceGrid", "DeckCompleted", tournamentId, QString("CompletedDeck_%1").arg(gridIndex)});
  }
  // An explosion must be over before the next round can begin.
  Tweens::DelayedCall(this, box.HasActiveBomb() ? 2 : 0.1, [this] { WaitForResponse(); }).Unscaled();
  // While the box is still chosen: letting go of it disarms its bomb.
  boardManager->NextRound();
  co_await EndRound();
  diceGridGameHandler.BankDiceGrid(left, gridIndex, score, savedTotalScore);
}

Task DiceGridPlayer::EndRound() {
  effectManager->CloseAllEffects();
  boardManager->ClearSelection();
  savedRoundScore = 0;
  // Closes the boxes in CheckButtons until the new round has been rolled.
  firstRoll = true;
  unTumbikedNow = false;
  diceBoardController->SetHotDiceCount(0);
  gridRoundItem->ClearRound();
  gridRoundItem->ClearUntumbikCount();
  co_await diceBoardController->ClearBoard();
}

// The total in the reply replaces the local sum, so the two cannot drift apart. The round's own
// score is not needed.
void DiceGridPlayer::BankReceive(int, int totalScore) {
  savedTotalScore = totalScore;
  playerCard->SetScoreWithEffect(totalScore);
  SoundManager::PlaySingleClip("scoreGain");
  Answered();
}

// A run that was resumed at the decision still has its lost round on the table.
Task DiceGridPlayer::OnReviveReceive() {
  co_await EndRound();
  WaitForResponse();
}
