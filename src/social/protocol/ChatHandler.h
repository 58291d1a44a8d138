/*
 * Asks for, disables or enables the player's chat; each call returns at once and its outcome comes
 * through an event.
 */
#pragma once

#include "app/link/RequestHandler.h"

// The local player's own chat switch.
class ChatHandler : public RequestHandler {
 public:
  // Each name serves both to send a command and to register the reader of its reply.
  struct Commands {
    static constexpr auto IsChatEnable = "IsChatEnable";
    static constexpr auto DisableChat = "DisableChat";
    static constexpr auto EnableChat = "EnableChat";
  };

  QString Name() const override { return "Chat"; }
  void Initialize() override;

  void IsChatEnable() { Ask(Commands::IsChatEnable); }
  void DisableChat() { Ask(Commands::DisableChat); }
  void EnableChat() { Ask(Commands::EnableChat); }

  // Carries the answer, true or false, unlike the two events below.
  Event<bool> IsChatEnableReceive;
  Event<> OnDisableChatReceive;
  Event<> OnEnableChatReceive;

 private:
  void Ask(const QString& command);
};
