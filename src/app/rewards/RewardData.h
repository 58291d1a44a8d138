/*
 * Reads the server's short rewards, in which gem is the one type accepted.
 */
#pragma once

#include "platform/runtime/Errors.h"
#include "platform/sfs/SFSObject.h"

enum class RewardType { gem };

// The server's short form of a reward.
struct RewardData {
  static RewardData New(const SFSObject& data) {
    const QString type = data.GetUtfString("type");
    if (type != "gem") throw Failure("unknown reward type " + type);
    return {RewardType::gem, data.GetInt("amount")};
  }

  RewardType type = RewardType::gem;
  int amount = 0;
};

struct RewardCollection {
  // New runs for each element, so a single unknown type throws and no collection comes back.
  static RewardCollection New(const SFSArray& array) { return {array.Map(&RewardData::New)}; }

  std::vector<RewardData> rewards;
};
