/*
 * Fills a player's card in two steps: Show opens it and asks for the profile, and Initialize
 * writes the labels and pictures once that arrives. A wait popup covers the time between. The id
 * in openedFor decides which reply counts, because replies for other players reach the card as
 * well. On the local player's card a saved edit replaces the picture and name without a new
 * request.
 */
#include "social/profile/ProfileDialogController.h"

#include "app/collections/CollectionAsset.h"
#include "app/collections/CollectionManager.h"
#include "app/content/RemoteAssetManager.h"
#include "app/dialogs/DialogManager.h"
#include "app/player/Avatar.h"
#include "app/player/ProfileHandler.h"
#include "app/player/User.h"
#include "foundation/utility/Statics.h"
#include "platform/runtime/Tweens.h"
#include "social/ChatText.h"
#include "social/profile/ChangeProfileDialog.h"

void ProfileDialogController::Show(int playerId) {
  DialogManager::Instance().ShowDialog<ProfileDialogController>(
      DialogShowOption::OnTop, [playerId](ProfileDialogController* card) {
        card->openedFor = playerId;
        // Cleared so that GetProfile does not return the player of an earlier showing while the
        // new reply is awaited.
        card->profile = nullptr;
        card->isOwnCard = playerId == Shared<User>().id;
      });
  Shared<ProfileHandler>().GetProfile(playerId);
}

void ProfileDialogController::OnCreated() {
  Dialog::OnCreated();
  editButton->Clicked.Subscribe(this, &ProfileDialogController::OnEditProfileClick);
}

void ProfileDialogController::OnShow() {
  // Runs cardScale from 0 to 1, in a quarter of a second unless the duration is set otherwise.
  Tweens::Value(this, 0, 1, openDialogDuration, [this](double value) {
    cardScale = value;
  }).Ease(openDialogEase);
  waitPopup->Show("در حال بارگذاری");
}

void ProfileDialogController::Initialize(const ProfilePtr& received) {
  // A card opened for 7 ignores the profile of 9 and keeps waiting. A null profile carries no id,
  // so it passes this test, ends the wait and leaves the card unfilled.
  if (received && received->userId != openedFor) return;
  waitPopup->Hide();
  if (!received) return;

  // Stored before the rest, since SetCollectionsImage reads the profile from this field.
  profile = received;
  avatar->source = AvatarPicture(profile->avatar);
  username->text = ChatText::NameForDisplay(profile->name);
  userId->text = QString("ID%1").arg(profile->userId);
  level->text = profile->level->ToString();
  userCreatedDate->text = Statics::CalculateDatePeriod(profile->created);
  // A profile without statistics shows those of a default-constructed record.
  ShowStatistics(profile->profileStatus.value_or(UserProfileStatus()));
  SetCollectionsImage(dicesCollection, CollectionType::dice);
  SetCollectionsImage(cupsCollection, CollectionType::cup);
}

// Changes only what is drawn; the stored profile is not touched here. Cards of other players
// ignore the event, which concerns the local player alone.
void ProfileDialogController::OnProfileChanged(const QUrl& avatarPicture, const QString& name) {
  if (!isOwnCard) return;
  avatar->source = avatarPicture;
  username->text = name;
}

void ProfileDialogController::OnEditProfileClick() { ChangeProfileDialog::Show(); }

void ProfileDialogController::ShowStatistics(const UserProfileStatus& status) {
  totalCupCounts->text = QString::number(status.GetCollectionCount(CollectionType::cup));
  totalDiceCounts->text = QString::number(status.GetCollectionCount(CollectionType::dice));
  totalHotDice->text = QString::number(status.totalHotDices);
  maxRealtimeWinStreak->text = QString::number(status.realtimeWinStreakRecord);
  normalGameMaxHotDice->text = QString::number(status.normalGameMaxHotDiceCount);
  normalGameWithoutTumbik->text = QString::number(status.normalGamesWithoutTumbikCount);
  realtimeWinCount->text = QString::number(status.realtimeWinCount);
  diceGridCompletedGame->text = QString::number(status.diceGridCompletedGamesCount);
  diceGridMaxSavedDice->text = QString::number(status.diceGridMaxSavedDicesCount);

  const auto& settings = Shared<Settings>();
  globalStatDate->text = settings.GetString("Profile", "statusStartDate", "30/03");
  // Visible unless the settings give a value other than 1, as a missing entry counts as 1.
  globalStatDateObject->setVisible(settings.GetInt("Profile", "enableStatusStartDate", 1) == 1);
}

void ProfileDialogController::SetCollectionsImage(Picture* image, CollectionType type) {
  const CollectionSetPtr set = profile->GetCollection(type);
  // Without a collection of this type the picture keeps its present source.
  if (!set) return;
  RemoteAssetManager::LoadAsset<CollectionAsset>(
      image, set->RemoteAssetKey(),
      [image](const std::shared_ptr<CollectionAsset>& asset) { image->source = asset->icon; });
}
