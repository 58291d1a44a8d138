/*
 * Rebuilds the standings on each refresh and then replays the player's climb or fall. Rows and gap
 * rows are followers listed in `order`, and the entry at an index follows the placeholder at the
 * same index. The list is first laid out in its final order; AnimateItems then takes the player
 * back to the old place and swaps forward one place at a time. Initialize must have set the player
 * before the first refresh.
 */
#include "tournament/ingame/InGameLeaderboard.h"

#include "foundation/utility/ItemExtensions.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Wait.h"
#include "tournament/LeaderboardMap.h"

namespace {

constexpr qsizetype rowsInView = 5;
constexpr double restingSpeed = 60;
constexpr double swapSpeed = 10;
constexpr double secondsPerSwap = 0.2;

}  // namespace

void InGameLeaderboard::RefreshList(const std::vector<LeaderboardUser>& rows) {
  const bool firstFill = items.isEmpty();
  const LeaderboardMap map(rows, Require(user, "the leaderboard's player").profile);
  // The rank of the last refresh is taken out while the new one is stored, as the animation needs
  // both.
  const int oldRank = std::exchange(previousPlayerRank, map.userLeaderboardUser.rank);

  Clear();
  CreateItems(rows);
  CreateDots();
  UpdatePlacements();
  waitingPopup->Hide();

  if (rows.empty() && !firstFill) Log::Error("items or users are empty");
  // The first fill has no old place to start from. Without an own row, indexOf gives -1, which
  // scrolls to the top.
  if (firstFill || !playerLeaderboardItem) {
    LookAtPlayer();
  } else {
    animateItemsRoutine = AnimateItems(oldRank);
  }
}

void InGameLeaderboard::Clear() {
  // The running tasks work on `order` and the rows, so they must end before these are cleared.
  // Placeholders live outside itemContainer and are kept for the next fill.
  animateItemsRoutine.Cancel();
  scrolling.Cancel();
  playerLeaderboardItem = nullptr;
  items.clear();
  dots.clear();
  order.clear();
  TransformExtensions::DestroyAllChildren(itemContainer);
}

void InGameLeaderboard::CreateItems(const std::vector<LeaderboardUser>& rows) {
  for (const LeaderboardUser& row : rows) {
    auto* item = Instantiate<InGameLeaderboardItem>(itemTemplate, itemContainer);
    item->Init(row);
    if (row.profile->IsMe(*user)) {
      item->SetLocalClan();
      playerLeaderboardItem = item;
    }
    items.push_back(item);
  }
}

void InGameLeaderboard::CreateDots() {
  for (int i = 0; i < dotsCountMaximum; ++i) {
    dots.push_back(Instantiate<FollowerInGameLeaderboard>(dotObj, itemContainer));
    // A gap row that gets no placeholder has no target and stays here, out of the list.
    dots.back()->setPosition(bottomAnchorOutside->mapToItem(itemContainer, QPointF()));
  }
}

void InGameLeaderboard::UpdatePlacements() {
  // Stable, so that players of equal rank keep the order in which they came.
  std::stable_sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->user.rank < b->user.rank; });
  for (qsizetype i = 0, gaps = 0; i < items.size(); ++i) {
    // Ranks 1, 2, 3, 50 have one gap, before 50, and so fill five places. Once the gap rows run
    // out, further gaps go unmarked.
    const bool followsGap = i > 0 && items[i]->user.rank - items[i - 1]->user.rank > 1;
    if (followsGap && gaps < dots.size()) Place(dots[gaps++]);
    Place(items[i]);
    items[i]->AdjustSize(items[i]->target);
  }
  for (qsizetype i = 0; i < placeholders.size(); ++i) placeholders[i]->setVisible(i < order.size());

  // The placeholders need their new positions before the followers jump to them.
  UpdateLayouts();
  for (FollowerInGameLeaderboard* follower : order) follower->Immediate();
  if (playerLeaderboardItem) playerLeaderboardItem->setZ(1);
}

void InGameLeaderboard::Place(FollowerInGameLeaderboard* follower) {
  // Placeholders are added on demand and reused, so a longer list creates just the missing ones.
  if (placeholders.size() == order.size())
    placeholders.push_back(Instantiate(bottomAnchor, leaderboardScroll->content));
  // Also records 60 as the row's highest speed, to which it returns after a swap at 10.
  follower->Initialize(placeholders[order.size()], restingSpeed);
  order.push_back(follower);
}

// Needs at least one row. If the old rank is gone, the nearest one counts: for 7 between 6 and 8
// it is 6, the first of two equally near. Among players who share it, the last place is taken.
qsizetype InGameLeaderboard::PlaceNearRank(int rank) const {
  const auto distance = [rank](const InGameLeaderboardItem* item) {
    return std::abs(item->user.rank - rank);
  };
  const int nearest = (*std::ranges::min_element(items, {}, distance))->user.rank;
  return order.indexOf(
      *std::find_if(items.rbegin(), items.rend(), [&](auto* item) { return item->user.rank == nearest; }));
}

Task InGameLeaderboard::AnimateItems(int oldRank) {
  const qsizetype from = PlaceNearRank(oldRank);
  const qsizetype to = order.indexOf(playerLeaderboardItem);
  // Among equals the player need not be the last, and has still not moved.
  if (from == to || oldRank == playerLeaderboardItem->user.rank) co_return;
  const qsizetype step = to < from ? -1 : 1;

  // Undoes the move before it is shown. From place 5 to 2, this swaps 2 with 3, 3 with 4 and 4
  // with 5, so the player is back at 5 and the others keep their order. The loop below makes the
  // same swaps in reverse.
  for (qsizetype place = to; place != from; place -= step) Swap(place, place - step);
  LookAtOldPlayer(from);
  co_await Wait(0.5);

  // The scroll lasts as long as the swaps: three places take 0.6 s. It is kept in a member so that
  // Clear can cancel it.
  scrolling = LookAtPlayer(to, static_cast<double>(std::abs(to - from)) * secondsPerSwap);
  for (qsizetype place = from; place != to; place += step) {
    Swap(place, place + step);
    co_await Wait(secondsPerSwap);
  }
}

// Only the targets change here; the two rows then glide to them over the next frames.
void InGameLeaderboard::Swap(qsizetype a, qsizetype b) {
  order.swapItemsAt(a, b);
  for (const qsizetype place : {a, b}) order[place]->Initialize(placeholders[place], swapSpeed);
}

Task InGameLeaderboard::LookAtPlayer(qsizetype placement, double duration) {
  return Tweens::Value(this, leaderboardScroll->VerticalPosition(), ScrollPositionOf(placement), duration,
                       [this](double position) { leaderboardScroll->SetVerticalPosition(position); });
}

void InGameLeaderboard::LookAtOldPlayer(qsizetype placement) {
  leaderboardScroll->SetVerticalPosition(ScrollPositionOf(placement));
}

// The row stands fourth in view, under the rivals to beat. In so short a view, a position by the row's
// share of the list would miss it.
double InGameLeaderboard::ScrollPositionOf(qsizetype placement) const {
  // Position 1 is the top. A range of zero or less means there is nothing to scroll, and must not
  // be divided by.
  const double range = leaderboardScroll->Range().y();
  if (placement < rowsInView || range <= 0) return 1;
  // Place 10 brings placeholder 7 to the upper edge: at y 700 in a range of 1000 the position is
  // 0.3. Near the end y can exceed the range, and the position stops at 0, the bottom.
  return std::max(0.0, 1 - placeholders[placement - 3]->y() / range);
}
