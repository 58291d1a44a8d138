#pragma once

#include "social/profile/ProfileDialogController.h"

// Joins a profile card to the server's replies, the profile editor and the collection page.
class ProfileDialogEventController : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(ProfileDialogController, profileDialogController)
  REF(Button, diceButton)
  REF(Button, cupButton)

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override { whileEnabled.DropAll(); }
  void OnDiceCollectionClicked() { OpenCollection(CollectionType::dice); }
  void OnCupCollectionClicked() { OpenCollection(CollectionType::cup); }
  void OpenCollection(CollectionType type);

  Owner whileEnabled;
};
