/*
 * Turns a leaderboard into a scrolling column and moves the player's own row through it. Fill
 * sorts the rows, lays out a place for each and queues the making of its row; each late frame then
 * makes the queued rows whose places are near the view. The player's row is made at once and
 * follows a movable place, which starts at the rank last seen and goes to the present one in timed
 * steps. Pinning to an edge begins only after that, when isInitialized is set.
 */
#include "tournament/leaderboard/LeaderboardScroll.h"

#include "app/localdata/LocalData.h"
#include "foundation/tween/EaseFunction.h"
#include "foundation/utility/ItemExtensions.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Templates.h"
#include "platform/runtime/Wait.h"

namespace {

constexpr auto loadingText = "در حال بارگذاری";
constexpr int dummyCount = 10;
// A longer way begins with one leap.
constexpr int mostSteps = 3;

}  // namespace

void LeaderboardScroll::OnCreated() {
  PinEnumStateChanged.Subscribe(this, &LeaderboardScroll::FollowPin);
  leaderScroll->Scrolled.Subscribe(this, &LeaderboardScroll::HoldPlayerRow);
  RequestLateFrames();
}

void LeaderboardScroll::OnEnabled() { indicator->Show(loadingText); }

void LeaderboardScroll::OnDisabled() {
  CancelPending();
  isInitialized = false;
}

void LeaderboardScroll::OnLateFrame() {
  MakeRowsInView();
  if (isInitialized && userClan) UpdatePin();
}

void LeaderboardScroll::ClearList() {
  // Comes first, since a transition still waiting would go on to use the places and the row
  // destroyed below.
  CancelPending();
  isInitialized = false;
  leaderboardUser.reset();
  pendingRows.clear();
  // Cleared before the offset is reset, so HoldPlayerRow finds no row to move.
  userClan = nullptr;
  playerRankHolder = nullptr;
  previousIndex = -1;
  pinState = PinState::Unpinned;

  indicator->Show(loadingText);
  TransformExtensions::DestroyAllChildren(places);
  TransformExtensions::DestroyAllChildren(itemContainer);
  leaderScroll->StopMovement();
  leaderScroll->SetOffset({});
}

void LeaderboardScroll::Fill(std::vector<LeaderboardUser> rows, int userId) {
  ClearList();
  const auto own = std::ranges::find(rows, userId, [](const auto& row) { return row.profile->userId; });
  if (own != rows.end()) leaderboardUser = *own;
  // Stable, so players who share a rank keep the order in which they came.
  std::ranges::stable_sort(rows, {}, &LeaderboardUser::rank);

  // Placeholders show while the player has no result and the tournament has not finished; after
  // the finish the real rows show even without the player.
  if (rows.empty() || (!leaderboardUser && tournament->state != TournamentState::Finished)) {
    CreateDummies();
  } else if (!leaderboardUser || rows.size() == 1) {
    CreateRows(rows);
  } else {
    CreateAnimatedRows(rows);
  }
  UpdateLayouts();
  if (userClan) RefreshScroll();
  indicator->Hide();
}

void LeaderboardScroll::CreateDummies() {
  const bool ranged = tournament->IsThereAnyRange();
  Log::Info(ranged ? "This leaderboard has at least one range" : "This leaderboard has no range");
  const int lastPrized = ranged ? tournament->GetHighestEndingRank() : dummyCount;
  for (int position = 1; position <= dummyCount; ++position) {
    const ResourceListPtr prize =
        position <= lastPrized ? tournament->GetTournamentReward(position) : nullptr;
    const auto make = [this, position, prize] {
      auto* item = Instantiate<LeaderboardItem>(itemTemplate, itemContainer);
      item->InitializeDummy(position, prize);
      return item;
    };
    pendingRows.push_back({AddPlace(bottomAnchor->height()), make});
  }
}

void LeaderboardScroll::CreateRows(const std::vector<LeaderboardUser>& rows) {
  for (int rankAbove = 0; const LeaderboardUser& row : rows) {
    // A player who is alone has no gap above, whatever the rank.
    if (!leaderboardUser) AddGapBefore(row, std::exchange(rankAbove, row.rank));
    AddRow(row);
  }
  isInitialized = true;
}

// The player's place goes where the previous rank now is: after that row for a climb, else before it.
void LeaderboardScroll::CreateAnimatedRows(const std::vector<LeaderboardUser>& rows) {
  SFSObject& local = LocalData::Map();
  // On the first view the present rank counts as the last one seen, so nothing travels.
  if (!local.ContainsKey(PreviousRankKey())) local.PutInt(PreviousRankKey(), leaderboardUser->rank);
  previousRank = local.GetInt(PreviousRankKey());
  const bool climbed = leaderboardUser->rank < previousRank;
  // Without a climb the player's own place is made before their row, and is among those counted there.
  const int indexOffset = climbed ? 0 : -1;

  for (int rankAbove = 0; const LeaderboardUser& row : rows) {
    AddGapBefore(row, std::exchange(rankAbove, row.rank));
    const bool atPreviousRank = !playerRankHolder && row.rank >= previousRank;
    if (atPreviousRank && !climbed) AddPlayerPlace();
    if (row.profile == leaderboardUser->profile) {
      // The index at which the player's place must end, counted without that place itself. With
      // ranks 1 to 5 all listed, a climb from 4 to 2 finds one place before the player's row, so
      // the target is 1, while the place starts at 3. A fall from 2 to 4 finds four places, one of
      // them the player's own at 1, so the target is 3.
      newPlayerIndex = PlaceCount() + indexOffset;
    } else {
      AddRow(row);
    }
    if (atPreviousRank && climbed) AddPlayerPlace();
  }
  // The climb began below the last row.
  if (!playerRankHolder) AddPlayerPlace();

  // Made now rather than queued, because the transition needs it even when its place is out of
  // view.
  userClan = MakeRow(*leaderboardUser);
  userClan->setZ(1);
  userClan->Initialize(playerRankHolder, speedFactor);
}

QQuickItem* LeaderboardScroll::AddPlace(double height) {
  auto* place = new QQuickItem(places);
  place->setSize({bottomAnchor->width(), height});
  return place;
}

void LeaderboardScroll::AddRow(const LeaderboardUser& row) {
  // The row is copied into the maker, which runs in a later frame, when the filled list is gone.
  pendingRows.push_back({AddPlace(bottomAnchor->height()), [this, row] { return MakeRow(row); }});
}

void LeaderboardScroll::AddGapBefore(const LeaderboardUser& row, int rankAbove) {
  // Rank 2 after 1, or after another 2, leaves no gap; 5 after 2 does. The rank above starts at 0,
  // so a list that begins at rank 1 has no gap on top.
  if (row.rank <= rankAbove + 1) return;
  pendingRows.push_back(
      {AddPlace(gapHeight), [this] { return Instantiate<Follower>(dotObj, itemContainer); }});
}

void LeaderboardScroll::AddPlayerPlace() {
  previousIndex = PlaceCount();
  playerRankHolder = AddPlace(bottomAnchor->height());
}

LeaderboardItem* LeaderboardScroll::MakeRow(const LeaderboardUser& row) {
  auto* item = Instantiate<LeaderboardItem>(itemTemplate, itemContainer);
  item->Init(row, tournament->GetTournamentReward(row.rank));
  if (leaderboardUser && row.profile == leaderboardUser->profile) item->SetLocalPlayer();
  return item;
}

void LeaderboardScroll::MakeRowsInView() {
  const double margin = bottomAnchor->height();
  // A place is measured by its top edge, hence two heights above and one below. With rows of 100,
  // a view of 800 at offset 500 takes tops from 300 to 1400, one spare row on each side.
  const double top = leaderScroll->Offset().y() - 2 * margin;
  const double bottom = leaderScroll->Offset().y() + height() + margin;
  std::erase_if(pendingRows, [&](const PendingRow& pending) {
    if (pending.place->y() < top || pending.place->y() > bottom) return false;
    Follower* row = pending.make();
    row->Initialize(pending.place, speedFactor);
    row->Immediate();
    return true;
  });
}

void LeaderboardScroll::RefreshScroll() {
  leaderScroll->SetVerticalPosition(1 - static_cast<double>(previousIndex) / PlaceCount());
  userClan->Immediate();
  RankTransition();
}

Task LeaderboardScroll::RankTransition() {
  if (previousIndex == newPlayerIndex || previousRank < 0) {
    isInitialized = true;
    co_return;
  }
  // Saved before the animation, so an interrupted one isn't repeated at the next fill.
  LocalData::Map().PutInt(PreviousRankKey(), leaderboardUser->rank);
  co_await Wait(1);

  const double goal = HeightOf(places->childItems().at(newPlayerIndex));
  // Not awaited, so the list scrolls while the steps below go on.
  if (goal < topAnchor->y() || goal > bottomAnchor->y()) ContentTransition(previousIndex);

  const int step = previousIndex < newPlayerIndex ? 1 : -1;
  int index = previousIndex;
  if (std::abs(newPlayerIndex - index) >= mostSteps) {
    // From 12 to 2 the place leaps to 5, then steps through 4 and 3 to 2.
    index = newPlayerIndex - mostSteps * step;
    SetSiblingIndex(playerRankHolder, index);
    UpdateLayouts();
    co_await Wait(0.4);
  }
  while (index != newPlayerIndex) {
    SetSiblingIndex(playerRankHolder, index += step);
    UpdateLayouts();
    co_await Wait(0.3);
  }
  userClan->SetSpeed(speedFactor);
  isInitialized = true;
}

// The player's row hovers at first, and takes up speed as the list passes under it.
Task LeaderboardScroll::ContentTransition(int fromIndex) {
  // The scroll ends one place above the target. From 12 to 2 of 20 places the distance is -0.55,
  // which takes the position from 0.4 to 0.95, that of index 1.
  const double distance = static_cast<double>(newPlayerIndex - fromIndex - 1) / PlaceCount();
  // Also keeps the loop below from dividing by zero.
  if (distance == 0) co_return;
  const double start = leaderScroll->VerticalPosition();
  const auto easeFunc = EaseFunction::Get(EaseType::CircInOut);
  const auto moveTo = [&](double share) {
    leaderScroll->SetVerticalPosition(std::clamp(start - share * distance, 0.0, 1.0));
    userClan->SetSpeed(speedFactor * share);
  };
  for (double time = 0; time < 1; time += Clock::FrameTime() * speedFactor / std::abs(distance)) {
    moveTo(easeFunc(static_cast<float>(time)));
    co_await NextFrame();
  }
  moveTo(1);
}

void LeaderboardScroll::UpdatePin() {
  const double y = HeightOf(playerRankHolder);
  const PinState next = y > bottomAnchor->y() ? PinState::Bottom
                        : y < topAnchor->y()  ? PinState::Top
                                              : PinState::Unpinned;
  // Raised on a change only, so the row isn't given a target again in each frame.
  if (std::exchange(pinState, next) != next) PinEnumStateChanged.Raise(next);
}

void LeaderboardScroll::FollowPin(PinState state) {
  userClan->Initialize(state == PinState::Top      ? topAnchor
                       : state == PinState::Bottom ? bottomAnchor
                                                   : playerRankHolder,
                       speedFactor);
}

// Rows scroll with the list, but not the player's while it travels or is pinned.
void LeaderboardScroll::HoldPlayerRow() {
  const double offset = leaderScroll->Offset().y();
  // The offset is noted on every scroll, even when the row isn't moved, or the next difference
  // would be too large.
  const double scrolled = offset - std::exchange(lastOffset, offset);
  if (userClan && (!isInitialized || pinState != PinState::Unpinned))
    userClan->setY(userClan->y() + scrolled);
}
