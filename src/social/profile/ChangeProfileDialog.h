/*
 * Declares the profile editor, which is opened through the static Show and keeps its pending
 * choice in two fields until it is saved.
 */
#pragma once

#include "app/dialogs/Dialog.h"
#include "app/dialogs/WaitPopup.h"
#include "app/player/AvatarList.h"
#include "platform/runtime/Animator.h"
#include "platform/ui/Picture.h"
#include "platform/ui/TextField.h"

// Changes the local player's avatar and name. A save takes effect without waiting for the server.
class ChangeProfileDialog : public Dialog {
  Q_OBJECT
  TEMPLATED(ChangeProfileDialog)

 public:
  REF(Animator, animator)
  REF(Picture, avatarImage)
  REF(AvatarList, avatarList)
  REF(TextField, nameInputField)
  REF(Button, saveButton)
  REF(WaitPopup, waitIndicator)

  static void Show();

 private:
  void OnCreated() override;
  void OnShow() override;
  void OnClose() override { animator->SetBool("show", false); }
  void AvatarSelected(int avatarId);
  void NameTextChanged(const QString& text);
  // Has to run after either field below changes, since the save button's state depends on both.
  void DataChanged();
  void SaveClicked();

  int selectedAvatar = 0;
  // Starts as the profile's name, then follows the field's trimmed text; blank text is not stored.
  QString selectedName;
};
