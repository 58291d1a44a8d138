/*
 * Fills the dialog with one row for each quick text of the asset. A click on a row first raises
 * its close event, which the dialog answers with Close, and then puts the text's id on the shared
 * channel, where the controller picks it up.
 */
#include "realtime/texts/RealtimeTextMessagesDialog.h"

#include "app/content/LiveopsAssetManager.h"
#include "platform/runtime/Shared.h"
#include "platform/runtime/Templates.h"

const RealtimeTextMessageAsset& QuickTexts() {
  return Require(LiveopsAssetManager::Instance(), "the picture container").GetRealtimeTextMessageAsset();
}

void RealtimeTextMessageUI::InitTextMessage(const RealtimeTextMessage& message) {
  textMessage = message;
  messageButton->text = message.text;
}

void RealtimeTextMessageUI::OnClickButton() {
  OnCloseDialog.Raise();
  Shared<RealtimeTextMessageEventChannel>().Raise(textMessage.id);
}

void RealtimeTextMessagesDialog::OnStarted() {
  for (const RealtimeTextMessage& message : QuickTexts().GetTextMessagesList()) {
    auto* row = Instantiate<RealtimeTextMessageUI>(textMessageUITemplate, textMessagesHolder);
    row->InitTextMessage(message);
    row->OnCloseDialog.Subscribe(this, &Dialog::Close);
  }
}
