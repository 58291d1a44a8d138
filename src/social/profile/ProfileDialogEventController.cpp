/*
 * Passes received profiles and saved edits on to the card while this component is enabled, and
 * turns a tap on either collection button into a closed card followed by a request for that
 * collection's page.
 */
#include "social/profile/ProfileDialogEventController.h"

#include "app/player/ProfileHandler.h"
#include "platform/runtime/Shared.h"
#include "social/profile/ProfileEvents.h"

void ProfileDialogEventController::OnCreated() {
  diceButton->Clicked.Subscribe(this, &ProfileDialogEventController::OnDiceCollectionClicked);
  cupButton->Clicked.Subscribe(this, &ProfileDialogEventController::OnCupCollectionClicked);
}

void ProfileDialogEventController::OnEnabled() {
  // Both subscriptions belong to whileEnabled, so OnDisabled can drop them together and enabling
  // again does not double them. The button subscriptions belong to the component itself and stay.
  Shared<ProfileHandler>().ProfileReceived.Subscribe(
      &whileEnabled, [this](const ProfilePtr& profile) { profileDialogController->Initialize(profile); });
  Shared<ChangeProfileEventHandler>().OnProfileChanged.Subscribe(
      &whileEnabled, [this](const QUrl& avatar, const QString& name) {
        profileDialogController->OnProfileChanged(avatar, name);
      });
}

void ProfileDialogEventController::OpenCollection(CollectionType type) {
  profileDialogController->Close();
  Shared<ProfileToCollectionEventHandler>().RaiseEnterPageEvent(type);
}
