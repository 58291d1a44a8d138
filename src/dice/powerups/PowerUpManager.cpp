/*
 * Joins the three buttons and the ladder offer into one set of events, so that listeners need not
 * know the parts. Initialize hands out the game's prices; in a ladder game the offer takes the
 * place of the untumbik button.
 */
#include "dice/powerups/PowerUpManager.h"

#include "app/localdata/TutorialSwitch.h"

void PowerUpManager::OnCreated() {
  const auto relay = [this](Event<ResourceListPtr>& from, Event<ResourceListPtr>& to) {
    // Capturing `to` by reference is sound because each target is a member of this manager, the
    // subscriber.
    from.Subscribe(this, [&to](const ResourceListPtr& price) { to.Raise(price); });
  };
  relay(resetRoundPowerUp->OnClick, ResetRoundClicked);
  relay(untumbikPowerUp->OnClick, UntumbikClicked);
  relay(extraDicePowerUp->OnClick, ExtraDiceClicked);
  relay(ladderUntumbikPowerUp.OnUntumbikClick, LadderUntumbikClicked);
  ladderUntumbikPowerUp.OnBankClick.Subscribe(this, [this] { LadderBankClicked.Raise(); });
}

void PowerUpManager::Initialize(User& user, const GamePtr& game) {
  const auto initialize = [&](PowerUp* powerUp, const Game::PriceOptions& prices, ResourceType unlimited) {
    // The tutorial passes no player on, so the buttons have nobody to charge.
    TutorialSwitch::Enabled() ? powerUp->InitializeDefault(prices)
                              : powerUp->Initialize(user, prices, unlimited);
  };
  // The ladder skips the tutorial switch, as its InitializeDefault throws. An untumbik button that
  // was never initialized has no powerUpType and stays disabled even after ToggleUntumbik(true).
  if (game->useLadderUntumbik) {
    ladderUntumbikPowerUp.Initialize(user, game->ladderUntumbikCostIds, ResourceType::unlimitedUntumbik);
  } else {
    initialize(untumbikPowerUp, game->untumbikResourceLists, ResourceType::unlimitedUntumbik);
  }
  initialize(resetRoundPowerUp, game->resetRoundResourceLists, ResourceType::unlimitedResetRound);
  initialize(extraDicePowerUp, game->extraDiceResourceLists, ResourceType::unlimitedExtraDice);
}
