#pragma once

#include "dice/powerups/IPowerUp.h"
#include "dice/powerups/UntumbikDialogView.h"

// After a tumbik in a ladder game: pay the next rung and keep the round's points, or bank nothing.
class LadderUntumbik : public IPowerUp, public Owner {
 public:
  void Initialize(User& player, const Rungs& rungs, ResourceType unlimitedPowerup) override;
  void InitializeDefault(const Rungs&) override { throw Failure("the ladder offer has no tutorial form"); }

  // Opens the offer, unless the ladder has no price for it; false then.
  bool InjectNeededData(const GamePtr& played, int roundScore, int usedCount, int roundIndex,
                        int roundMultiplier);
  void UntumbikClicked() override;
  void BankClicked() { Choose(nullptr); }

  Event<> OnBankClick;
  // The offer opens while the roll's reply is still on its way, when the seat would drop a choice.
  std::function<bool()> choiceGate = [] { return true; };

 private:
  const Game::PriceOptions& Rung() const { return resourceLists[resourceListsIndex]; }
  const ResourceListItem& Cost() const { return costResourceList->ResourceItem(); }
  std::optional<ResourceType> InUseResource() const;
  void ChooseCost();
  void Fill(UntumbikDialogView* view);
  void ShowCost();
  void OnTimerFinished();
  void SetTimerZero() { untumbikDialogView->timerText->text = "00:00"; }
  // No price stands for the bank.
  Task Choose(ResourceListPtr price);

  ResourceListPtr costResourceList;
  GamePtr game;
  User* user = nullptr;
  Rungs resourceLists;
  ResourceType powerUpType = {};
  ResourceType unlimitedPowerUpType = {};
  QString score;
  int unTumbikCount = 0;
  size_t resourceListsIndex = 0;
  QString roundNumber;
  int multiplier = 0;
  QUrl resourceSprite;
  Ref<UntumbikDialogView> untumbikDialogView;
};
