/*
 * Lets the player choose a quick text without knowing how it is sent: the channel carries the
 * chosen id out, and a row reaches its dialog only through an event.
 */
#pragma once

#include <QQmlComponent>

#include "app/content/RealtimeTextMessageAsset.h"
#include "app/dialogs/DialogManager.h"
#include "foundation/channels/EventDataAsset.h"
#include "platform/runtime/Animator.h"

// Carries the id of the text that the player has chosen.
struct RealtimeTextMessageEventChannel : IntEvent {};

const RealtimeTextMessageAsset& QuickTexts();

// One quick text to choose.
class RealtimeTextMessageUI : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(Button, messageButton)

  void InitTextMessage(const RealtimeTextMessage& message);

  Event<> OnCloseDialog;

 private:
  // Connected at creation, while the text comes later through InitTextMessage, so a row must be
  // filled before it can be clicked.
  void OnCreated() override { messageButton->Clicked.Subscribe(this, &RealtimeTextMessageUI::OnClickButton); }
  void OnClickButton();

  // The row's own copy, from which a click takes the id.
  RealtimeTextMessage textMessage;
};

// The list of quick texts.
class RealtimeTextMessagesDialog : public Dialog {
  Q_OBJECT
  TEMPLATED(RealtimeTextMessagesDialog)

 public:
  REF(Animator, animator)
  REF(QQmlComponent, textMessageUITemplate)
  REF(QQuickItem, textMessagesHolder)

 private:
  void OnStarted() override;
  void OnShow() override { animator->SetBool("show", true); }
  void OnClose() override { animator->SetBool("show", false); }
};
