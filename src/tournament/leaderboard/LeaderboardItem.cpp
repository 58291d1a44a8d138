/*
 * Dresses a row either with a player's result or as a placeholder, with the same steps for the
 * look and the prize slots. The look is chosen by rank, and the local player's colour is laid over
 * it afterwards.
 */
#include "tournament/leaderboard/LeaderboardItem.h"

void LeaderboardItem::Init(const LeaderboardUser& row, const ResourceListPtr& prize) {
  userBoard = row;
  avatar->Initialize(row.profile);
  positionText->text = QString::number(row.rank);
  scoreText->text = QString::number(row.score);
  SetImagesBasedOnRankSprites(row.rank);
  SetRewards(prize);
}

void LeaderboardItem::InitializeDummy(int position, const ResourceListPtr& prize) {
  avatar->InitializeDummy();
  positionText->text = QString::number(position);
  scoreText->text = "-  -  -";
  SetImagesBasedOnRankSprites(position);
  SetRewards(prize);
}

void LeaderboardItem::SetLocalPlayer() {
  localPlayer = true;
  // Replaces only the background chosen by rank; the ribbon and the rank picture stay.
  bgImage->color = playerBackground;
}

void LeaderboardItem::SetImagesBasedOnRankSprites(int rank) {
  const RankSprites& sprites = GetRankSprites(rank);
  bgImage->color = sprites.background;
  positionImage->art = sprites.positionSprite;
  ribbonImage->art = sprites.ribbonSprite;
}

void LeaderboardItem::SetRewards(const ResourceListPtr& prize) {
  // Slots fill from the first, and those beyond the prize's items are hidden. Without a prize all
  // of them are.
  for (std::size_t i = 0; ResourceItem * slot : resourceItems) {
    const bool filled = prize && i < prize->resourceItems.size();
    slot->setVisible(filled);
    if (filled) slot->Initialize(prize->resourceItems[i++]);
  }
}

const RankSprites& LeaderboardItem::GetRankSprites(int rank) const {
  // Ranks without an entry of their own take the default look.
  const auto found = std::ranges::find(itemSpriteMaps, rank, &RankSprites::rank);
  return found == itemSpriteMaps.end() ? *defaultRankSprites : **found;
}
