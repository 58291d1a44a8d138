#pragma once

#include "Journey.h"
#include "standin/extensions/chat/PrivateMessageExtension.h"

// A journey among other players, who write only when the test says so.
class SocialFixture : public Journey {
 protected:
  SocialFixture() { post.botsAnswer = false; }

  void OpenSocialPage();
  // Opens the card as a tap on one of that player's rows would.
  void OpenCard(const standin::Player& shown);
  void CloseDialog(const QString& name);
  void Receive(const standin::Player& sender, const QString& text);
  void Send(const QString& text);

  // The texts of all items of that name in reading order, scrolled out of view or not.
  static QStringList Texts(const QString& name);
  int Requests(const QString& extension, const QString& command) const;

  standin::PrivateMessageExtension& post = standIn.Get<standin::PrivateMessageExtension>();
  standin::Player& arash = standIn.store.GetPlayer(1);
  standin::Player& shirin = standIn.store.GetPlayer(2);
  standin::Player& mahtab = standIn.store.GetPlayer(4);
};
