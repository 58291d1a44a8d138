#pragma once

#include "app/games/Game.h"
#include "app/player/User.h"

// An untumbik that is offered to the player, at a price that rises rung by rung.
class IPowerUp {
 public:
  using Rungs = std::vector<Game::PriceOptions>;

  virtual ~IPowerUp() = default;

  virtual void Initialize(User& user, const Rungs& resourceLists, ResourceType unlimitedPowerup) = 0;
  // The tutorial's form.
  virtual void InitializeDefault(const Rungs& resourceLists) = 0;
  virtual void UntumbikClicked() = 0;

  Event<ResourceListPtr> OnUntumbikClick;
};
