/*
 * Stretches a button over its parent item and turns a tap into a profile card. The base class does
 * the sizing and the subscription, and each OpenCard finds the player id: the local user, the
 * chat's contact, or the player whom an avatar shows.
 */
#include "social/profile/ProfileClickControllers.h"

#include "app/analytics/AnalyticManager.h"
#include "app/dialogs/DialogManager.h"
#include "app/player/User.h"
#include "social/profile/ProfileDialogController.h"
#include "social/protocol/ChatVariables.h"

void ProfileClickController::OnCreated() {
  const auto fillParent = [this] { setSize(parentItem()->size()); };
  connect(parentItem(), &QQuickItem::widthChanged, this, fillParent);
  connect(parentItem(), &QQuickItem::heightChanged, this, fillParent);
  // The signals report only later changes, so the first size is set here. The parent item must
  // already exist.
  fillParent();
  Clicked.Subscribe(this, &ProfileClickController::OpenCard);
}

void OwnProfileClickController::OpenCard() { ProfileDialogController::Show(Shared<User>().id); }

void ProfileChatClickController::OpenCard() {
  const int contact = Shared<OpponentUserId>().Value();
  // None after another player's login, until the menu replaces the chat.
  if (contact == OpponentUserId::nobody) return;
  AnalyticManager::DesignEvent({"Social", "Chat", "AvatarClicked"});
  DialogManager::Instance().CloseDialog<ProfileDialogController>();
  ProfileDialogController::Show(contact);
}

void OtherProfileClickController::OpenCard() {
  const ProfilePtr& shown = avatar->shownProfile;
  if (shown && !shown->IsMe(Shared<User>())) ProfileDialogController::Show(shown->userId);
}
