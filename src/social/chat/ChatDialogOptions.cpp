/*
 * Runs the options window of the chat and two of its choices. The controller only opens and closes
 * the window; what a choice does lives in its own component, which subscribes to the button
 * separately.
 */
#include "social/chat/ChatDialogOptions.h"

#include "app/analytics/AnalyticManager.h"
#include "app/config/BuildSetting.h"
#include "app/dialogs/DialogManager.h"
#include "platform/device/Device.h"
#include "platform/runtime/Tweens.h"
#include "social/chat/DeleteChatDialog.h"

// The window starts closed, whatever the template shows.
void ChatDialogOptionController::OnStarted() {
  CloseOptionWindow();
  optionButton->Clicked.Subscribe(this, &ChatDialogOptionController::OpenOptionWindow);
  optionWindowHolder->Tapped.Subscribe(this, &ChatDialogOptionController::CloseOptionWindow);
  // This closes the window alongside the choice's own handler, so a new choice must be listed in
  // choices to close it.
  for (Button* choice : choices)
    choice->Clicked.Subscribe(this, &ChatDialogOptionController::CloseOptionWindow);
}

void ChatDialogOptionController::OpenOptionWindow() {
  optionWindowHolder->setVisible(true);
  // The last opening left the scale at 1, so it is set back to 0 for the tween to have something
  // to grow.
  optionWindow->setScale(0);
  Tweens::Scale(this, optionWindow, 1, openOptionWindowDuration).Ease(openOptionWindowEase);
}

void ChatDialogOptionDeleteConversation::OnCreated() {
  deleteConversationOptionButton->Clicked.Subscribe(
      this, &ChatDialogOptionDeleteConversation::OpenDeleteChatDialog);
}

void ChatDialogOptionDeleteConversation::OpenDeleteChatDialog() {
  // Nothing is deleted yet: the dialog asks first and raises the event that RealtimeChatDialog
  // acts on.
  DialogManager::Instance().ShowDialog<DeleteChatDialog>(DialogShowOption::OnTop);
}

void ChatDialogOptionTerms::OnCreated() {
  termsButton->Clicked.Subscribe(this, &ChatDialogOptionTerms::OpenTerms);
}

void ChatDialogOptionTerms::OpenTerms() {
  Device::OpenUrl(BuildSetting::Instance().termsUrl);
  AnalyticManager::DesignEvent({"Social", "Chat", "GameRules"});
}
