#pragma once

#include "DiceTable.h"
#include "Journey.h"
#include "standin/extensions/NormalGameExtension.h"

// Base of the journeys through a normal game, for a player who has seen its one-time tips.
class NormalGameFixture : public Journey, public Throws {
 protected:
  // The running tournaments. Each has the normal game of the same id.
  static constexpr int plain = 1;
  static constexpr int ladder = 2;
  static constexpr int multiplied = 3;

  NormalGameFixture();

  // From the menu to the start page.
  void Open(int tournament, bool newGame = true);
  // From the launch to the open board.
  void Start(int tournament, bool newGame = true);
  // Banks a round that is not the last, and checks the screen against the server's own account.
  void Bank(int expectedTotal);
  void ExpectTotal(int expected);
  void SetRoundCount(int count);

  standin::NormalGameExtension::Game ServerGame();
  size_t Sent(const QString& command) const { return standIn.server.Received("NormalGame", command).size(); }

  DiceTable table{*this};
  int tournamentId = 0;
};
