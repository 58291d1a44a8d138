/*
 * Wires the exit, shop and gem displays of the bar to the player and the current game. The exit
 * button only opens a question; a yes leads to GiveUp, which reports the resignation and then
 * raises GaveUp for others to act on.
 */
#include "realtime/bar/RealtimeGameNavbar.h"

#include "app/analytics/AnalyticManager.h"
#include "app/dialogs/MessageDialog.h"
#include "app/player/User.h"
#include "realtime/model/RealtimeGame.h"

void RealtimeGameNavbar::OnCreated() {
  exitButton->Clicked.Subscribe(this, &RealtimeGameNavbar::OnClickedExit);
  addGemButton->Clicked.Subscribe(this, &RealtimeGameNavbar::OnClickedShop);
  gems->Initialize(ResourceType::gem, Shared<User>());
  title = GamePlayData::GetRealtimeGame()->name;
}

void RealtimeGameNavbar::OnClickedExit() {
  // Only the yes button carries an action.
  MessageDialog::Show("خروج از بازی به منزله انصراف است. آیا مطمئنید؟", "اخطار",
                      {{"بله", CLR::Red, Bind([this] { GiveUp(); }), true}, {"خیر", CLR::Green, {}}});
}

void RealtimeGameNavbar::OnClickedShop() {
  DialogManager::Instance().ShowDialog("ShopDialog", DialogShowOption::ReplaceCurrent);
}

void RealtimeGameNavbar::GiveUp() {
  AnalyticManager::DesignEvent(
      1, {GamePlayData::GetRealtimeGame()->AnalyticsEventName(), "Buttons", "inGame", "Resign"});
  GaveUp.Raise();
}
