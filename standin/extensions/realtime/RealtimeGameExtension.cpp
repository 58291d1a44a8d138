/*
 * Pairs players who ask for the same game, or brings a bot after a wait, and runs their match.
 * Begin stores one table under both player ids and starts KeepTime, which calls CatchUp frame by
 * frame to play due bot moves and to expire turns. A person's moves arrive through OnMove. Both
 * kinds go through Play, which sets the clock, tells the rival and settles a match that is over.
 * Settle pays out and leaves a result in the seat for GameFinished to send.
 */
#include "standin/extensions/realtime/RealtimeGameExtension.h"

#include "platform/runtime/Wait.h"
#include "standin/StandIn.h"
#include "standin/extensions/TournamentExtension.h"
#include "standin/extensions/realtime/Bot.h"
#include "standin/extensions/realtime/WinStreakExtension.h"

namespace standin {
namespace {

// In milliseconds. Each outlasts what the client shows meanwhile: the two cards, a move, a hot dice.
constexpr qint64 firstTurnDelay = 4000;
constexpr qint64 botMovePause = 2000;
constexpr qint64 botHotDicePause = 4000;

constexpr int botPurse = 100;
constexpr int pointsForWin = 3;
constexpr int pointsForDraw = 1;

}  // namespace

RealtimeGameExtension::RealtimeGameExtension(StandIn& standIn) : DiceExtension(standIn, "RealtimeGame") {
  On("FindMatch", &RealtimeGameExtension::FindMatch);
  On("CancelFindMatch", &RealtimeGameExtension::CancelFindMatch);
  On("Sync", &RealtimeGameExtension::Sync);
  On("Bank", &RealtimeGameExtension::OnMove);
  On("SendTextMessage", &RealtimeGameExtension::SendTextMessage);
  On("GiveUp", [this](Request& request) { Withdraw(request.player, Seat::Departure::GaveUp); });
  On("GameFinished", &RealtimeGameExtension::GameFinished);
}

void RealtimeGameExtension::PlayerLeft(Player& player) {
  EndSearch(player);
  Withdraw(player, Seat::Departure::Disconnected);
}

Match& RealtimeGameExtension::MatchOf(const Player& player) const { return TableOf(player); }

void RealtimeGameExtension::Withdraw(Player& player, Seat::Departure departure) {
  // A match that is over must not be settled again, so a player who leaves after the end changes
  // nothing.
  if (!IsPlaying(player)) return;
  Match& match = MatchOf(player);
  Seat& seat = match.SeatOf(player);
  // The departure alone makes IsOver true. It is set before settling, and the rival hears of it
  // last, when the results are in place.
  seat.departure = departure;
  SettleIfOver(match);
  Push(match.RivalOf(seat).player, "RivalGiveUp", match.TurnFields());
}

void RealtimeGameExtension::FindMatch(Request& request) {
  Player& player = request.player;
  const int gameId = request.params.GetInt("realtime_game_id");
  const SFSObject entry = catalogue.Row("realtime_game_array", gameId);
  RefuseUnless(!IsPlaying(player), "a match is running");
  // The entry is paid when the match is made; a copy shows now whether it can be.
  Player trial = player;
  standIn.Get<TournamentExtension>().ChargeEntry(trial, entry, false);

  // Dropping the player's own earlier search first keeps them from being paired with themselves.
  // It comes after the checks, so a refused request leaves that search waiting.
  EndSearch(player);
  const auto waiting = std::ranges::find(searches, gameId, &Search::gameId);
  if (waiting == searches.end()) return searches.push_back({&player, gameId, BringBot(player, entry)});
  Begin(entry, {waiting->player, &player});
}

void RealtimeGameExtension::CancelFindMatch(Request& request) {
  EndSearch(request.player);
  // A match may have been made before the cancel arrived; the reply then says so, and the match
  // goes on.
  if (IsPlaying(request.player)) request.reply.PutNull("hasGame");
}

void RealtimeGameExtension::Sync(Request& request) {
  Table& table = TableOf(request.player);
  const Seat& seat = table.SeatOf(request.player);
  request.reply = table.TurnFields()
                      .PutSFSArray("player_rounds", seat.Rounds())
                      .PutSFSArray("rival_rounds", table.RivalOf(seat).Rounds());
}

void RealtimeGameExtension::OnMove(Request& request) {
  Table& table = TableOf(request.player);
  // A move can arrive just after its turn has run out. It is answered with whose turn it is now,
  // so that the client can fall back in step, and the round is left untouched.
  if (table.IsOver() || &table.OnTurn().player != &request.player) {
    request.reply = table.TurnFields().PutNull("rejected");
  } else {
    Play(table, request, Now());
  }
}

void RealtimeGameExtension::SendTextMessage(Request& request) {
  Match& match = MatchOf(request.player);
  Player& rival = match.RivalOf(match.SeatOf(request.player)).player;
  const int textId = request.params.GetInt("text_message_id");
  request.wantsReply = false;
  if (rival.isBot) {
    // The bot answers with text 1 or 2: text 4 gets 1, text 5 gets 2.
    AnswerText(request.player, textId % 2 + 1);
  } else {
    Push(rival, "RivalSendTextMessage", SFSObject().PutInt("text_message_id", textId));
  }
}

void RealtimeGameExtension::GameFinished(Request& request) {
  std::optional<SFSObject>& result = MatchOf(request.player).SeatOf(request.player).result;
  // Until the match is settled there is nothing to report. Afterwards the result can be asked for
  // again, but the streak fields go out with the first reply only.
  if (!result) return;
  request.reply = *result;
  result->RemoveElement("user_win_streak");
  result->RemoveElement("win_streak_completed");
}

void RealtimeGameExtension::EndSearch(const Player& player) {
  const auto search = std::ranges::find(searches, &player, &Search::player);
  if (search == searches.end()) return;
  // Without the cancel, the bot would still arrive and begin a match for a player who has stopped
  // searching.
  search->botArrival.Cancel();
  searches.erase(search);
}

// The entry is taken by value because the coroutine resumes after FindMatch has returned and its
// local row is gone.
Task RealtimeGameExtension::BringBot(Player& player, SFSObject entry) {
  co_await WaitUnscaled(botWaitSeconds);
  const std::vector<Player*> bots = store.Bots();
  Player* bot = bots.at(dice.Between(0, static_cast<int>(bots.size()) - 1));
  // The balance is set, not added to, so nothing carries over from the bot's earlier matches.
  bot->SetBalance("gem", botPurse);
  Begin(entry, {&player, bot});
}

Task RealtimeGameExtension::AnswerText(Player& player, int textId) {
  co_await WaitUnscaled(1.5);
  Push(player, "RivalSendTextMessage", SFSObject().PutInt("text_message_id", textId));
}

void RealtimeGameExtension::Begin(const SFSObject& entry, const std::array<Player*, 2>& players) {
  auto& tournaments = standIn.Get<TournamentExtension>();
  const SFSObject definition = catalogue.Row("game_array", entry.GetInt("game_id"));
  const qint64 turnDelay = catalogue.Setting("Realtime", "changeTurnDelay").toLongLong() * 1000;
  // The table is shared by both players' map entries and by KeepTime, so it lives on while one of
  // them still holds it, even after a player has begun another match.
  const auto table = std::make_shared<Table>(entry, turnDelay, Now() + firstTurnDelay);

  SFSObject found;
  for (size_t i = 0; i < players.size(); ++i) {
    Player& player = *players[i];
    DiceSource source(dice.Between(0, 1 << 30), dice.Key());
    // The exchange empties the script as it is read, so it serves one match and the next one rolls
    // freely.
    for (const Faces& faces : std::exchange(scripts[i], {})) source.Script(faces);
    // The seat is built in place because it cannot be copied and its round is tied to the seat's
    // own dice source. Adding to the end of a deque leaves references to earlier seats valid.
    const Seat& seat = table->seats.emplace_back(player, definition, std::move(source));

    const QString key = QString("player%1").arg(i + 1);
    found.PutSFSObject(key, SFSObject()
                                .PutSFSObject("profile", player.ProfileRecord())
                                .PutSFSArray("dices", seat.round.DiceRecords()));
    if (const auto tournamentId = entry.FindInt("tournament_id"))
      found.PutInt(key + "_leaderboard_score", tournaments.Score(player, *tournamentId).value_or(0));
    // For two people this ends the search of the one who was waiting, along with the bot on its
    // way to them.
    EndSearch(player);
    if (!player.isBot) tournaments.ChargeEntry(player, entry, false);
    tables[player.id] = table;
  }
  // Sent after the loop, because the message describes both seats and both players must have their
  // table by then.
  for (Player* player : players) Push(*player, "FindMatch", found);
  KeepTime(table);
}

Task RealtimeGameExtension::KeepTime(std::shared_ptr<Table> table) {
  while (!table->IsOver()) {
    co_await NextFrame();
    CatchUp(*table);
  }
}

void RealtimeGameExtension::CatchUp(Table& table) {
  while (!table.IsOver()) {
    Seat& seat = table.OnTurn();
    // Due moves are played as of their own time, however late the frame. With a turn start of
    // 10,000 and a pause of 2,000, a frame at 15,000 plays a roll as of 12,000, then the next move
    // as of 14,000, and leaves the one after for later. A move that would fall after the deadline
    // is not played, and the turn expires instead.
    const qint64 botMoveTime = table.turnStart + table.botPause;
    if (seat.player.isBot && botAwake && botMoveTime <= std::min(Now(), table.Deadline())) {
      Request move = BotMove(seat, table.RivalOf(seat));
      Play(table, move, botMoveTime);
    } else if (table.Deadline() <= Now()) {
      table.Expire();
      table.botPause = botMovePause;
      SettleIfOver(table);
    } else {
      return;
    }
  }
}

void RealtimeGameExtension::Play(Table& table, Request& request, qint64 now) {
  // Taken before the move, because banking hands the turn over and OnTurn would then give the
  // rival.
  Seat& seat = table.OnTurn();
  const QString& command = request.command;
  command == "Bank" ? Bank(table, request, now) : PlayMove(request, seat.round);

  // The three rolls restart the clock; the other moves within a turn use up the time that is left.
  if (command.endsWith("Roll")) table.turnStart = now;
  const qint64 pause = command == "HotDiceRoll" ? botHotDicePause : botMovePause;
  // The pause counts from the turn's start, not from the move. A move made 2,000 ms into the turn
  // that leaves the clock alone gives 2,000 + 2,000 = 4,000. After a bank it is 0, since
  // CloseRound has already put the next start later by the turn delay.
  table.botPause = command == "Bank" ? 0 : now - table.turnStart + pause;

  request.reply.PutAll(table.TurnFields());
  // The rival is not told of the transaction, and the mover's reply keeps its "round" field if it
  // has one.
  if (command == "ExtraDiceTransaction") return;
  request.reply.RemoveElement("round");
  if (command != "ExtraDice") request.reply.PutSFSArray("dices", seat.round.DiceRecords());
  Push(table.RivalOf(seat).player, "Rival" + command, request.reply);
  SettleIfOver(table);
}

void RealtimeGameExtension::Bank(Table& table, Request& request, qint64 now) {
  Seat& seat = table.OnTurn();
  const DiceRound::Outcome outcome = PlayBank(request, seat.round);
  const int claimed = request.params.GetInt("score");
  // Both claims are checked before CloseRound, so a refused one does not hand the turn over. The
  // total has to be checked here too, since Score takes in this round once it is closed: with 700
  // from earlier rounds and 300 claimed, it must be 1000. What is recorded is the computed score,
  // not the claimed one.
  RefuseUnless(outcome.Agrees(claimed),
               QString("the round scores %1, not %2").arg(outcome.points).arg(claimed));
  RefuseUnless(request.params.GetInt("total_score") == seat.Score() + claimed,
               QString("the earlier rounds score %1").arg(seat.Score()));
  request.reply.PutInt("dice_indices", request.params.GetInt("dice_indices"))
      .PutSFSObject("previous_round", table.CloseRound(outcome.points, now));
}

void RealtimeGameExtension::SettleIfOver(Match& match) {
  // Settling pays rewards, so it must happen once for a match. The callers see to that by acting
  // only on a match that was not yet over.
  if (!match.IsOver()) return;
  for (Seat& seat : match.seats)
    if (!seat.player.isBot) seat.result = Settle(match, seat);
}

SFSObject RealtimeGameExtension::Settle(Match& match, Seat& seat) {
  Player& player = seat.player;
  const Seat& rival = match.RivalOf(seat);
  const QString state = match.StateOf(seat);
  const bool won = state == "win";
  const bool drew = state == "draw";
  // A player who forfeits has a state of their own, so they get no piggy reward and their game
  // does not go through FinishGame.
  const bool stayed = won || drew || state == "lose";

  // The state picks the reward field, such as "win_earn_id"; a definition without that field
  // grants nothing.
  if (const auto earned = seat.round.definition.FindInt(state + "_earn_id")) player.Grant(*earned);
  if (won) player.CountStatistic("realtime_win_count");
  // A draw neither lengthens nor breaks the streak; a forfeit breaks it as a loss does.
  if (!drew) player.winStreak = won ? player.winStreak + 1 : 0;
  player.winStreakRecord = std::max(player.winStreakRecord, player.winStreak);

  SFSObject result = SFSObject()
                         .PutInt("player_score", seat.Score())
                         .PutInt("rival_score", rival.Score())
                         .PutUtfString("player_state", state)
                         .PutUtfString("rival_state", match.StateOf(rival))
                         .PutInt("piggy_reward", stayed ? FinishGame(player, seat.Score()) : 0);
  if (const auto tournamentId = match.entry.FindInt("tournament_id")) {
    // A win adds 3, a draw 1 and anything else 0. Returning here keeps tournament matches out of
    // the free match's win streak.
    standIn.Get<TournamentExtension>().AddScore(player, *tournamentId,
                                                won * pointsForWin + drew * pointsForDraw);
    return result;
  }
  auto& streaks = standIn.Get<WinStreakExtension>();
  return result.PutAll(won    ? streaks.CountWin(player)
                       : drew ? streaks.Fields(player)
                              : streaks.CountLoss(player));
}

// A finished match stays here until the player's next one replaces it, which lets Sync and
// GameFinished still answer after the end.
RealtimeGameExtension::Table& RealtimeGameExtension::TableOf(const Player& player) const {
  const auto found = tables.find(player.id);
  RefuseUnless(found != tables.end(), "the player has no match");
  return *found->second;
}

bool RealtimeGameExtension::IsPlaying(const Player& player) const {
  return tables.contains(player.id) && !TableOf(player).IsOver();
}

}  // namespace standin
