/*
 * Turns the server's replies and pushes for a realtime match into typed events. Initialize
 * registers one reader for each command, and most readers check for the keys they need before
 * raising, so an incomplete message is dropped quietly. PreprocessCommand handles what any reply
 * may carry, the turn timer and a rejection, ahead of the reply's own reader. Requests with one
 * number go out through SendNumber.
 */
#include "realtime/protocol/RealtimeGameHandler.h"

#include "realtime/streak/UserWinStreak.h"

void RealtimeGameHandler::Initialize() {
  GameHandler::Initialize();
  AddReader(Commands::FindMatch, [this](const SFSObject& response) {
    // A reply without a first player raises nothing, and a page that is searching goes on waiting.
    if (response.ContainsKey("player1"))
      FindMatchReceive.Raise(RealtimeGameFindMatchResult::Create(response));
  });
  AddReader(Commands::CancelFindMatch, [this](const SFSObject& response) {
    // With "hasGame" present the cancel came too late, and the search page is left to wait for the
    // match itself.
    if (!response.ContainsKey("hasGame")) CancelFindMatchReceive.Raise();
  });
  AddReader(Commands::Sync, [this](const SFSObject& response) {
    if (response.ContainsKey("current_turn_id") && response.ContainsKey("turn_start_time"))
      SyncReceive.Raise(RealtimeSyncResult::Create(response));
  });
  AddReader(Commands::GiveUp, [this](const SFSObject&) { GiveUpReceive.Raise(); });
  AddReader(Commands::GameFinished, &RealtimeGameHandler::GameFinishedReceived);
  AddRivalReaders();
}

void RealtimeGameHandler::AddRivalReaders() {
  // The event is bound by reference. Without std::cref, bind_front would store a copy, and the
  // subscribers of the member would not be the ones raised.
  const auto dices = [](const DiceEvent& event) { return std::bind_front(&RaiseDices, std::cref(event)); };
  const auto number = [](const Event<int>& event, const char* key) {
    // `event` refers to a member of the handler and `key` to a string literal, so both outlive
    // this helper's call.
    return [&event, key](const SFSObject& push) {
      // Tests whether the key is there, not its value: index 0 is still raised.
      if (const auto value = push.FindInt(key)) event.Raise(*value);
    };
  };
  AddReader(Commands::RivalFirstRoll, dices(RivalFirstRollReceive));
  AddReader(Commands::RivalRoll, dices(RivalRollReceive));
  AddReader(Commands::RivalHotDiceRoll, dices(RivalHotDiceRollReceive));
  AddReader(Commands::RivalResetRound, dices(RivalResetRoundReceive));
  AddReader(Commands::RivalUnTumbik, dices(RivalUntumbikReceive));
  AddReader(Commands::RivalExtraDice, [this](const SFSObject& push) {
    if (const auto dice = push.FindSFSObject("dice")) RivalExtraDiceReceive.Raise(Dice::Create(*dice));
  });
  AddReader(Commands::RivalBank, [this](const SFSObject& push) { RaiseBank(RivalBankReceive, push); });
  AddReader(Commands::RivalPick, number(RivalPickReceive, "index"));
  AddReader(Commands::RivalUnpick, number(RivalUnpickReceive, "index"));
  AddReader(Commands::RivalSendTextMessage, number(RivalTextMessageReceive, "text_message_id"));
  AddReader(Commands::RivalGiveUp, [this](const SFSObject&) { RivalGiveUpReceive.Raise(); });
}

void RealtimeGameHandler::RaiseDices(const DiceEvent& event, const SFSObject& response) {
  if (response.ContainsKey("dices")) event.Raise(ReadDices(response));
}

void RealtimeGameHandler::RaiseBank(const BankEvent& event, const SFSObject& response) {
  if (!response.ContainsKey("dices")) return;
  // Absent when the message closes no round; the subscribers then get nullopt. The tray's bit
  // field and the dice are passed on either way.
  const auto closed = response.FindSFSObject("previous_round");
  event.Raise(response.GetInt("dice_indices"), ReadDices(response),
              closed ? std::optional(Round::Create(*closed)) : std::nullopt);
}

void RealtimeGameHandler::PreprocessCommand(const SFSObject& response) {
  // Read before the rejection is looked at, so a rejected reply still corrects the turn timer.
  if (const auto start = response.FindLong("turn_start_time"))
    TimerUpdateReceive.Raise(response.GetInt("current_turn_id"), FromUnixMillis(*start));
  if (!response.ContainsKey("rejected")) return;
  Rejected.Raise();
  // Makes the base handler skip the reply's own reader.
  cancelCommand = true;
}

void RealtimeGameHandler::GameFinishedReceived(const SFSObject& response) {
  if (response.ContainsKey("player_score") && response.ContainsKey("rival_score"))
    GameFinishReceive.Raise(RealtimeGameResult::Create(response));
  // The order matters: the result is raised first, then the streak is stored, and only then is its
  // completion announced, so listeners to the last event find the finished streak in place. A
  // reply without scores still updates the streak.
  Shared<UserWinStreakData>().Read(response);
  if (response.ContainsKey("win_streak_completed")) OnWinStreakRewardGained.Raise();
}

void RealtimeGameHandler::SendNumber(const QString& command, const QString& key, int value) {
  CreateCommand(command);
  // The number has to go in between CreateCommand, which begins the message, and Send.
  sFSObject.PutInt(key, value);
  Send();
}
