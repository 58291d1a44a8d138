/*
 * Takes the player from a profile card into a chat. A tap records whom the button asks for and
 * requests the conversation; the reply stores that conversation, if there is one, and opens the
 * chat dialog. The field askedFor marks the time between, so further taps do nothing while it is
 * set.
 */
#include "social/profile/ProfileDialogChatButton.h"

#include "app/dialogs/MessageDialog.h"
#include "social/ChatSettings.h"
#include "social/chat/RealtimeChatDialog.h"
#include "social/protocol/ChatVariables.h"

namespace {

void Refuse(const QString& reason) {
  MessageDialog::ShowSimpleMessage(reason, "گفتگو", {"باشه", CLR::Blue, {}});
}

}  // namespace

void ProfileDialogChatButton::OnStarted() {
  Shared<ConversationHandler>().OnUserConversationByUserIdReceive.Subscribe(
      this, &ProfileDialogChatButton::OnUserConversationByUserIdReceive);
  isGlobalChatEnabled = ChatSettings::IsEnabled();
  button->Clicked.Subscribe(this, &ProfileDialogChatButton::OpenDialogChat);
}

void ProfileDialogChatButton::OpenDialogChat() {
  // Until the card's profile has arrived there is no user id to ask with.
  if (askedFor || !profileDialogController->GetProfile()) return;
  if (!isGlobalChatEnabled) return Refuse("این سرویس موقتا در دسترس نیست");
  if (!ChatSettings::HasReachedMinLevel())
    return Refuse(QString("گفتگو در سطح %1 باز می‌شود ").arg(ChatSettings::MinLevel()));

  DialogManager::Instance().CloseDialog<RealtimeChatDialog>();
  askedFor = profileDialogController->GetProfile();
  Shared<OpponentUserId>().SetValue(askedFor->userId);
  Shared<ConversationHandler>().GetUserConversationByUserId(askedFor->userId);
}

void ProfileDialogChatButton::OnUserConversationByUserIdReceive(const ConversationResult& reply) {
  // The event is shared, so replies that this button did not ask for are dropped here.
  if (!askedFor || !profileDialogController->shown) return;
  // An error means that the two have no conversation yet.
  if (!reply.HasError() && reply.result) {
    const ProfilePtr contact = reply.result->PrivateMessageContactProfile();
    // With 7 asked for, a conversation with 9 is passed over and the wait for 7 goes on.
    if (contact && contact->userId != askedFor->userId) return;
    Shared<ConversationWithProfileDtoVariable>().SetValue(
        std::make_shared<ConversationWithProfileDto>(*reply.result));
  }
  // The exchange hands over the contact and clears the field in one step, which readies the button
  // for another tap.
  RealtimeChatDialog::Show(std::exchange(askedFor, nullptr));
}
