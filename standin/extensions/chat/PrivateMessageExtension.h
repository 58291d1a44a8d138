#pragma once

#include "platform/runtime/Task.h"
#include "standin/extensions/chat/ChatService.h"

namespace standin {

// Carries messages between players. The made-up players answer theirs.
class PrivateMessageExtension : public Extension {
 public:
  static constexpr double answerSeconds = 2;

  explicit PrivateMessageExtension(StandIn& standIn);

  // Delivers a text whatever the switches and blocks say. Gives the record of the sent message.
  SFSObject Deliver(const Player& sender, Player& receiver, const QString& text);

  bool botsAnswer = true;

 private:
  void SendPrivateMessage(Request& request);
  std::optional<ChatService::Code> Obstacle(Player& sender, Player& receiver) const;
  Task AnswerLater(Player* bot, Player* player);

  int answersGiven = 0;
};

}  // namespace standin
