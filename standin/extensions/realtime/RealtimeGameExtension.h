#pragma once

#include "platform/runtime/Task.h"
#include "standin/dice/DiceExtension.h"
#include "standin/extensions/realtime/Match.h"

namespace standin {

// Matchmaking and the timed match. Matches are not saved: one ends when a player's link does.
class RealtimeGameExtension : public DiceExtension {
 public:
  explicit RealtimeGameExtension(StandIn& standIn);

  void PlayerLeft(Player& player) override;

  // The player's latest match, running or over.
  Match& MatchOf(const Player& player) const;
  // Ends the player's running match, if any, and tells the rival.
  void Withdraw(Player& player, Seat::Departure departure);

  // How long a search waits for a person before it gets a bot.
  double botWaitSeconds = 6;
  // A bot that is not awake lets its turns run out.
  bool botAwake = true;
  // For the next match: one throw of six for each roll of the seat that begins, and of the other.
  std::array<std::vector<Faces>, 2> scripts;

 private:
  struct Search {
    Player* player;
    int gameId;
    Task botArrival;
  };
  struct Table : Match {
    using Match::Match;
    qint64 botPause = 0;
  };

  void FindMatch(Request& request);
  void CancelFindMatch(Request& request);
  void Sync(Request& request);
  void OnMove(Request& request) override;
  void SendTextMessage(Request& request);
  void GameFinished(Request& request);

  void EndSearch(const Player& player);
  Task BringBot(Player& player, SFSObject entry);
  Task AnswerText(Player& player, int textId);
  void Begin(const SFSObject& entry, const std::array<Player*, 2>& players);
  Task KeepTime(std::shared_ptr<Table> table);
  // Plays the bot's moves and the expiries that are due, each at its own time.
  void CatchUp(Table& table);
  void Play(Table& table, Request& request, qint64 now);
  void Bank(Table& table, Request& request, qint64 now);
  void SettleIfOver(Match& match);
  SFSObject Settle(Match& match, Seat& seat);

  Table& TableOf(const Player& player) const;
  bool IsPlaying(const Player& player) const;

  std::vector<Search> searches;
  std::map<int, std::shared_ptr<Table>> tables;  // by player id
};

}  // namespace standin
