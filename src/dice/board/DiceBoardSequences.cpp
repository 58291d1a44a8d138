// What the seats ask of the board: reveals, rolls, collects, power-up feedback, messages and skins.
#include "app/link/FatalMessages.h"
#include "app/sound/SoundManager.h"
#include "dice/board/DiceBoardController.h"
#include "dice/rules/Rule.h"
#include "foundation/time/DelayService.h"
#include "foundation/utility/Statics.h"
#include "platform/runtime/Space.h"

namespace {

// Collect and PickDices wait this fixed time and do not ask the dice whether they are still
// settling; the glide itself ends by distance, in DiceItem::OnFrame.
constexpr double glideSeconds = 0.3;

// Without its value the turn cannot go on, and the seat that asked is left with every control off.
template <class Reveal>
void RevealOrGiveUp(Reveal reveal) {
  // The rethrow keeps the caller from going on with a die that has no new value. Exceptions not
  // derived from std::exception pass through without the message.
  try {
    reveal();
  } catch (const std::exception&) {
    FatalMessages::ShowUnexpectedError();
    throw;
  }
}

}  // namespace

// The first die that fails ends the loop: the dice before it keep their new values, and those
// after it are not asked.
void DiceBoardController::NextDice() {
  for (DiceItem* item : cup->Dices()) RevealOrGiveUp([item] { item->Next(); });
}

void DiceBoardController::NextVal(DiceItem* diceItem) {
  RevealOrGiveUp([diceItem] { diceItem->NextVal(); });
}

void DiceBoardController::ResetDiceRollIndices() {
  for (DiceItem* item : diceItems) item->dice.SetRollIndex(0);
}

// An empty cup gives a default Task and leaves rolling as it was.
Task DiceBoardController::Roll() { return cup->Dices().empty() ? Task() : (rolling = Throw()); }

Task DiceBoardController::Throw() {
  co_await cup->RollAction();
  co_await DelayService::WaitForDelayStatic(0.1);

  for (DiceItem* item : cup->Dices()) {
    MoveDiceToTray(item);
    item->Tumble();
  }
  // The cup is emptied only after the loop, which takes its dice from it.
  cup->Clear();
  LetDiceTakeTaps(true);

  if (hintEnabled) {
    ShowHints(Rule::GetSavableDices(LastRollDiceItems()), hintDelay);
    // ShowHint replaces a die's pending call, so coming after ShowHints this turns the hint off
    // for the dice of the current row, whatever was scheduled for them.
    for (DiceItem* item : CurrentRoll().GetDiceItems()) item->ShowHint(false);
  }
  ReportTumbik();
}

// The list is taken by value, so the moves work on a copy even when the caller passes trayDices
// and that list changes meanwhile.
Task DiceBoardController::Collect(DiceItems dices) {
  MoveDicesToCup(dices);
  co_await DelayService::WaitForDelayStatic(glideSeconds);
}

Task DiceBoardController::CollectTrayDices() {
  co_await Collect(trayDices);
  // A restore may have laid dice on the tray meanwhile.
  std::erase_if(trayDices, [this](const DiceItem* item) { return Contains(cup->Dices(), item); });
}

// This is not a coroutine itself, so the current row and the tray list are already empty when the
// caller gets the Task.
Task DiceBoardController::CollectLastRolledDices() {
  ruleScoreController->ClearCurrentRoll();
  trayDices.clear();
  return Collect(LastRollDiceItems());
}

Task DiceBoardController::ClearBoard() {
  EmptyTrayAndRows();
  return Collect(AllDice());
}

// diceIndices is a bit mask of die indices. Dice that are not on the tray are skipped, and the
// wait follows even if nothing moved.
Task DiceBoardController::PickDices(int diceIndices) {
  DiceItems picked;
  for (const int index : Statics::BitIndices(diceIndices)) picked.push_back(Item(index));
  for (DiceItem* item : picked) {
    if (Contains(trayDices, item)) SetAside(item);
  }
  co_await DelayService::WaitForDelayStatic(glideSeconds);
}

void DiceBoardController::ResetRound() {
  powerUpManager->PlayResetRoundEffect();
  SoundManager::PlaySingleClip("resetRound");
  ResetHints();
}

void DiceBoardController::Untumbik() {
  powerUpManager->PlayUntumbikEffect();
  LadderUntumbik();
}

void DiceBoardController::LadderUntumbik() {
  ResetHints();
  SoundManager::PlaySingleClip("untumbik");
}

void DiceBoardController::ExtraDiceMode(bool activate) {
  isInSelectExtraDiceMode = activate;
  messageObject->setVisible(activate);
  if (activate) {
    SoundManager::PlaySingleClip("extraDice", 0.8);
    powerUpManager->PlayExtraDiceEffect();
  } else {
    powerUpManager->StopExtraDiceEffect();
  }
  // Vibrate also asks for the opposite hint state, so leaving the mode brings hints back on the
  // tray dice that have them enabled.
  for (DiceItem* item : trayDices) item->Vibrate(activate);
}

bool DiceBoardController::SetLadderUntumbikData(const GamePtr& definition, int score, int untumbik,
                                                int roundIndex, int multiplier) {
  return powerUpManager->SetLadderUntumbikData(definition, score, untumbik, roundIndex, multiplier);
}

void DiceBoardController::ShowMessage(const QString& message, double delay) {
  messageText = message;
  SlideMessage(120, delay);
}

// The text is left in place, so the message keeps its words while it slides out.
void DiceBoardController::HideMessage() { SlideMessage(-820, 0); }

void DiceBoardController::SlideMessage(double height, double delay) {
  // Without this, a show still waiting out its delay could pull the message back after a later
  // hide.
  messageSlide.Cancel();
  const double target = Space::PositionFor(messageTransform, {0, height}).y();
  messageSlide = Tweens::MoveY(this, messageTransform, target, 0.3).Delay(delay);
}

void DiceBoardController::SetDiceCover(const CollectionSetPtr& cover) {
  // SkinLoader calls this at once with the default skin and again when the chosen one has loaded,
  // so each call must set everything the skin covers.
  diceSkin.Load(cover, [this](const CollectionAsset& skin) {
    for (DiceItem* item : diceItems) item->SetCover(skin.meshTexture, skin.pipColor);
  });
}

void DiceBoardController::SetCupCover(const CollectionSetPtr& cover) {
  cupSkin.Load(cover, [this](const CollectionAsset& skin) { cup->SetCover(skin.meshTexture); });
}
