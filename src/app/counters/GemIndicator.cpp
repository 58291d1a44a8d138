/*
 * Shows the gem balance and follows its changes, and the plus button leads to the shop. The number
 * is set at the start, on each gem change and by the flight calls from ResourceChangeAnimation.
 */
#include "app/counters/GemIndicator.h"

#include "app/analytics/AnalyticManager.h"
#include "app/counters/MenuPages.h"
#include "app/dialogs/DialogManager.h"
#include "app/player/User.h"
#include "app/resources/ResourceItem.h"
#include "platform/runtime/Shared.h"

void GemIndicator::OnStarted() {
  icon->source = ResourcePicture(ResourceType::gem);
  plusButton->Clicked.Subscribe(this, &GemIndicator::OnPlusIconClick);
  Shared<User>().ResourceChanged.Subscribe(this,
                                           [this](ResourceType type, const auto&, const UserResource& now) {
                                             if (type == ResourceType::gem) Show(Shown(type, now.value));
                                           });
  // The event tells only of later changes, so the first number is set here.
  ShowBalance();
}

void GemIndicator::OnPlusIconClick() {
  // In the menu the shop is a page to turn to; elsewhere it opens as a dialog over the current
  // one.
  if (isItInMenu) {
    AnalyticManager::DesignEvent({"Buttons", "MainMenu", "GemPlus"});
    return MenuPages::Shop().SwitchToThisPage();
  }
  DialogManager::Instance().ShowDialog("ShopDialog", DialogShowOption::OnTop);
}

void GemIndicator::ShowBalance() { Show(Shown(ResourceType::gem, Shared<User>().Item(ResourceType::gem))); }
