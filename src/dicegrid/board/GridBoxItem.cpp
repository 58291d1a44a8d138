/*
 * Takes one box from its saved progress through being chosen, banked and moved a layer deeper.
 * Choosing it raises Selected and arms its modifiers; taking the choice back clears the score and
 * disarms them. An explosion reaches the boxes through their animators: the bomb's events set
 * "explode" and then "next" on the near boxes, and NextLayer runs when an animator reports its
 * "NextLayer" moment.
 */
#include "dicegrid/board/GridBoxItem.h"

#include "app/dialogs/DialogManager.h"
#include "app/localdata/LocalData.h"
#include "app/sound/SoundManager.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Tweens.h"
#include "platform/runtime/Wait.h"

void GridBoxItem::OnCreated() {
  scoreToggle->ValueChanged.Subscribe(this, &GridBoxItem::OnToggled);
  animator->OnMoment("NextLayer", this, &GridBoxItem::NextLayer);
  bombController->BombExploding.Subscribe(this, [](Bomb* bomb) { TriggerNearBoxes(*bomb, "explode"); });
  bombController->BombExploded.Subscribe(this, &GridBoxItem::OnBombExploded);
}

void GridBoxItem::Initialize(const GridBoxData& data, ToggleGroup* toggleGroup, const PlayedBox& progress,
                             std::vector<RuleModifierPtr> modifiers) {
  gridBoxData = data;
  setObjectName(QString("box%1").arg(data.index));
  scoreToggle->SetGroup(toggleGroup);
  InitializeModifiers(std::move(modifiers));

  // Keeps a saved layer within the layout: with three layers, 5 becomes 2 and -1 becomes 0.
  const int layer = std::max(0, std::min(progress.layer, static_cast<int>(data.minDiceCount.size()) - 1));
  // A layer without a saved score reads as -1 and so counts as unplayed, while a banked 0 counts
  // as played.
  const int score = layer < std::ssize(progress.scores) ? progress.scores[layer] : -1;
  SetLayer(layer);
  // The score has to be set before SetPlayed, which reads it to decide whether the bomb shows.
  if (score >= 0) SetScore(score);
  SetPlayed(score >= 0);
  // In a new game the bomb stays hidden until BombEffect has flown it in.
  if (GamePlayData::NewGame() && HasActiveBomb()) bombController->setVisible(false);
}

void GridBoxItem::InitializeModifiers(std::vector<RuleModifierPtr> modifiers) {
  ruleModifiers = std::move(modifiers);
  scoreMultiplier->Initialize(ruleModifiers);
  bombController->Initialize(ruleModifiers);
}

void GridBoxItem::SetScore(std::optional<int> score) {
  currentScore = score;
  shownScore = score.value_or(0);
}

void GridBoxItem::SetPlayed(bool isPlayed) {
  played = isPlayed;
  scoreToggle->interactable = !isPlayed;
  scoreMultiplier->EnableUIUpdate(!isPlayed || HasActiveBomb());
  // Once banked, the box keeps its bomb visible only if the score was not 0.
  bombController->setVisible(!isPlayed || currentScore.value_or(0) != 0);
}

void GridBoxItem::Highlight(bool enable) {
  highlighted = enable;
  bombController->Highlight(enable);
}

void GridBoxItem::NextRound() {
  for (const RuleModifierPtr& modifier : ruleModifiers) modifier->UpdateState();
}

Task GridBoxItem::BombEffect() {
  if (!HasActiveBomb()) co_return;
  bombController->setVisible(false);
  // The random delay of up to half a second keeps the bombs of several boxes from starting
  // together.
  co_await WaitUnscaled(Random::Between(0, 0.5));
  gridBoxAnimation->AnimateBombEffect([this] {
    bombController->setVisible(true);
    bombController->animator->SetTrigger("land");
  });
}

void GridBoxItem::SetLayer(int layerIndex) {
  currentLayerIndex = layerIndex;
  // Counts down to 0 on the last layer: with three layers, index 0 leaves 2 below and index 2
  // leaves none.
  layersBelow = static_cast<int>(gridBoxData->minDiceCount.size()) - 1 - layerIndex;
  diceCountText->text = QString::number(CurrentDiceCount());
  bombController->SetLayer(layerIndex);
}

void GridBoxItem::NextLayer() {
  // A box on its last layer has nothing to open, so it stays as it was, banked or not.
  if (IsOnLastLayer()) return;
  SetLayer(CurrentLayer() + 1);
  SetPlayed(false);
}

void GridBoxItem::OnToggled(bool on) {
  bombController->SetSelectedMode(on);
  if (on) {
    Selected.Raise(this);
    animator->SetTrigger("punch");
    // The result is dropped; the call matters for its side effect, which arms a Bomb for the next
    // UpdateState.
    for (const RuleModifierPtr& modifier : ruleModifiers) modifier->CalculateScore(0);
    if (HasActiveBomb()) ExplainBombsOnce();
  } else {
    // Cleared before Deselected is raised, so that listeners already find the box without a score.
    currentScore.reset();
    for (const RuleModifierPtr& modifier : ruleModifiers) modifier->ResetScore();
    Deselected.Raise(this);
  }
  // The wick burns only for a score other than 0, so the reset above also puts it out. A banked
  // box is left alone.
  if (!played) bombController->ActivateWickEffect(HasActiveBomb() && currentScore.value_or(0) != 0);
}

void GridBoxItem::ExplainBombsOnce() {
  if (LocalData::Map().ContainsKey(BOMB_TUTORIAL)) return;
  DialogManager::Instance().ShowDialog(bombTutorialDialog.get(), DialogShowOption::OnTop);
  LocalData::Map().PutNull(BOMB_TUTORIAL);
  LocalData::Save();
}

void GridBoxItem::OnBombExploded(Bomb* bomb) {
  Exploded.Raise(this);
  Tweens::DelayedCall(this, 0.8, [this] { SoundManager::PlaySingleClip(layerClip); }).Unscaled();
  TriggerNearBoxes(*bomb, "next");
}

void GridBoxItem::TriggerNearBoxes(const Bomb& bomb, const QString& trigger) {
  // The cast is unchecked, so each box handed to Bomb::AddBox must be a GridBoxItem.
  for (IGridBox* box : bomb.NearByBoxes()) static_cast<GridBoxItem*>(box)->animator->SetTrigger(trigger);
}
