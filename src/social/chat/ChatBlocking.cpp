/*
 * Keeps the chat's send area, block notice and block option in step with how the two players
 * stand. The server's answer and the local player's own choice both go through PublishStatus into
 * the shared UserStatusDtoVariable, and the two components here redraw from that variable.
 * OpponentUserId must be set before they start, since it names whom to ask about.
 */
#include "social/chat/ChatBlocking.h"

#include "app/analytics/AnalyticManager.h"
#include "social/protocol/ChatVariables.h"
#include "social/protocol/ConversationHandler.h"

namespace {

using StatusPtr = std::shared_ptr<const UserStatusDto>;

// Makes a new record for each change, so a pointer that a subscriber kept is not altered behind
// its back.
void PublishStatus(const UserStatusDto& status) {
  Shared<UserStatusDtoVariable>().SetValue(std::make_shared<UserStatusDto>(status));
}

}  // namespace

void ChatDialogBlockUserChecker::OnStarted() {
  // Both areas stay hidden until a status arrives, so neither is shown on a guess.
  sendMessageHolder->setVisible(false);
  blockHolder->setVisible(false);
  Shared<UserStatusDtoVariable>().OnValueChanged.Subscribe(this, [this](const StatusPtr& status) {
    // None after another player's login.
    if (status) UpdateBlockUI(status->youBlocked, status->youAreBlocked);
  });
  auto& handler = Shared<ConversationHandler>();
  handler.UserStatusReceive.Subscribe(this, PublishStatus);
  // Asked last, once the subscriptions that carry the answer to the UI are in place.
  handler.GetUserStatus(Shared<OpponentUserId>().Value());
}

void ChatDialogBlockUserChecker::UpdateBlockUI(bool youBlocked, bool youAreBlocked) {
  blockHolder->setVisible(youBlocked || youAreBlocked);
  sendMessageHolder->setVisible(!youBlocked && !youAreBlocked);
  // If each has blocked the other, the player's own block is named, as that is the one they can
  // lift. With no block the text is set too, but its holder is hidden.
  blockText->text = youBlocked ? "شما بلاک کرده‌اید" : "شما بلاک شده‌اید";
}

void ChatDialogOptionBlock::OnCreated() {
  blockButton->Clicked.Subscribe(this, &ChatDialogOptionBlock::BlockUnBlockAction);
  Shared<UserStatusDtoVariable>().OnValueChanged.Subscribe(this, [this](const StatusPtr& status) {
    userStatusDto = status;
    UpdateBlockText();
  });
  UpdateBlockText();
}

void ChatDialogOptionBlock::BlockUnBlockAction() {
  // Before the first status there is nothing to toggle, so the click does nothing.
  if (userStatusDto) userStatusDto->youBlocked ? Unblock() : Block();
}

void ChatDialogOptionBlock::Block() {
  Shared<ConversationHandler>().BlockUser(Shared<OpponentUserId>().Value());
  AnalyticManager::DesignEvent({"Social", "Chat", "Block"});
  PublishStatus({.youBlocked = true});
}

void ChatDialogOptionBlock::Unblock() {
  Shared<ConversationHandler>().UnBlockUser(Shared<OpponentUserId>().Value());
  AnalyticManager::DesignEvent({"Social", "Chat", "Unblock"});
  PublishStatus({.youBlocked = false});
}

void ChatDialogOptionBlock::UpdateBlockText() {
  blockButton->text = userStatusDto && userStatusDto->youBlocked ? "رفع بلاک" : "بلاک";
}
