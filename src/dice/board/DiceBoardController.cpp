// The board's state and its answers to taps. DiceBoardSequences.cpp has what the seats ask of it.
#include "dice/board/DiceBoardController.h"

#include "app/dialogs/ToastMessageManager.h"
#include "app/localdata/TutorialSwitch.h"
#include "app/sound/SoundManager.h"
#include "dice/effects/HotDiceBonusClaimEvent.h"
#include "dice/help/PowerupInfoDialog.h"
#include "dice/rules/Rule.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace {

std::vector<int> Indices(const DiceItems& items) {
  std::vector<int> indices;
  for (const DiceItem* item : items) indices.push_back(item->Index());
  return indices;
}

}  // namespace

void DiceBoardController::OnCreated() {
  for (int index = 0; DiceItem * item : diceItems) {
    // A die's index is its position in diceItems; Item and the choice of a tray place depend on
    // this.
    item->dice.index = index++;
    Reparent(item, cup->diceHolder);
  }
  MoveDicesToCup(AllDice());
  infoButton->Clicked.Subscribe(this, &DiceBoardController::InfoClicked);
  infoWithoutUntumbikButton->Clicked.Subscribe(this, &DiceBoardController::InfoWithoutUntumbikClicked);
}

void DiceBoardController::OnEnabled() {
  // A second claim before the next score change replaces the first instead of adding to it.
  Shared<HotDiceBonusClaimEvent>().OnHotDiceBonusClaimed.Subscribe(
      this, [this](int bonus) { hotDiceBonus = bonus; });
}

void DiceBoardController::OnDisabled() {
  Shared<HotDiceBonusClaimEvent>().OnHotDiceBonusClaimed.Unsubscribe(this);
}

void DiceBoardController::Init(User& user, const GamePtr& definition) {
  game = definition;
  ruleScoreController->Init();
  gameUiLadderViewController->SetUntumbikMode(game->useLadderUntumbik || TutorialSwitch::Enabled());
  powerUpManager->Initialize(user, game);
  // Reads the game to choose between the plain and the ladder events, so the game must be set by
  // now.
  BindPowerUps();

  ruleScoreController->RollScoreUpdated.Subscribe(this, &DiceBoardController::RollScoreUpdated);
  ruleScoreController->DiceClicked.Subscribe(this, &DiceBoardController::RowDiceClicked);
  cup->Clicked.Subscribe(this, &DiceBoardController::CupClicked);
  cup->DisabledClicked.Subscribe(this, &DiceBoardController::DisabledCupClicked);
  bankButton->DisableClicked.Subscribe(this, &DiceBoardController::DisabledBankClicked);
  // A bonus that no score change has carried would otherwise go out with the first change after
  // the bank.
  bankButton->Clicked.Subscribe(this, &DiceBoardController::DropHotDiceBonus);
}

// Passes on a power-up tap only when the board's state allows it. A reset needs dice on the tray
// and no tumbik, an extra die only needs no tumbik, and the untumbik events need both a tumbik and
// dice on the tray.
void DiceBoardController::BindPowerUps() {
  powerUpManager->ResetRoundClicked.Subscribe(this, [this](const ResourceListPtr& price) {
    if (!trayDices.empty() && !IsTumbik()) ResetRoundClicked.Raise(price);
  });
  powerUpManager->ExtraDiceClicked.Subscribe(this, [this](const ResourceListPtr& price) {
    if (!IsTumbik()) ExtraDiceClicked.Raise(price);
  });

  const auto relayInTumbik = [this](Event<ResourceListPtr>& source, Event<ResourceListPtr>& relay) {
    // The reference is to one of the board's own events, not to a local, so the listener may keep
    // it after this call.
    source.Subscribe(this, [this, &relay](const ResourceListPtr& price) {
      if (!trayDices.empty() && IsTumbik()) relay.Raise(price);
    });
  };
  // A game without the ladder listens to the plain event alone; the ladder events are bound only
  // in the other case.
  if (!game->useLadderUntumbik) return relayInTumbik(powerUpManager->UntumbikClicked, UntumbikClicked);
  relayInTumbik(powerUpManager->LadderUntumbikClicked, LadderUntumbikClicked);
  powerUpManager->LadderBankClicked.Subscribe(this, [this] {
    DropHotDiceBonus();
    LadderBankClicked.Raise();
  });
}

void DiceBoardController::LoadRound(const Round& round) {
  const int lastRoll = round.RollIndex();
  // All roll indices are checked before anything moves, and SetDices then checks die indices and
  // faces before it writes, so a bad round leaves the board as it was.
  for (const Dice& dice : round.dices) {
    if (dice.rollIndex < 0 || dice.rollIndex >= ruleScoreController->rollItems.size()) {
      throw Failure(QString("Die %1 cannot belong to roll %2").arg(dice.index).arg(dice.rollIndex));
    }
  }
  SetDices(round.dices);

  EmptyTrayAndRows();
  cup->Clear();
  ResetHints();
  for (DiceItem* item : diceItems) {
    // With a last roll of 2, dice of rolls 0 and 1 go to their rows. Dice of roll 2 go to the tray
    // if it has been rolled, otherwise into the cup.
    if (item->dice.rollIndex < lastRoll) {
      ruleScoreController->AddDice(item->dice.rollIndex, item);
    } else if (round.rolled) {
      MoveDiceToTray(item);
    } else {
      cup->AddDice(item);
    }
  }
  ruleScoreController->SetRollIndex(lastRoll);
  cup->ActivateHint(false);
  cup->ActivateHotDiceParticle(false);
  LetDiceTakeTaps(round.rolled);
  if (!round.rolled) return;

  if (hintEnabled) {
    for (DiceItem* item : Rule::GetSavableDices(trayDices)) {
      Log::Info("Enable");
      ShowHints({item}, 0);
    }
  }
  // A restored round that is already a tumbik raises its event from inside this call, so a
  // listener has to be subscribed before loading.
  ReportTumbik();
}

// Works in two passes: the first checks every face and finds every die, and only the second
// writes. A failure halfway through the list therefore changes no die.
void DiceBoardController::SetDices(const std::vector<Dice>& dices) {
  DiceItems items;
  for (const Dice& dice : dices) {
    Rule::CheckFace(dice.value);
    items.push_back(Item(dice.index));
  }
  for (size_t i = 0; i < dices.size(); ++i) items[i]->Initialize(dices[i]);
}

void DiceBoardController::DropHotDiceBonus() {
  hotDiceBonus = 0;
  cup->ActivateHotDiceParticle(false);
}

DiceItem* DiceBoardController::Item(int index) const {
  if (index < 0 || index >= diceItems.size()) throw Failure(QString("There is no die %1").arg(index));
  return diceItems[index];
}

std::vector<int> DiceBoardController::TrayDiceIndices() const { return Indices(trayDices); }

std::vector<int> DiceBoardController::CupDiceIndices() const { return Indices(cup->Dices()); }

// For roll indices 0, 0, 1, 2, 2, 2 this gives 2, and LastRollDiceItems then returns the last
// three dice.
int DiceBoardController::LastRollIndex() const {
  int last = 0;
  for (const DiceItem* item : diceItems) last = std::max(last, item->dice.rollIndex);
  return last;
}

DiceItems DiceBoardController::LastRollDiceItems() const {
  DiceItems items = AllDice();
  std::erase_if(items,
                [last = LastRollIndex()](const DiceItem* item) { return item->dice.rollIndex != last; });
  return items;
}

// Judges the whole last roll rather than the tray, so setting the scoring dice aside does not turn
// the rest into a tumbik.
bool DiceBoardController::IsTumbik() const { return Rule::IsTumbik(LastRollDiceItems()); }

void DiceBoardController::MoveDicesToCup(const DiceItems& dices) {
  // Locks all the dice, not just those being moved.
  LetDiceTakeTaps(false);
  cup->CollectDices(dices);
  cup->ActivateHint(false);
  // A die in the cup must not answer as a tray die; MoveDiceToTray subscribes it again.
  for (DiceItem* item : dices) item->Click.Unsubscribe(this);
}

void DiceBoardController::MoveDiceToTray(DiceItem* diceItem) {
  diceItem->Click.Resubscribe(this, &DiceBoardController::TrayDiceClicked);
  cup->ActivateHotDiceParticle(false);
  // The die may be on the tray already, and a second entry would keep the tray from emptying in
  // step with the dice.
  if (!Contains(trayDices, diceItem)) trayDices.push_back(diceItem);
  diceItem->setRotation(Random::Between(-2000, 2000));
  // The place follows the die's index, so a die that comes back from a row returns to its own
  // spot.
  diceItem->SetParent(dicePlaces[diceItem->Index()]);
  // A die that lies still shows its hint, if it has one.
  diceItem->Vibrate(isInSelectExtraDiceMode);
}

void DiceBoardController::SetAside(DiceItem* diceItem) {
  diceItem->Click.Unsubscribe(this);
  diceItem->ShowHint(false);
  // On a tumbik the die stays on the tray and no row receives it.
  if (IsTumbik()) return;
  SoundManager::PlaySingleClip("dice_pick");
  // Leaves the tray before it joins the row, because filling a row raises the score events, and
  // RollScoreUpdated asks IsHotDice, which looks at the tray.
  std::erase(trayDices, diceItem);
  ruleScoreController->AddDice(diceItem);
  // Comes last, since hot dice depend on both the emptied tray and the new score.
  cup->ActivateHotDiceParticle(IsHotDice());
}

void DiceBoardController::EmptyTrayAndRows() {
  // A roll still in the air would otherwise go on after the board has been emptied.
  rolling.Cancel();
  cup->StopShaking();
  for (DiceItem* item : std::exchange(trayDices, {})) item->Click.Unsubscribe(this);
  ruleScoreController->Clear();
}

void DiceBoardController::LetDiceTakeTaps(bool take) {
  for (DiceItem* item : diceItems) item->SetInteractable(take);
}

void DiceBoardController::ShowHints(const DiceItems& dices, double delay) {
  for (DiceItem* item : dices) {
    item->EnableHint(true);
    item->ShowHint(true, delay);
  }
}

void DiceBoardController::ResetHints() {
  for (DiceItem* item : diceItems) item->ResetHint();
}

void DiceBoardController::ReportTumbik() {
  if (IsTumbik()) (game->useLadderUntumbik ? OnLadderTumbik : OnTumbik).Raise();
}

void DiceBoardController::TrayDiceClicked(DiceItem* diceItem) {
  // While an extra die is being chosen, a tap names the die instead of setting it aside.
  if (isInSelectExtraDiceMode) {
    ResetHints();
    return ExtraDicePicked.Raise(diceItem);
  }
  SetAside(diceItem);
  // An empty tray whose current roll scores 0 is not hot dice, so the dice keep their taps and the
  // player can take some back.
  if (!IsHotDice()) return;
  LetDiceTakeTaps(false);
  OnHotDice.Raise();
}

void DiceBoardController::RowDiceClicked(DiceItem* diceItem) {
  SoundManager::PlaySingleClip("dice_pick", 0.6);
  MoveDiceToTray(diceItem);
}

void DiceBoardController::RollScoreUpdated(int oldValue, int newValue) {
  // The cup glows only for a choice that scores and leaves dice on the tray. Each score change
  // cancels a pending glow and starts the delay of 2 again.
  cup->ActivateHint(hintEnabled && CurrentRoll().Score() > 0 && !IsHotDice(), hintDelay);
  // The bonus travels with one event only: a claimed 500 goes out with this change, and the next
  // one carries 0 unless another claim comes first.
  RollScoreChanged.Raise(oldValue, newValue, std::exchange(hotDiceBonus, 0));
}

void DiceBoardController::CupClicked() {
  // Read before the event, as a listener may clear the board while handling it.
  const bool wasHotDice = IsHotDice();
  ResetHints();
  RollClicked.Raise();
  // A seat that takes the tap clears the board at once; one that waits for a reply leaves it as it is.
  if (wasHotDice && !IsHotDice()) IncreaseHotDiceCount();
}

// Tells the player why the cup is closed: nothing chosen while dice lie on the tray, or a choice
// that scores 0. With no choice and an empty tray it stays silent.
void DiceBoardController::DisabledCupClicked() {
  if (IsTumbik()) return;
  if (CurrentRoll().GetDiceItems().empty()) {
    if (!trayDices.empty()) ToastMessageManager::Show("تاس انتخاب کن!");
  } else if (CurrentRoll().Score() == 0) {
    ToastMessageManager::Show("تاس بدون امتیاز انتخاب کردی!");
  }
}

void DiceBoardController::DisabledBankClicked() {
  // A lost round has no die worth keeping; a mode that still holds its bank back says why.
  if (IsTumbik()) return;
  // Dice in the cup mean there is a throw still to make, so asking for a choice would be out of
  // place.
  if (cup->Dices().empty() && CurrentRoll().Score() == 0) {
    ToastMessageManager::Show("تاس یا ترکیب تاسی امتیاز دار انتخاب کن! ");
  }
}

void DiceBoardController::InfoClicked() {
  PowerupInfoClicked.Raise();
  PowerupInfoDialog::Show();
}

void DiceBoardController::InfoWithoutUntumbikClicked() {
  PowerupInfoClicked.Raise();
  PowerupWithoutUntumbikInfoDialog::Show();
}
