#pragma once

#include "app/player/Avatar.h"
#include "platform/ui/Button.h"

// Each of these fills its parent and opens a profile card when it is tapped.
class ProfileClickController : public Button {
  Q_OBJECT
  QML_ANONYMOUS

 protected:
  // OnOwnProfileClicked, OnProfileChatClicked and, in OtherProfileClickController, OnLeaderboardItemClicked,
  // OnInGameLeaderboardItemClicked, OnRivalTargetItemClicked and OnRivalScorePanelClicked: they differ only
  // in whose card opens.
  virtual void OpenCard() = 0;

 private:
  void OnCreated() override;
};

// For the local player's avatar.
class OwnProfileClickController : public ProfileClickController {
  Q_OBJECT
  QML_ELEMENT

 private:
  void OpenCard() override;
};

// For the contact's avatar in the chat dialog.
class ProfileChatClickController : public ProfileClickController {
  Q_OBJECT
  QML_ELEMENT

 private:
  void OpenCard() override;
};

// For whatever shows a player with `avatar`. An empty seat and the local player open nothing.
class OtherProfileClickController : public ProfileClickController {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  REF(Avatar, avatar)

 private:
  void OpenCard() override;
};

class ProfileLeaderboardItemClickController : public OtherProfileClickController {
  Q_OBJECT
  QML_ELEMENT
};

class ProfileInGameLeaderboardItemClickController : public OtherProfileClickController {
  Q_OBJECT
  QML_ELEMENT
};

class ProfileRivalDiceGridClickController : public OtherProfileClickController {
  Q_OBJECT
  QML_ELEMENT
};

class ProfileRivalScorePanelClickController : public OtherProfileClickController {
  Q_OBJECT
  QML_ELEMENT
};
