#pragma once

#include <QEasingCurve>

#include "app/dialogs/Dialog.h"
#include "app/dialogs/WaitPopup.h"
#include "app/player/Profile.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

// A player's profile card. The local player's own has an edit button, any other a chat button.
class ProfileDialogController : public Dialog {
  Q_OBJECT
  TEMPLATED(ProfileDialogController)

 public:
  REF(Picture, avatar)
  REF(Picture, dicesCollection)
  REF(Picture, cupsCollection)
  REF(Label, username)
  REF(Label, userId)
  REF(Label, userCreatedDate)
  REF(Label, globalStatDate)
  REF(Label, level)
  REF(Label, totalHotDice)
  REF(Label, totalCupCounts)
  REF(Label, totalDiceCounts)
  REF(Label, maxRealtimeWinStreak)
  REF(Label, normalGameMaxHotDice)
  REF(Label, normalGameWithoutTumbik)
  REF(Label, realtimeWinCount)
  REF(Label, diceGridCompletedGame)
  REF(Label, diceGridMaxSavedDice)
  REF(QQuickItem, globalStatDateObject)
  REF(Button, editButton)
  REF(WaitPopup, waitPopup)
  VALUE(double, openDialogDuration, 0.25)
  VALUE(QEasingCurve, openDialogEase, QEasingCurve::OutCubic)
  STATE(double, cardScale, 0)
  STATE(bool, isOwnCard, false)

  // Opens that player's card and asks for the profile.
  static void Show(int playerId);

  // Takes only the profile that the card was opened for.
  void Initialize(const ProfilePtr& received);
  void OnProfileChanged(const QUrl& avatarPicture, const QString& name);
  // None until the server has answered.
  const ProfilePtr& GetProfile() const { return profile; }

 private:
  void OnCreated() override;
  void OnShow() override;
  void OnClose() override { waitPopup->Hide(); }
  void OnEditProfileClick();
  void ShowStatistics(const UserProfileStatus& status);
  void SetCollectionsImage(Picture* image, CollectionType type);

  int openedFor = 0;
  ProfilePtr profile;
};
