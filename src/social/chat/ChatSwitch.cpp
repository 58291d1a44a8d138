/*
 * Keeps ChatEnableVariable in step with the server and with the settings toggle. The checker
 * writes the server's answer into it, and the toggle both follows it and writes to it.
 */
#include "social/chat/ChatSwitch.h"

#include "social/protocol/ChatHandler.h"
#include "social/protocol/ChatVariables.h"

void RealtimeChatEnableChecker::OnStarted() {
  Shared<ChatHandler>().IsChatEnableReceive.Subscribe(
      this, [](bool isOn) { Shared<ChatEnableVariable>().SetValue(isOn); });
  CheckChatEnable();
}

void RealtimeChatEnableChecker::CheckChatEnable() { Shared<ChatHandler>().IsChatEnable(); }

void SettingChatToggle::OnStarted() {
  chatToggle->ValueChanged.Subscribe(this, &SettingChatToggle::OnChatToggleChange);
  Shared<ChatEnableVariable>().OnValueChanged.Subscribe(this, &SettingChatToggle::IsChatEnable);
  IsChatEnable();
}

void SettingChatToggle::IsChatEnable() {
  // Set without notifying, or showing a value would run OnChatToggleChange and send it back to the
  // server as the player's choice.
  chatToggle->SetIsOnWithoutNotify(Shared<ChatEnableVariable>().Value());
}

void SettingChatToggle::OnChatToggleChange(bool isOn) {
  auto& handler = Shared<ChatHandler>();
  isOn ? handler.EnableChat() : handler.DisableChat();
  // Set at once, without waiting for a reply.
  Shared<ChatEnableVariable>().SetValue(isOn);
}
