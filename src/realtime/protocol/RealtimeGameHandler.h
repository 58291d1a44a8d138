#pragma once

#include "dice/protocol/GameHandler.h"
#include "realtime/protocol/RealtimeRecords.h"

// The realtime match's requests, and an event for each of its replies and pushes. It keeps no match state.
class RealtimeGameHandler : public GameHandler {
 public:
  struct Commands : GameHandler::Commands {
    static constexpr auto FindMatch = "FindMatch";
    static constexpr auto CancelFindMatch = "CancelFindMatch";
    static constexpr auto Sync = "Sync";
    static constexpr auto Pick = "Pick";
    static constexpr auto Unpick = "Unpick";
    static constexpr auto SendTextMessage = "SendTextMessage";
    static constexpr auto GiveUp = "GiveUp";
    static constexpr auto GameFinished = "GameFinished";
    static constexpr auto RivalFirstRoll = "RivalFirstRoll";
    static constexpr auto RivalRoll = "RivalRoll";
    static constexpr auto RivalHotDiceRoll = "RivalHotDiceRoll";
    static constexpr auto RivalResetRound = "RivalResetRound";
    static constexpr auto RivalUnTumbik = "RivalUntumbik";
    static constexpr auto RivalExtraDice = "RivalExtraDice";
    static constexpr auto RivalBank = "RivalBank";
    static constexpr auto RivalPick = "RivalPick";
    static constexpr auto RivalUnpick = "RivalUnpick";
    static constexpr auto RivalSendTextMessage = "RivalSendTextMessage";
    static constexpr auto RivalGiveUp = "RivalGiveUp";
  };

  // The acting seat's dice after the move.
  using DiceEvent = Event<std::vector<Dice>>;
  // The bit field of the dice left on the tray, the next round's dice and the round just closed.
  using BankEvent = Event<int, std::vector<Dice>, std::optional<Round>>;

  QString Name() const override { return "RealtimeGame"; }
  void Initialize() override;

  virtual void FindMatch(int realtimeGameId) {
    SendNumber(Commands::FindMatch, "realtime_game_id", realtimeGameId);
  }
  void CancelFindMatch() { SendCommand(Commands::CancelFindMatch); }
  void Sync() { SendCommand(Commands::Sync); }
  void GiveUp() { SendCommand(Commands::GiveUp); }
  void IsGameFinished() { SendCommand(Commands::GameFinished); }
  void SendTextMessage(int id) { SendNumber(Commands::SendTextMessage, "text_message_id", id); }
  void Pick(int index) { SendNumber(Commands::Pick, "index", index); }
  void UnPick(int index) { SendNumber(Commands::Unpick, "index", index); }

  // These two come before a reply's own event, in this order; a rejected reply has none of its own.
  Event<int, Moment> TimerUpdateReceive;
  Event<> Rejected;

  Event<RealtimeGameFindMatchResult> FindMatchReceive;
  // Not raised when a match has been made meanwhile.
  Event<> CancelFindMatchReceive;
  Event<RealtimeSyncResult> SyncReceive;
  Event<RealtimeGameResult> GameFinishReceive;
  // After the result, and after the completed streak has been stored.
  Event<> OnWinStreakRewardGained;

  DiceEvent FirstRollReceive;
  DiceEvent RollReceive;
  DiceEvent HotDiceRollReceive;
  DiceEvent ResetRoundReceive;
  DiceEvent UntumbikReceive;
  BankEvent BankReceive;
  Event<> GiveUpReceive;

  DiceEvent RivalFirstRollReceive;
  DiceEvent RivalRollReceive;
  DiceEvent RivalHotDiceRollReceive;
  DiceEvent RivalResetRoundReceive;
  DiceEvent RivalUntumbikReceive;
  Event<Dice> RivalExtraDiceReceive;
  BankEvent RivalBankReceive;
  Event<int> RivalPickReceive;
  Event<int> RivalUnpickReceive;
  Event<int> RivalTextMessageReceive;
  Event<> RivalGiveUpReceive;

 private:
  static void RaiseDices(const DiceEvent& event, const SFSObject& response);
  static void RaiseBank(const BankEvent& event, const SFSObject& response);

  void PreprocessCommand(const SFSObject& response) override;
  void FirstRollReceived(const SFSObject& response) override { RaiseDices(FirstRollReceive, response); }
  void RollReceived(const SFSObject& response) override { RaiseDices(RollReceive, response); }
  void HotDiceRollReceived(const SFSObject& response) override { RaiseDices(HotDiceRollReceive, response); }
  void ResetRoundReceived(const SFSObject& response) override { RaiseDices(ResetRoundReceive, response); }
  void UntumbikReceived(const SFSObject& response) override { RaiseDices(UntumbikReceive, response); }
  void BankReceived(const SFSObject& response) override { RaiseBank(BankReceive, response); }
  void GameFinishedReceived(const SFSObject& response);
  void AddRivalReaders();
  void SendNumber(const QString& command, const QString& key, int value);
};
