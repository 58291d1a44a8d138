/*
 * Prepares the board for a single player: the bank button gets its click sound, the board starts
 * with the user and game, and the user's own skins go on.
 */
#include "dice/BaseGamePlayManager.h"

#include "app/player/User.h"
#include "app/sound/SoundManager.h"

void BaseGamePlayManager::SetUpSoloBoard(User& user, const GamePtr& game, bool withHints) {
  bankButton->SetEnable(false);
  bankButton->Clicked.Subscribe(this, [] { SoundManager::PlaySingleClip("Click"); });
  diceBoardController->Init(user, game);
  diceBoardController->ToggleCup(false);
  diceBoardController->SetDiceCover(user.profile->GetCollection(CollectionType::dice));
  diceBoardController->SetCupCover(user.profile->GetCollection(CollectionType::cup));
  diceBoardController->EnableHint(withHints);
}
