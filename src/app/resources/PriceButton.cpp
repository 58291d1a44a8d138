/*
 * Decides whether a play button shows a price, the free label or the golden ticket. Initialize
 * sets up the price first, then lets unlimitedResourceItem drive the rest: its update event leads
 * to the ticket, except for realtime games, and its expiry back to the price.
 */
#include "app/resources/PriceButton.h"

void PriceButton::Initialize(const ResourceListPtr& price, User& user, IGamePtr pricedGame,
                             std::optional<ResourceType> unlimitedResourceType) {
  game = std::move(pricedGame);
  ShowResourceItem(price);
  // Has to follow ShowResourceItem, which hides the free label and shows the amount.
  if (!price || price->IsFree()) ShowFreeButton();

  if (!unlimitedResourceItem) return OnFinish();
  // A reused button may still listen from its last Initialize, so this comes before the check for
  // a type.
  unlimitedResourceItem->ResourceExpired.Unsubscribe(this);
  unlimitedResourceItem->ResourceUpdated.Unsubscribe(this);
  if (!unlimitedResourceType) return OnFinish();
  unlimitedResourceItem->ResourceExpired.Subscribe(this, &PriceButton::OnFinish);
  unlimitedResourceItem->ResourceUpdated.Subscribe(this, &PriceButton::OnTicketUpdate);
  // Subscribed beforehand, so that events raised during this call are heard.
  unlimitedResourceItem->Initialize(*unlimitedResourceType, user);
}

void PriceButton::ShowFreeButton() {
  if (freeTextObject) freeTextObject->setVisible(true);
  resourceItem->setVisible(false);
}

void PriceButton::DisableFreeObject() {
  if (freeTextObject) freeTextObject->setVisible(false);
}

void PriceButton::ShowResourceItem(const ResourceListPtr& price) {
  DisableFreeObject();
  resourceItem->setVisible(true);
  if (price) resourceItem->Initialize(price);
}

void PriceButton::OnTicketUpdate() {
  // A ticket is no good for a realtime match.
  if (game && game->Type() == GameType::realtime) return OnFinish();
  ShowViews(goldenTicketEnabled, false);
}

void PriceButton::ShowViews(bool ticket, bool price) {
  if (ticketHolder) ticketHolder->setVisible(ticket);
  if (priceHolder) priceHolder->setVisible(price);
}
