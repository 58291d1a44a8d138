/*
 * Keeps the conversation list in step with the server and the open chat. Entering the menu page
 * clears everything and asks for page 0; the reply is sorted into waitingConversations, from which
 * MakeWaitingRows builds a few rows per frame. Messages, deletions and count changes can arrive
 * while records still wait, so handlers look rows up through FindConversationUI, which builds a
 * waiting row when it is needed. A conversation therefore has one row at most, and the latest
 * activity moves it to the top.
 */
#include "social/list/SocialMenu.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Templates.h"
#include "platform/runtime/Wait.h"
#include "social/ChatSettings.h"
#include "social/protocol/ChatVariables.h"
#include "social/protocol/PrivateMessageHandler.h"

void SocialMenu::OnCreated() {
  auto& handler = Shared<ConversationHandler>();
  handler.OnUserConversationsReceive.Subscribe(this, &SocialMenu::OnConversationsReceived);
  handler.OnUserConversationReceive.Subscribe(this, &SocialMenu::OnConversationReceived);
  handler.OnDeleteConversationsReceive.Subscribe(this, &SocialMenu::OnConversationsDeleted);
  Shared<PrivateMessageHandler>().OnPrivateMessageReceived.Subscribe(this, &SocialMenu::OnMessageReceived);
  auto& openConversation = Shared<ConversationWithProfileDtoVariable>();
  openConversation.OnPrivateMessageSent.Subscribe(this, &SocialMenu::OnMessageSent);
  openConversation.OnUpdateNewMessageCount.Subscribe(this, &SocialMenu::OnUnreadCountChanged);
  MenuPageEvent::Named(menuPageEvent).OnPageEnter.Subscribe(this, &SocialMenu::GetConversations);

  conversationToggle->ValueChanged.Subscribe(this, &SocialMenu::OnConversationToggleClicked);
  clanToggle->ValueChanged.Subscribe(this, &SocialMenu::OnClanToggleClicked);
  messagePreviewLimit = ChatSettings::MessagePreviewLimit();
}

void SocialMenu::GetConversations() {
  // Read again on each visit, as the settings may have changed since the menu was created.
  messagePreviewLimit = ChatSettings::MessagePreviewLimit();
  waitPopup->Hide();
  chatConversationUnlockLevel->HideLock();
  chatConversationState->HideState();
  for (ChatConversationUI* row : std::exchange(uiConversationsList, {})) Destroy(row);
  // Records still waiting belong to the old list; left here, they would become rows in the new
  // one.
  waitingConversations.clear();
  Shared<ConversationWithProfileDtoVariable>().SetValue(nullptr);

  if (!ChatSettings::IsEnabled()) return chatConversationState->ShowDisabledChat();
  if (!ChatSettings::HasReachedMinLevel())
    return chatConversationUnlockLevel->ShowLock(ChatSettings::MinLevel());
  waitPopup->Show("در حال بارگذاری");
  GetConversationsByPageIndex(0);
}

void SocialMenu::GetConversationsByPageIndex(int pageIndex) {
  // Noted so that OnConversationsReceived can tell this menu's replies from those to other
  // requests.
  pagesAsked.push_back(pageIndex);
  Shared<ConversationHandler>().GetUserConversations(pageIndex);
}

void SocialMenu::OnConversationsReceived(int page, const ConversationsResult& reply) {
  const auto asked = std::ranges::find(pagesAsked, page);
  if (asked == pagesAsked.end())
    return Log::Warning(QString("Page %1 of the conversations was not asked for here").arg(page));
  // One request allows one reply. If page 0 was asked for twice, two replies are taken, and the
  // second refreshes the rows that exist.
  pagesAsked.erase(asked);
  // Hidden before the error check, so a failed request does not leave the popup up.
  waitPopup->Hide();
  if (reply.HasError() || !reply.result) return;
  auto conversations = *reply.result;
  // No time is less than any time, so undated conversations come last.
  std::ranges::stable_sort(conversations, std::greater(), &ConversationDto::lastMessageTime);
  waitingConversations.insert(waitingConversations.end(), conversations.begin(), conversations.end());
  // One loop at a time: if it is already running, it picks up the records just added.
  if (!std::exchange(makingRows, true)) MakeWaitingRows();
  RefreshEmptyNotice();
  conversationsScrollRect->SetOffset({});
}

// Spreads the making of rows over frames, so a long page does not hold up a single one. The queue
// is checked anew each time, since FindConversationUI and deletions also take from it.
Task SocialMenu::MakeWaitingRows() {
  while (!waitingConversations.empty()) {
    for (int made = 0; made < rowsPerFrame && !waitingConversations.empty(); ++made) {
      const ConversationWithProfileDto record = std::move(waitingConversations.front());
      // Removed before the row is made, because MakeConversationUI searches the queue and would
      // find this record again.
      waitingConversations.pop_front();
      MakeConversationUI(record);
    }
    co_await NextFrame();
  }
  makingRows = false;
}

void SocialMenu::OnConversationReceived(const ConversationResult& reply) {
  // This also hears the conversation that a first chat asks for, which is how it gets its row.
  if (!reply.HasError() && reply.result) SetConversationUIOnTopList(MakeConversationUI(*reply.result));
}

void SocialMenu::OnMessageReceived(const MessageSentDto& message) {
  ChatConversationUI* row = FindConversationUI(message.conversationId);
  // An unknown conversation is fetched whole, and OnConversationReceived puts its row on top.
  if (!row) return Shared<ConversationHandler>().GetUserConversation(message.conversationId);

  const ConversationPtr record = row->conversationDto;
  // By id: the chat dialog holds its own record of a conversation that it began.
  const ConversationPtr open = Shared<ConversationWithProfileDtoVariable>().Value();
  const bool isOpen = open && open->id == record->id;
  record->lastMessagePreview = message.messagePreview.value_or(QString());
  record->lastMessageTime = Clock::DeviceNow();
  // A message in the open chat counts as read. Otherwise 2 unread become 3.
  record->newMessageCount = isOpen ? 0 : record->newMessageCount + 1;
  SetConversationUIOnTopList(row);
}

void SocialMenu::OnMessageSent(qint64 conversationId, const std::optional<QString>&) {
  // The preview passed along is not used: the row is redrawn from its record.
  if (auto* row = FindConversationUI(conversationId)) SetConversationUIOnTopList(row);
}

void SocialMenu::OnUnreadCountChanged(qint64 conversationId) {
  if (auto* row = FindConversationUI(conversationId))
    row->InitChatConversationUI(row->conversationDto, messagePreviewLimit);
}

void SocialMenu::OnConversationsDeleted(const std::vector<int>& ids) {
  for (const int id : ids) {
    // Done before the search, which would otherwise build rows from the queue just to destroy one.
    std::erase_if(waitingConversations, [id](const ConversationDto& waiting) { return waiting.id == id; });
    ChatConversationUI* row = FindConversationUI(id);
    // If no row was found, removeOne(nullptr) is false and nothing is destroyed.
    if (uiConversationsList.removeOne(row)) Destroy(row);
  }
  RefreshEmptyNotice();
}

// May build rows as it searches. If the id is still waiting, all records up to it are made into
// rows, which keeps the list's order. With 7, 8 and 9 waiting, a search for 8 makes rows 7 and 8,
// returns the latter and leaves 9.
ChatConversationUI* SocialMenu::FindConversationUI(qint64 conversationId) {
  for (ChatConversationUI* row : uiConversationsList) {
    if (row->conversationDto->id == conversationId) return row;
  }
  const auto waiting = std::ranges::find(waitingConversations, conversationId, &ConversationDto::id);
  if (waiting == waitingConversations.end()) return nullptr;
  const std::vector<ConversationWithProfileDto> above(waitingConversations.begin(), std::next(waiting));
  // Erased before the rows are made: MakeConversationUI calls back into this method, and a record
  // still in the queue would make the two call each other without end.
  waitingConversations.erase(waitingConversations.begin(), std::next(waiting));
  ChatConversationUI* row = nullptr;
  for (const auto& record : above) row = MakeConversationUI(record);
  return row;
}

ChatConversationUI* SocialMenu::MakeConversationUI(const ConversationWithProfileDto& record) {
  // A record that has a row updates it, so a conversation that arrives twice is not listed twice.
  ChatConversationUI* row = FindConversationUI(record.id);
  if (!row) {
    row = Instantiate<ChatConversationUI>(chatConversationUITemplate, conversationsHolder);
    row->conversationDto = std::make_shared<ConversationWithProfileDto>();
    uiConversationsList.append(row);
  }
  // In place, because an open chat dialog may hold the row's record.
  *row->conversationDto = record;
  row->InitChatConversationUI(row->conversationDto, messagePreviewLimit);
  return row;
}

void SocialMenu::SetConversationUIOnTopList(ChatConversationUI* row) {
  // The row must already be in the list. The list and the items on screen are moved alike, so that
  // their orders agree.
  uiConversationsList.move(uiConversationsList.indexOf(row), 0);
  SetSiblingIndex(row, 0);
  row->InitChatConversationUI(row->conversationDto, messagePreviewLimit);
  RefreshEmptyNotice();
}

void SocialMenu::RefreshEmptyNotice() {
  // Waiting records count as well, or the notice could show while rows are still being made.
  uiConversationsList.isEmpty() && waitingConversations.empty()
      ? chatConversationState->ShowEmptyConversation()
      : chatConversationState->HideState();
}
