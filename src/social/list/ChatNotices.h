/*
 * Holds the two notices that can stand in for the conversation list: one with a text, one with a
 * level. Both start hidden, and SocialMenu hides them again before each reload.
 */
#pragma once

#include "platform/runtime/Component.h"
#include "platform/ui/Label.h"

// Says why the conversation list is empty.
class ChatConversationState : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(Label, conversationStateText)

  void ShowEmptyConversation() { Show("لیست گفتگو شما خالی می باشد"); }
  // Shown when the settings turn chat off, which is checked before the player's level.
  void ShowDisabledChat() { Show("این سرویس موقتا در دسترس نیست!"); }
  void HideState() { setVisible(false); }

 private:
  void OnCreated() override { HideState(); }

  void Show(const QString& text) {
    conversationStateText->text = text;
    setVisible(true);
  }
};

// Names the level at which chat opens.
class ChatConversationUnlockLevel : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(Label, unlockLevelText)

  void ShowLock(int chatMinLevel) {
    // Shows the number alone; any words around it belong to the template.
    unlockLevelText->text = QString::number(chatMinLevel);
    setVisible(true);
  }
  void HideLock() { setVisible(false); }

 private:
  void OnCreated() override { HideLock(); }
};
