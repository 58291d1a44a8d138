#pragma once

#include "DiceTable.h"
#include "Journey.h"
#include "standin/extensions/realtime/RealtimeGameExtension.h"

// Base of the journeys through a realtime match. Against a bot the player begins.
class RealtimeFixture : public Journey, public Throws {
 public:
  using Journey::analytics;
  using Journey::Answer;
  using Journey::player;
  using Journey::Run;
  using Journey::sounds;
  using Journey::standIn;

  RealtimeFixture();

  // Of the free game.
  void SetRules(int roundCount, int rollTime, int timeoutLimit);
  // From the launch to the matchmaking page.
  void Search();
  // From the launch to the open board.
  void Start();
  void AwaitTurn();
  // Keeps all that scores in one roll and banks it.
  void PlayTurn();
  void Bank();
  void PlayToTheEnd();
  // Checks the result page against the server's own account.
  void ExpectResult(const QString& verdict);
  void ExpectPanelsToAgreeWithServer();

  standin::Seat& OwnSeat() { return server.MatchOf(player).SeatOf(player); }
  standin::Seat& RivalSeat() { return server.MatchOf(player).RivalOf(OwnSeat()); }
  int Sent(const QString& command) const {
    return std::ssize(standIn.server.Received("RealtimeGame", command));
  }
  int Count(const QString& name) const { return static_cast<int>(Screen::Active(name).size()); }

  standin::RealtimeGameExtension& server = standIn.Get<standin::RealtimeGameExtension>();
  DiceTable table{*this};

 private:
  bool CanRoll() const;
};
