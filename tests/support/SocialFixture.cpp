/*
 * Wraps the social pages in short steps: taps and typing act as the player, while Receive delivers
 * another player's message from the server's side.
 */
#include "SocialFixture.h"

#include "social/profile/ProfileDialogController.h"

void SocialFixture::OpenSocialPage() {
  Tap("socialTab");
  Wait("conversationsTab");
  Run(0.5);
}

void SocialFixture::OpenCard(const standin::Player& shown) {
  // Shown directly, so no row of that player need be on screen.
  ProfileDialogController::Show(shown.id);
  Expect("ProfileDialogController/userId", QString("ID%1").arg(shown.id));
}

void SocialFixture::CloseDialog(const QString& name) {
  Tap(name + "/close");
  Gone(name);
}

void SocialFixture::Receive(const standin::Player& sender, const QString& text) {
  post.Deliver(sender, player, text);
  // Gives the message time to reach the app before the test looks for it.
  Run(0.5);
}

void SocialFixture::Send(const QString& text) {
  Tap("messageInput");
  Type(text);
  Tap("send");
}

QStringList SocialFixture::Texts(const QString& name) {
  QStringList texts;
  for (QQuickItem* item : Screen::Active(name)) texts.append(Screen::TextOf(item));
  return texts;
}

int SocialFixture::Requests(const QString& extension, const QString& command) const {
  return static_cast<int>(standIn.server.Received(extension, command).size());
}
