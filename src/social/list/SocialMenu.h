#pragma once

#include <QQmlComponent>

#include "app/dialogs/WaitPopup.h"
#include "foundation/menu/MenuPage.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "social/list/ChatConversationUI.h"
#include "social/list/ChatNotices.h"
#include "social/protocol/ConversationHandler.h"

// The home screen's page of conversations, newest first. It keeps its rows current while it lives.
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

  void GetConversations();
  void GetConversationsByPageIndex(int pageIndex);

 private:
  void OnCreated() override;
  void OnConversationToggleClicked(bool state) { conversationsContent->setVisible(state); }
  void OnClanToggleClicked(bool state) { clansContent->setVisible(state); }

  void OnConversationsReceived(const ConversationsResult& reply);
  void OnConversationReceived(const ConversationResult& reply);
  void OnMessageReceived(const MessageSentDto& message);
  void OnMessageSent(qint64 conversationId, const std::optional<QString>& preview);
  void OnUnreadCountChanged(qint64 conversationId);
  void OnConversationsDeleted(const std::vector<int>& ids);

  ChatConversationUI* FindConversationUI(qint64 conversationId) const;
  ChatConversationUI* MakeConversationUI(const ConversationWithProfileDto& record);
  void SetConversationUIOnTopList(ChatConversationUI* row);
  void RefreshEmptyNotice();

  // Top first.
  QList<ChatConversationUI*> uiConversationsList;
  int messagePreviewLimit = 0;
};
