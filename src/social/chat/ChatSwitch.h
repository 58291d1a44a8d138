#pragma once

#include "platform/ui/Toggle.h"

// Learns from the server whether the local player's chat is on.
class RealtimeChatEnableChecker : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  void CheckChatEnable();

 private:
  void OnStarted() override;
};

// Lets a toggle switch the local player's chat. Only the player's own change is sent.
class SettingChatToggle : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(Toggle, chatToggle)

 private:
  void OnStarted() override;
  void IsChatEnable();
  void OnChatToggleChange(bool isOn);
};
