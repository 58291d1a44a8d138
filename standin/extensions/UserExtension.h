#pragma once

#include "standin/core/Extension.h"

namespace standin {

// The player's own account: phone number, access token, level rewards, skins and social gifts.
class UserExtension : public Extension {
 public:
  static constexpr qint64 codeLifetimeMs = 120'000;
  // In the data folder, one line for each code sent.
  static constexpr auto phoneCodesFile = "phone-codes.txt";

  explicit UserExtension(StandIn& standIn);

  // The code last sent to the player's phone. There is no phone here: people read it in the log.
  QString SentCode(const Player& player) const { return challenges.at(player.id).code; }
  QString AccessToken(const Player& player) const;

  bool messageServiceDown = false;

 private:
  struct Challenge {
    QString phone;
    QString code;
    qint64 expires = 0;
  };

  void AddPhone(Request& request);
  void VerifyPhone(Request& request);
  void CollectLevelReward(Request& request);
  void EquipCollection(Request& request);
  void JoinSocial(Request& request);

  std::map<int, Challenge> challenges;  // by player id
};

}  // namespace standin
