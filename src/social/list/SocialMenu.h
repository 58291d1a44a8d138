#pragma once

#include <QQmlComponent>
#include <deque>

#include "app/dialogs/WaitPopup.h"
#include "foundation/menu/MenuPage.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "social/list/ChatConversationUI.h"
#include "social/list/ChatNotices.h"
#include "social/protocol/ConversationHandler.h"

// The home screen's page of conversations, newest first. It keeps its rows current while it lives.
// A page's rows are made a few a frame, top first, so that a full page stalls none.
class SocialMenu : public MenuPage {
  Q_OBJECT
  TEMPLATED(SocialMenu)

 public:
  VALUE(QString, menuPageEvent, "social")
  REF(QQuickItem, conversationsHolder)
  REF(QQmlComponent, chatConversationUITemplate)
  REF(WaitPopup, waitPopup)
  REF(ChatConversationState, chatConversationState)
  REF(ChatConversationUnlockLevel, chatConversationUnlockLevel)
  REF(ScrollView, conversationsScrollRect)
  REF(QQuickItem, conversationsContent)
  REF(QQuickItem, clansContent)
  REF(Toggle, conversationToggle)
  REF(Toggle, clanToggle)
  VALUE(int, rowsPerFrame, 4)

  void GetConversations();
  void GetConversationsByPageIndex(int pageIndex);

 private:
  void OnCreated() override;
  void OnConversationToggleClicked(bool state) { conversationsContent->setVisible(state); }
  void OnClanToggleClicked(bool state) { clansContent->setVisible(state); }

  void OnConversationsReceived(int page, const ConversationsResult& reply);
  void OnConversationReceived(const ConversationResult& reply);
  void OnMessageReceived(const MessageSentDto& message);
  void OnMessageSent(qint64 conversationId, const std::optional<QString>& preview);
  void OnUnreadCountChanged(qint64 conversationId);
  void OnConversationsDeleted(const std::vector<int>& ids);

  // A row still waiting for its frame is made at once, after those above it.
  ChatConversationUI* FindConversationUI(qint64 conversationId);
  ChatConversationUI* MakeConversationUI(const ConversationWithProfileDto& record);
  Task MakeWaitingRows();
  void SetConversationUIOnTopList(ChatConversationUI* row);
  void RefreshEmptyNotice();

  // Top first.
  QList<ChatConversationUI*> uiConversationsList;
  // Listed below those rows, and not yet made.
  std::deque<ConversationWithProfileDto> waitingConversations;
  bool makingRows = false;
  // The pages asked for and not yet answered. Another screen may ask for a page too.
  std::vector<int> pagesAsked;
  int messagePreviewLimit = 0;
};
