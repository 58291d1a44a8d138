/*
 * Runs one ladder offer from price to answer. InjectNeededData picks the rung and stores the
 * round's figures, ChooseCost picks the price to show, and Fill puts both into the dialog. A click
 * ends in Choose, which closes the dialog and raises either OnUntumbikClick with a price or
 * OnBankClick. Initialize must come first, since the rungs and the user are read throughout.
 */
#include "dice/powerups/LadderUntumbik.h"

#include "app/dialogs/DialogManager.h"
#include "app/resources/ResourceItem.h"
#include "dice/powerups/PowerUpPayment.h"
#include "platform/runtime/Wait.h"

void LadderUntumbik::Initialize(User& player, const Rungs& rungs, ResourceType unlimitedPowerup) {
  user = &player;
  resourceLists = rungs;
  unlimitedPowerUpType = unlimitedPowerup;
}

bool LadderUntumbik::InjectNeededData(const GamePtr& played, int roundScore, int usedCount, int roundIndex,
                                      int roundMultiplier) {
  if (resourceLists.empty()) return false;
  // Uses beyond the ladder's end stay on the last rung: with three rungs, 0 uses give index 0, and
  // 2 or 5 uses give index 2.
  resourceListsIndex = std::min<size_t>(usedCount, resourceLists.size() - 1);
  const auto itemType = PowerUpPayment::ItemType(Rung());
  if (!itemType) return false;

  powerUpType = *itemType;
  game = played;
  score = QString::number(roundScore);
  unTumbikCount = usedCount;
  roundNumber = QString::number(roundIndex + 1);
  multiplier = roundMultiplier;
  // Needs the rung index and powerUpType set above, the latter as the fallback for the picture.
  ChooseCost();
  DialogManager::Instance().ShowDialog<UntumbikDialogView>(
      DialogShowOption::Queue, Bind([this](UntumbikDialogView* view) { Fill(view); }));
  return true;
}

std::optional<ResourceType> LadderUntumbik::InUseResource() const {
  return PowerUpPayment::InUse(*user, unlimitedPowerUpType, powerUpType, Cost().AbsoluteAmount());
}

void LadderUntumbik::ChooseCost() {
  costResourceList = PowerUpPayment::FirstAffordable(*user, Rung());
  // When nothing is affordable, the rung's last option is shown, so Cost always has a list to
  // read. The click then leads to the shop.
  if (!costResourceList) costResourceList = Rung().back();
  resourceSprite = ResourcePicture(Cost().GetResourceType().value_or(powerUpType));
}

void LadderUntumbik::Fill(UntumbikDialogView* view) {
  untumbikDialogView = view;
  view->OnUntumbikClick.Subscribe(this, &LadderUntumbik::UntumbikClicked);
  view->OnBankClick.Subscribe(this, &LadderUntumbik::BankClicked);

  // With a limit of 3 and 1 use behind the player, 2 are left.
  const int usesLeft = game->roundUnTumbikLimit - unTumbikCount;
  view->multiplied = multiplier != 0;
  // A multiplier of 2 is shown as "2X"; 0 means that there is none, and the round's number takes
  // its place.
  view->Initialize(score, multiplier != 0 ? QString("%1X").arg(multiplier) : roundNumber, resourceSprite,
                   QString::number(Cost().AbsoluteAmount()), QString::number(user->Item(powerUpType)),
                   QString::number(usesLeft));

  if (InUseResource() == unlimitedPowerUpType) {
    // When unlimited time runs out, the dialog falls back to a price, but with no uses left it
    // just shows a zero timer.
    view->timer->Finish.Subscribe(
        this, usesLeft > 0 ? &LadderUntumbik::OnTimerFinished : &LadderUntumbik::SetTimerZero);
    view->ChangeResourceMode(true);
    view->SetIcon(ResourcePicture(unlimitedPowerUpType));
    view->StartTimer(PowerUpPayment::SecondsLeft(*user, unlimitedPowerUpType));
  } else {
    ShowCost();
  }
  // Comes after view->Initialize, which enables the button again.
  if (usesLeft <= 0) view->OnFinishedTumbikChances();
}

void LadderUntumbik::ShowCost() {
  untumbikDialogView->ChangeResourceMode(false);
  untumbikDialogView->SetIcon(resourceSprite);
  untumbikDialogView->costText->text = QString::number(Cost().AbsoluteAmount());
  const int stock = user->Item(powerUpType);
  // The stock is shown only if it covers the cost: 5 held against a cost of 3 appears, 2 does not.
  if (stock >= Cost().AbsoluteAmount()) untumbikDialogView->SetUntumbikAmount(QString::number(stock));
}

void LadderUntumbik::OnTimerFinished() {
  // Chosen anew, as what the player can afford may have changed while the timer ran.
  ChooseCost();
  ShowCost();
}

void LadderUntumbik::UntumbikClicked() {
  // Looked up at the click, so the price paid can differ from the one displayed. The shop branch
  // keeps the subscriptions, and the player can click again afterwards.
  const auto price = PowerUpPayment::FirstAffordable(*user, Rung());
  if (price) {
    Choose(price);
  } else {
    PowerUpPayment::OpenShop();
  }
}

Task LadderUntumbik::Choose(ResourceListPtr price) {
  // Both are dropped before the wait, so a second click cannot start another choice while the gate
  // is closed.
  untumbikDialogView->OnUntumbikClick.Unsubscribe(this);
  untumbikDialogView->OnBankClick.Unsubscribe(this);
  co_await WaitUntil(choiceGate);
  // The dialog may have gone during the wait; the choice is then dropped and neither event is
  // raised.
  if (!untumbikDialogView) co_return;
  untumbikDialogView->Close();
  price ? OnUntumbikClick.Raise(price) : OnBankClick.Raise();
}
