#pragma once

#include "app/resources/ResourceManager.h"

// The ranks that one prize row covers.
struct RangeRank {
  static constexpr int openEnded = -1;

  // An open-ended row cannot be counted, so it gives 0.
  int GetRangeLength() const {
    if (!endRank) return 1;
    return endRank == openEnded ? 0 : *endRank - rank;
  }

  bool operator==(const RangeRank&) const = default;

  int rank = 0;
  // Exclusive. None for the single rank.
  std::optional<int> endRank;
};

// One prize row of a tournament.
struct TournamentReward {
  static TournamentReward New(const SFSObject& data) {
    return {data.GetInt("id"), data.GetInt("tournament_id"), data.GetInt("rank"),
            ResourceManager::GetResourceList(data.GetInt("reward_id")), data.FindInt("end_rank")};
  }

  RangeRank Range() const { return {rank, endRank}; }

  int id = 0;
  int tournamentId = 0;
  int rank = 0;
  ResourceListPtr resourceList;
  std::optional<int> endRank;
};
