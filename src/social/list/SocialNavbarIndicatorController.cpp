/*
 * Keeps the red dot hidden until a positive count of new messages arrives, and hides it again on a
 * zero count or a tap.
 */
#include "social/list/SocialNavbarIndicatorController.h"

#include "social/ChatSettings.h"
#include "social/protocol/ConversationHandler.h"

void SocialNavbarIndicatorController::OnCreated() {
  redDot->setVisible(false);
  if (!ChatSettings::IsEnabled()) return;
  socialButton->Clicked.Subscribe(this, [this] { redDot->setVisible(false); });
  auto& handler = Shared<ConversationHandler>();
  handler.OnNewMessageCountReceive.Subscribe(this, [this](int count) { redDot->setVisible(count > 0); });
  // Asked last, so that the subscription above is in place for the answer.
  handler.GetNewMessageCount();
}
