/*
 * Builds the grid's boxes from the saved game, ties each bomb to the boxes around it and passes
 * selections on with the claimed hot dice bonus. Two pointers track the choice: selectedBox
 * follows the toggles, while persistentSelectedBox outlasts a deselection so that a bank or revive
 * reply still finds its box. Either reply also uses up the bonus.
 */
#include "dicegrid/board/DiceGridBoardManager.h"

#include "dice/effects/HotDiceBonusClaimEvent.h"
#include "dicegrid/play/DiceGridGameHandler.h"
#include "platform/runtime/Space.h"
#include "platform/runtime/Templates.h"
#include "platform/runtime/Wait.h"

void DiceGridBoardManager::Initialize(const UserDiceGridGame& userGame) {
  const DiceGridGamePtr game = userGame.GetDiceGridGame();
  dimension = game->gridGameBoard.dimension;
  for (const GridBoxData& data : game->gridGameBoard.boxes) {
    auto* box = Instantiate<GridBoxItem>(boxTemplate, boxHolder);
    // The saved list may be shorter than the board: with three entries, boxes 0 to 2 take theirs
    // and box 3 starts from an empty PlayedBox.
    const bool isSaved = data.index < std::ssize(userGame.playedScores);
    box->Initialize(data, boxToggleGroup, isSaved ? userGame.playedScores[data.index] : PlayedBox(),
                    userGame.GetRuleModifiers(data.index));
    box->Selected.Subscribe(this, &DiceGridBoardManager::OnBoxItemSelected);
    box->Deselected.Subscribe(this, &DiceGridBoardManager::OnBoxItemDeselected);
    box->Exploded.Subscribe(this, &DiceGridBoardManager::OnBoxItemExploded);
    boxItems.push_back(box);
  }
  // Waits until all boxes exist, since a bomb's neighbours may be created after its own box.
  LinkBombs();

  auto& diceGridHandler = Shared<DiceGridGameHandler>();
  diceGridHandler.BankReceive.Subscribe(this, &DiceGridBoardManager::OnBankReceive);
  diceGridHandler.ReviveReceive.Subscribe(this, &DiceGridBoardManager::OnReviveReceive);
  Shared<HotDiceBonusClaimEvent>().OnHotDiceBonusClaimed.Subscribe(this,
                                                                   &DiceGridBoardManager::AddHotDiceBonus);
}

void DiceGridBoardManager::LinkBombs() {
  for (const GridBoxItem* box : boxItems) {
    for (GridBoxItem* other : boxItems) {
      const QPoint apart = other->Position() - box->Position();
      // Diagonals count and so does the box itself: offsets (0, 0) and (1, 1) pass, (2, 0) does
      // not. An inner box's bomb thus reaches up to nine boxes.
      if (std::abs(apart.x()) > 1 || std::abs(apart.y()) > 1) continue;
      for (const auto& bomb : box->bombController->Bombs()) bomb->AddBox(other);
    }
  }
}

void DiceGridBoardManager::ClearSelection() {
  // Cleared before the toggles go off, so a Deselected event they cause finds null and raises no
  // BoxSelected.
  selectedBox = nullptr;
  boxToggleGroup->SetAllTogglesOff();
  for (GridBoxItem* box : boxItems) box->Highlight(false);
}

void DiceGridBoardManager::HighlightBoxes(int diceCount) {
  // A box lights up when it is unplayed and the dice at hand are enough for its current layer:
  // four dice light one that needs three.
  for (GridBoxItem* box : boxItems) box->Highlight(!box->played && diceCount >= box->CurrentDiceCount());
}

void DiceGridBoardManager::NextRound() {
  for (GridBoxItem* box : boxItems) box->NextRound();
}

void DiceGridBoardManager::PlayBombEffect() {
  for (GridBoxItem* box : boxItems) box->BombEffect();
}

void DiceGridBoardManager::OnBoxItemSelected(GridBoxItem* box) {
  selectedBox = persistentSelectedBox = box;
  BoxSelected.Raise(box, hotdiceBonus);
}

void DiceGridBoardManager::OnBoxItemDeselected() {
  // Raised just once per selection; a null box tells listeners that nothing is chosen.
  if (std::exchange(selectedBox, nullptr)) BoxSelected.Raise(nullptr, hotdiceBonus);
}

Task DiceGridBoardManager::OnBoxItemExploded(GridBoxItem* box) {
  // The one particle is shared by all boxes, so it is moved to the exploding box before it plays.
  Space::SetCenter(explodeParticle, Space::Center(box));
  co_await WaitUnscaled(0.1);
  explodeParticle->Play();
}

void DiceGridBoardManager::OnBankReceive(int score, int) {
  hotdiceBonus = 0;
  // A banked 0 is handed to the box as no score at all. Without a box chosen so far, the reply
  // only clears the bonus.
  if (persistentSelectedBox)
    persistentSelectedBox->SetScore(score == 0 ? std::nullopt : std::optional(score));
}

void DiceGridBoardManager::OnReviveReceive() {
  hotdiceBonus = 0;
  if (persistentSelectedBox) persistentSelectedBox->SetPlayed(false);
}
