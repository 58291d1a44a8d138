/*
 * Drives the ticket countdown from two sources: the timer's ticks and the resource-change
 * callbacks. Both end in ShowTime(), and the timer's finish hides the icon.
 */
#include "home/counters/UnlimitedTicketIcon.h"

#include "app/resources/ResourceItem.h"
#include "app/resources/ResourceManager.h"
#include "foundation/utility/Statics.h"
#include "home/counters/TimeLeft.h"
#include "home/counters/UnlimitedTicketDialog.h"

void UnlimitedTicketIcon::Begin(const UserResource& start) {
  setVisible(true);
  // Shows the starting time without touching the timer; that is left to Update().
  ShowTime(SecondsUntil(start.expireDate));
}

void UnlimitedTicketIcon::OnStarted() {
  icon->source = ResourcePicture(ResourceType::unlimitedTicket);
  button->Clicked.Subscribe(this, &UnlimitedTicketIcon::OnClick);
  timer->SecondChange.Subscribe(this, &UnlimitedTicketIcon::ShowTime);
  timer->Finish.Subscribe(this, [this] { setVisible(false); });
  const auto ticket = Shared<User>().FindResource(Statics::Id(ResourceType::unlimitedTicket));
  // A ticket without an expiry date is treated like no ticket, and the icon stays hidden.
  if (ticket && ticket->expireDate) return Update(*ticket);
  setVisible(false);
}

void UnlimitedTicketIcon::OnClick() {
  DialogManager::Instance().ShowDialog<UnlimitedTicketDialog>(DialogShowOption::OnTop);
}

void UnlimitedTicketIcon::Update(const UserResource& resource) {
  if (!resource.expireDate) return;
  setVisible(true);
  // The time comes from the user's stored expiry date, not from the resource passed in.
  const int seconds = SecondsLeftOf(ResourceType::unlimitedTicket);
  timer->StartTimer(seconds);
  // Written at once, so the label needn't wait for the timer's first tick.
  ShowTime(seconds);
}

void UnlimitedTicketIcon::ShowTime(int seconds) { timerText->text = Statics::SecToStringWithDetail(seconds); }
