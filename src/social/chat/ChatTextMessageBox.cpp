#include "social/chat/ChatTextMessageBox.h"

#include "foundation/utility/TimeUtility.h"
#include "social/ChatSettings.h"
#include "social/ChatText.h"

void ChatTextMessageBox::SetMessage(const QString& message, Moment date) {
  // Only a forged message is longer, and its bubble would be too large a picture to draw.
  constexpr int allowance = 300;
  messageText->text =
      ChatText::OneLine(ChatText::Limit(message, ChatSettings::MessageSizeLimit() + allowance));
  messageTimeText->text = TimeUtility::GetElapsedTimeAsString(date);
}
