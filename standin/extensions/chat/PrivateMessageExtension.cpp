/*
 * Sends private messages between players and lets bots answer them. A request is checked for text,
 * for a valid contact and then by Obstacle, before Deliver stores the message through
 * ConversationExtension and pushes it to the receiver. A bot's answer takes the same way back with
 * the roles swapped, after a wait.
 */
#include "standin/extensions/chat/PrivateMessageExtension.h"

#include "platform/runtime/Wait.h"
#include "platform/sfs/SFSValue.h"
#include "standin/StandIn.h"
#include "standin/extensions/chat/ChatExtension.h"
#include "standin/extensions/chat/ConversationExtension.h"

namespace standin {

using ChatService::Code;

PrivateMessageExtension::PrivateMessageExtension(StandIn& standIn) : Extension(standIn, "PrivateMessage") {
  On("SendPrivateMessage", &PrivateMessageExtension::SendPrivateMessage);
}

// Checks nothing itself, so callers must ask Obstacle first. The receiver's push and the returned
// object for the sender hold the same data.
SFSObject PrivateMessageExtension::Deliver(const Player& sender, Player& receiver, const QString& text) {
  const SFSObject content = SFSObject().PutUtfString("$", "text").PutText("text", text);
  const Conversation conversation = standIn.Get<ConversationExtension>().Append(sender, receiver, content);
  const SFSObject sent = SFSObject()
                             .PutLong("senderId", sender.id)
                             .PutLong("receiverId", receiver.id)
                             .PutLong("conversationId", conversation.id)
                             .PutInt("conversationType", Conversation::privateType)
                             .PutUtfString("messagePreview", conversation.Preview());
  Push(receiver, "PrivateMessageReceived", SFSObject().PutSFSObject("response", sent));
  return sent;
}

void PrivateMessageExtension::SendPrivateMessage(Request& request) {
  const QJsonObject record = ChatService::Record(request);
  const QJsonObject content = record["messageContent"].toObject();
  const QString text = content["text"].toString();
  // The "$" key names the kind of content, and only text is accepted.
  RefuseUnless(content["$"] == "text" && !text.isEmpty(), "the message holds no text");

  Player& sender = request.player;
  Player* receiver = store.FindPlayer([&](const Player& player) { return record["contactId"] == player.id; });
  // A missing contact id matches no player and ends here too. Writing to oneself is refused, since
  // a conversation needs two different members.
  if (!receiver || receiver == &sender) return ChatService::AnswerError(request, Code::WrongContactId);
  if (const auto obstacle = Obstacle(sender, *receiver)) return ChatService::AnswerError(request, *obstacle);

  ChatService::Answer(request, Deliver(sender, *receiver, text));
  // The bot's answer starts only after the sender's own message has been stored and answered.
  if (receiver->isBot && botsAnswer) AnswerLater(receiver, &sender);
}

// The first obstacle found is the one reported, so the order matters: the chat switches go before
// the blocks, and in the switches the sender's own comes first.
std::optional<Code> PrivateMessageExtension::Obstacle(Player& sender, Player& receiver) const {
  const auto& chat = standIn.Get<ChatExtension>();
  const auto& conversations = standIn.Get<ConversationExtension>();
  if (!chat.IsEnabled(sender)) return Code::YourChatIsDisable;
  if (!chat.IsEnabled(receiver)) return Code::ContactChatIsDisable;
  if (conversations.HasBlocked(receiver, sender)) return Code::YouAreBlocked;
  if (conversations.HasBlocked(sender, receiver)) return Code::YouBlockContact;
  return std::nullopt;
}

Task PrivateMessageExtension::AnswerLater(Player* bot, Player* player) {
  co_await WaitUnscaled(answerSeconds);
  // Asked again after the wait, because the player may meanwhile have switched chat off or blocked
  // the bot. The bot then stays silent.
  if (Obstacle(*bot, *player)) co_return;
  const std::vector<QString> answers = catalogue.serverData.GetSFSArray("chat_answers").Strings();
  // The answers are used in turn: with 3 of them the picks run 0, 1, 2, 0. The count goes on
  // across calls, so the next bot continues where the last one stopped. The list must not be
  // empty, as its size is the divisor.
  Deliver(*bot, *player, answers.at(answersGiven++ % answers.size()));
}

}  // namespace standin
