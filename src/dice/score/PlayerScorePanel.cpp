/*
 * Runs one player's score board: a list of rounds with their total, plus the avatar, timeout icons
 * and the cover shown outside the player's turn. The Init overloads with a round count create the
 * rows, and the one that takes rounds fills existing rows, so it has to come later. A row's score
 * change recomputes the total. A hot-dice bonus is held apart and appears in the total when the
 * claim animation reaches its moment.
 */
#include "dice/score/PlayerScorePanel.h"

#include "app/sound/SoundManager.h"
#include "dice/effects/HotDiceBonusClaimEvent.h"
#include "foundation/tween/Tween.h"
#include "platform/runtime/Log.h"

void PlayerScorePanel::OnCreated() {
  claimHotDiceAnimator->OnMoment("AddBonusToScore", this, &PlayerScorePanel::AddBonusToScore);
}

void PlayerScorePanel::OnEnabled() {
  auto& channel = Shared<HotDiceBonusClaimEvent>();
  if (isRival) {
    channel.OnRivalHotDiceBonusClaimed.Resubscribe(this, &PlayerScorePanel::AddRivalHotDiceBonus);
  } else {
    channel.OnHotDiceBonusClaimed.Resubscribe(this, &PlayerScorePanel::AddHotDiceBonus);
  }
}

void PlayerScorePanel::OnDisabled() {
  auto& channel = Shared<HotDiceBonusClaimEvent>();
  // Leaves both events regardless of isRival, so a changed flag cannot strand a subscription.
  channel.OnHotDiceBonusClaimed.Unsubscribe(this);
  channel.OnRivalHotDiceBonusClaimed.Unsubscribe(this);
}

void PlayerScorePanel::Init(int roundCount) {
  for (int i = 0; i < roundCount; ++i) AddRoundItem()->DisableRoundLable();
  SetRoundIndex(0);
}

void PlayerScorePanel::Init(int roundCount, int multiplierBeginAmount, int multiplierStep) {
  int multiplier = multiplierBeginAmount;
  for (int i = 0; i < roundCount; ++i) {
    RoundItem* item = AddRoundItem();
    // A multiplier that rests at 1 is not shown. Beginning at 3 with step -1, four rounds get 3,
    // 2, plain, plain; beginning at 1 with step 1, they show 1, 2, 3, 4.
    if (multiplierStep <= 0 && multiplier == 1) {
      item->SetMultiplier(0);
      item->SetUnMultiplierState();
    } else {
      item->SetMultiplier(multiplier);
      item->SetMultiplierState(multiplier, roundScroll);
      multiplier += multiplierStep;
    }
  }
  SetRoundIndex(0);
  isGameJustStarted = true;
}

void PlayerScorePanel::Init(int roundCount, int timeoutLimit) {
  Init(roundCount);
  // A limit of 1 becomes 2, and one of 7 becomes 4.
  maxTimeoutCount = std::clamp(timeoutLimit, 2, 4);
  for (int i = 0; i < timeoutIcons.size(); ++i) timeoutIcons[i]->setVisible(i < maxTimeoutCount);
  isGameJustStarted = true;
}

// Restores earlier rounds into the rows. Three rounds make index 3, the fourth row, current, and
// the list jumps there without a tween.
void PlayerScorePanel::Init(const std::vector<Round>& rounds) {
  for (const Round& round : rounds) SetRound(round);
  SetRoundIndex(static_cast<int>(rounds.size()));
  roundScroll->SetVerticalPosition(PositionShowing(roundIndex));
}

RoundItem* PlayerScorePanel::AddRoundItem() {
  auto* item = Instantiate<RoundItem>(roundItemTemplate, roundScroll->content,
                                      {{"roundNumber", roundItems.size() + 1}});
  item->ScoreChange.Subscribe(this, &PlayerScorePanel::RefreshTotal);
  roundItems.push_back(item);
  return item;
}

void PlayerScorePanel::SetRound(const Round& round) {
  // value() gives null for an index without a row, and such a round is skipped.
  if (RoundItem* item = roundItems.value(round.index)) item->Initialize(round);
}

void PlayerScorePanel::SetRoundIndex(int index) {
  // The old row must lose its mark before roundIndex moves on.
  if (RoundItem* item = CurrentRound()) item->SetCurrent(false);
  roundIndex = index;
  if (RoundItem* item = CurrentRound()) item->SetCurrent(true);
}

int PlayerScorePanel::TotalScore() const {
  int total = 0;
  for (const RoundItem* item : roundItems) total += item->score;
  return total;
}

void PlayerScorePanel::RefreshTotal() {
  // A bonus still in flight has by now been added to a round or dropped by a bank.
  hotDiceBonus = 0;
  totalScoreText->text = QString::number(TotalScore());
}

void PlayerScorePanel::AddScoreEffect() {
  SoundManager::PlaySingleClip("scoreGain");
  scoreParticle->Play();
  AutoScrollScoreBoard();
}

void PlayerScorePanel::AutoScrollScoreBoard() {
  if (roundIndex == 0 || !CurrentRound()) return;
  const auto count = static_cast<double>(roundItems.size());
  // Runs once after a start or resume. With 10 rounds and roundIndex 4 the base is 1 - 3 / 10 =
  // 0.7; later calls go on from the stored target.
  if (std::exchange(isGameJustStarted, false)) scoreboardBasePosition = 1 - (roundIndex - 1) / count;
  // Position 1 is the top and 0 the bottom, so each step moves down by one and a half shares: from
  // 0.7 to 0.55 with 10 rounds.
  const double target = scoreboardBasePosition - 1.5 / count;
  if (target < -0.1) return;
  scoreboardBasePosition = target;
  // After a resume the steps alone fall short of the last rounds.
  const double end = std::clamp(target, 0.0, PositionShowing(roundIndex + 1));
  const auto scroll = [this](double position) { roundScroll->SetVerticalPosition(position); };
  Tween::Create(CurrentRound(), roundScroll->VerticalPosition(), end, scroll, 0.5).Ease(EaseType::SinInOut);
}

double PlayerScorePanel::PositionShowing(int index) const {
  // New rows have their final place and height only after a layout pass.
  UpdateLayouts();
  const RoundItem* item = roundItems.value(index);
  const double range = roundScroll->Range().y();
  if (!item || range <= 0) return 0;
  // Puts the row's lower edge at the bottom of the view. With a view of 200, a range of 400 and a
  // row ending at 300, this is 1 - 100 / 400 = 0.75. Rows that fit into the first view give 1.
  return std::clamp(1 - (item->y() + item->height() - roundScroll->height()) / range, 0.0, 1.0);
}

void PlayerScorePanel::ToggleTurn(bool yourTurn) {
  // A fade-out still running would otherwise hide the cover in its OnComplete after the turn has
  // passed on.
  turnFade.Cancel();
  if (yourTurn) {
    turnFade = Tweens::Fade(this, turnBlockCanvas, 0, 0.5).OnComplete([this] {
      turnBlockCanvas->setVisible(false);
    });
  } else {
    // Made visible before fading in, just as the other branch hides it only once faded out.
    turnBlockCanvas->setVisible(true);
    turnFade = Tweens::Fade(this, turnBlockCanvas, 1, 0.1);
  }
}

void PlayerScorePanel::SetProfile(const ProfilePtr& shown) {
  profile = shown;
  playerAvatar->Initialize(profile);
}

void PlayerScorePanel::TurnOffTimer() {
  if (playerTimer) playerTimer->setVisible(false);
}

void PlayerScorePanel::UpdateTimeout(int timeoutCount) {
  // Icons break from the last one: with a maximum of 3 and one timeout, index 2 breaks. Icons
  // beyond the maximum also match, but Init has hidden them.
  for (int i = 0; i < timeoutIcons.size(); ++i)
    timeoutIcons[i]->SetBool("broken", i >= maxTimeoutCount - timeoutCount);
}

void PlayerScorePanel::AddHotDiceBonus(int bonus) {
  Log::Info("AddHotDiceBonus");
  ShowClaim(bonus);
}

void PlayerScorePanel::AddRivalHotDiceBonus(int bonus) {
  Log::Info("AddRivalHotDiceBonus");
  ShowClaim(bonus);
}

void PlayerScorePanel::ShowClaim(int bonus) {
  // Set before the trigger, because AddBonusToScore reads it during the animation.
  hotDiceBonus = bonus;
  claimHotDiceAnimator->SetTrigger("show");
}

void PlayerScorePanel::AddBonusToScore() {
  hotDiceBonusClaimParticle->Play();
  SoundManager::PlaySingleClip("hotdiceBonusFinish");
  // Changes only the text. The bonus enters no round here, and the next RefreshTotal writes the
  // sum of the rows again.
  totalScoreText->text = QString::number(TotalScore() + hotDiceBonus);
}
