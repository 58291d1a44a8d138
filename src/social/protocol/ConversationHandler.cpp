/*
 * Sends conversation requests to the chat service and turns the replies into events. Requests go
 * out through Relay, and Initialize ties each command to the event its reply raises. Replies that
 * carry conversations also get a second step, which fills in profiles from the structured reply.
 * Lists of conversations take a path of their own: the page number is queued when asked for, and
 * ReadConversationsPage takes it back, trims the reply and raises both together.
 */
#include "social/protocol/ConversationHandler.h"

#include "platform/runtime/Log.h"
#include "platform/sfs/SFSValue.h"
#include "social/records/ChatRequests.h"

namespace {

// Does nothing for an envelope with an error or without a result, since there is then no record to
// hold the profiles.
void AddProfiles(ConversationResult& envelope, const SFSObject& reply) {
  if (envelope.HasError() || !envelope.result) return;
  envelope.result->SetupProfiles(reply.GetSFSObject("response").GetSFSObject("result"));
}

// Rows are paired by index: structured row 3 gives its profiles to record 3. Both must therefore
// come from the same reply, cut to the same length, because at() throws when a row has no record.
void AddProfilesToEach(ConversationsResult& envelope, const SFSObject& reply) {
  if (envelope.HasError() || !envelope.result) return;
  const SFSArray structured = reply.GetSFSObject("response").GetSFSArray("result");
  for (int i = 0; i < structured.Size(); ++i)
    envelope.result->at(i).SetupProfiles(structured.GetSFSObject(i));
}

// The reply with no more than a page of conversations, so that an endless list costs what a page does.
SFSObject WithinAPage(const SFSObject& reply) {
  const SFSValue* response = reply.Find("response");
  const SFSObject* envelope = response ? response->As<SFSObject>() : nullptr;
  const SFSValue* result = envelope ? envelope->Find("result") : nullptr;
  const SFSArray* rows = result ? result->As<SFSArray>() : nullptr;
  constexpr int pageSize = ConversationHandler::conversationsPageSize;
  // A reply of another shape goes back unchanged, as does one of exactly 50 rows; with 51 rows,
  // rows 0 to 49 are kept.
  if (!rows || rows->Size() <= pageSize) return reply;

  Log::Warning(QString("A page of %1 conversations is cut to %2").arg(rows->Size()).arg(pageSize));
  SFSArray page;
  for (int i = 0; i < pageSize; ++i) page.Add(rows->Values()[i]);
  // Works on copies, so the rest of the envelope survives and the caller's reply is not altered.
  SFSObject cut = *envelope;
  cut.PutSFSArray("result", page);
  return SFSObject(reply).PutSFSObject("response", cut);
}

}  // namespace

void ConversationHandler::Initialize() {
  RequestHandler::Initialize();
  // Pages asked before a new initialization are no longer awaited.
  conversationPagesAsked.clear();
  Forward(Commands::GetUserConversation, OnUserConversationReceive, AddProfiles);
  AddReader(Commands::GetUserConversations, &ConversationHandler::ReadConversationsPage);
  Forward(Commands::GetUserConversationByUserId, OnUserConversationByUserIdReceive, AddProfiles);
  Forward(Commands::GetConversationMessages, OnConversationMessagesReceive);
  Forward(Commands::GetConversationNewIncomeMessages, OnConversationNewIncomeMessagesReceive);
  // Shares its event with GetConversationMessages, so the event itself does not tell which of the
  // two requests was answered.
  Forward(Commands::GetPrivateConversationMessages, OnConversationMessagesReceive);
  Forward(Commands::DeleteConversations, OnDeleteConversationsReceive);
  Forward(Commands::GetNewMessageCount, OnNewMessageCountReceive);
  Forward(Commands::GetTotalConversationsCount, OnTotalConversationsCountReceive);
  Forward(Commands::GetConversationTotalMessageCount, OnConversationTotalMessageCountReceive);
  Forward(Commands::BlockUser, OnBlockUserReceive);
  Forward(Commands::UnBlockUser, OnUnBlockUserReceive);
  Forward(Commands::UserStatus, UserStatusReceive);
}

void ConversationHandler::GetUserConversation(qint64 conversationId) {
  Relay(Commands::GetUserConversation, UserConversationRequest{UserId(), conversationId});
}

void ConversationHandler::GetUserConversations(int page) {
  // The list starts anew, so nothing asked before is awaited: one whose reply was lost would put every later
  // reply one page off.
  if (page == 0) conversationPagesAsked.clear();
  conversationPagesAsked.push_back(page);
  Relay(Commands::GetUserConversations, UserConversationsRequest{UserId(), page});
}

void ConversationHandler::GetUserConversationByUserId(qint64 contactId) {
  Relay(Commands::GetUserConversationByUserId, PrivateConversationRequest{UserId(), contactId});
}

void ConversationHandler::GetConversationMessages(qint64 conversationId, int page) {
  Relay(Commands::GetConversationMessages, ConversationMessagesRequest{UserId(), conversationId, page});
}

void ConversationHandler::GetConversationNewIncomeMessages(qint64 conversationId) {
  // The page is left at its default, 0.
  Relay(Commands::GetConversationNewIncomeMessages, ConversationMessagesRequest{UserId(), conversationId});
}

void ConversationHandler::GetPrivateConversationMessages(qint64 contactUserId, int page) {
  Relay(Commands::GetPrivateConversationMessages, PrivateConversationRequest{UserId(), contactUserId, page});
}

void ConversationHandler::DeleteConversations(const std::vector<qint64>& conversationIds) {
  Relay(Commands::DeleteConversations, DeleteConversationsRequest{UserId(), conversationIds});
}

void ConversationHandler::GetNewMessageCount() {
  Relay(Commands::GetNewMessageCount, NewMessageCountRequest{UserId()});
}

void ConversationHandler::BlockUser(qint64 contactUserId) {
  // Only contactId is named, so userId keeps its default 0, unlike in the requests above that pass
  // UserId().
  Relay(Commands::BlockUser, UserBlockRequest{.contactId = contactUserId});
}

void ConversationHandler::UnBlockUser(qint64 contactUserId) {
  Relay(Commands::UnBlockUser, UserBlockRequest{.contactId = contactUserId});
}

void ConversationHandler::GetUserStatus(qint64 contactUserId) {
  Relay(Commands::UserStatus, UserBlockRequest{.contactId = contactUserId});
}

void ConversationHandler::ReadConversationsPage(const SFSObject& reply) {
  if (conversationPagesAsked.empty())
    return Log::Warning("A page of conversations that nobody asked for is dropped");
  const int page = conversationPagesAsked.front();
  // Taken off before the reply is read, so that an unreadable reply still uses up its own request.
  // With pages 0 and 1 asked, the first reply counts as page 0 even if it fails, and the second
  // still counts as page 1.
  conversationPagesAsked.pop_front();
  if (const auto envelope = Read(WithinAPage(reply), AddProfilesToEach))
    OnUserConversationsReceive.Raise(page, *envelope);
}
