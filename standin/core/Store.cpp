/*
 * Holds the accounts and the state that extensions share, kept in one JSON file, or only in memory
 * when no directory is given. A start either loads that file or makes a new secret and the bots.
 * Loaded, invented and newly signed-up players all enter through Add, which derives their password
 * from the secret, so the secret must be in place first.
 */
#include "standin/core/Store.h"

#include <QDir>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QUuid>
#include <algorithm>

#include "standin/core/Refusal.h"
#include "standin/core/Time.h"

namespace standin {
namespace {

constexpr int firstPlayerId = 1001;  // bots have the ids below
constexpr qint64 dayMs = 86'400'000;

// A past that fits the bot's level, the same in every run.
void InventHistory(Player& bot, const Catalogue& catalogue) {
  // Seeded with the id, so the draws repeat. Their order matters: one more draw in the middle
  // changes all that follow for that bot.
  QRandomGenerator random(bot.id);
  const int level = bot.Level();
  // Ranges from half the typical value to about one and a half times it: 10 gives 5 to 15, and 0
  // gives 0.
  const auto about = [&](int typical) { return typical / 2 + random.bounded(typical + 1); };
  bot.created = Now() - about(12 * level) * dayMs;
  bot.statistics.PutInt("total_hot_dices", about(14 * level))
      .PutInt("realtime_win_count", about(6 * level))
      .PutInt("dice_grid_completed_games_count", about(2 * level))
      .PutInt("dice_grid_max_saved_dices_count", 6 + about(level / 2))
      .PutInt("normal_games_without_tumbik_count", about(level))
      .PutInt("normal_game_max_hot_dice_count", 1 + about(level / 5));
  bot.winStreakRecord = 1 + about(level / 3);
  // The upper bound is exclusive, so the current streak can equal the record but not pass it.
  bot.winStreak = random.bounded(bot.winStreakRecord + 1);
  for (const SFSObject& set : catalogue.Rows("collection_sets")) {
    // A locked set is skipped before the coin is tossed and uses up no draw.
    if (set.GetInt("unlock_level_id") > level || random.bounded(2) == 0) continue;
    bot.SetBalance(set.GetInt("resource_id"), set.GetInt("max_count"));
    // When several sets of a collection come up, the last one is the one equipped.
    bot.equippedSets[set.GetInt("collection_id")] = set.GetInt("id");
  }
}

}  // namespace

Store::Store(const Catalogue& catalogue, const QString& directory)
    : catalogue(catalogue),
      path(directory.isEmpty() ? QString() : QDir(directory).filePath("standin-state.json")) {
  if (!path.isEmpty() && QFile::exists(path)) {
    Load();
  } else {
    secret = QUuid::createUuid().toRfc4122();
    CreateBots();
  }
}

void Store::Load() {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
  const auto state = SFSObject::NewFromJsonData(QString::fromUtf8(file.readAll()));
  // Read before the players, since Add needs it. With another secret every password would differ
  // from those that clients have stored.
  secret = QByteArray::fromHex(state.GetUtfString("secret").toLatin1());
  for (const SFSObject& saved : state.GetSFSArray("players").Objects())
    Add(Player::FromSaved(catalogue, saved));
  const SFSObject shared = state.GetSFSObject("extensions");
  for (const QString& extension : shared.GetKeys())
    extensionState[extension] = shared.GetSFSObject(extension);
}

QString Store::Directory() const { return path.isEmpty() ? QString() : QFileInfo(path).path(); }

void Store::Save() const {
  // Without a path nothing is written, and the count of writes stays as it is.
  if (path.isEmpty()) return;
  SFSArray saved;
  for (const Player& player : players) saved.AddSFSObject(player.ToSaved());
  SFSObject shared;
  for (const auto& [extension, state] : extensionState) shared.PutSFSObject(extension, state);
  const auto state = SFSObject()
                         .PutUtfString("secret", secret.toHex())
                         .PutSFSArray("players", saved)
                         .PutSFSObject("extensions", shared);

  QDir().mkpath(QFileInfo(path).path());
  // The bytes go to a temporary file that replaces the old one on commit, so a failed save leaves
  // the last good state.
  QSaveFile file(path);
  const bool written = file.open(QIODevice::WriteOnly) &&
                       file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                       file.write(state.ToJson().toUtf8()) >= 0 && file.commit();
  if (!written)
    throw std::runtime_error(QString("cannot write %1: %2").arg(path, file.errorString()).toStdString());
  ++writes;
}

void Store::CreateBots() {
  for (const SFSObject& row : catalogue.Rows("bots")) {
    Player bot(catalogue);
    bot.id = row.GetInt("id");
    bot.isBot = true;
    bot.username = QString("bot%1").arg(bot.id);
    bot.name = row.GetUtfString("name");
    bot.avatar = row.GetInt("avatar");
    // Must come before the history, which is scaled by the level.
    bot.SetLevel(row.GetInt("level"));
    InventHistory(bot, catalogue);
    Add(std::move(bot));
  }
}

Player& Store::CreatePlayer(const QString& deviceId) {
  const SFSObject start = catalogue.serverData.GetSFSObject("new_player");
  Player player(catalogue);
  // Counts on from the last player, which relies on players being kept in rising order of id.
  // After bots alone the first is 1001, then 1002.
  player.id = std::max(firstPlayerId, players.empty() ? 0 : players.back().id + 1);
  player.username = QString("player%1").arg(player.id);
  player.deviceId = deviceId;
  player.name = start.GetUtfString("name").arg(player.id);
  player.created = Now();
  // Sets xp outright, so it comes before the grant, whose rewards add to what is there.
  player.SetLevel(1);
  player.Grant(start.GetInt("earn_id"));
  return Add(std::move(player));
}

Player& Store::Add(Player player) {
  // The username must be final by now, since a different one gives a different password.
  player.password = SecretFor("password of " + player.username);
  return players.emplace_back(std::move(player));
}

// For ids that must exist: a miss becomes a Refusal, where FindPlayer gives null.
Player& Store::GetPlayer(int id) {
  Player* player = FindPlayer([id](const Player& candidate) { return candidate.id == id; });
  if (!player) throw Refusal(QString("no player has the id %1").arg(id));
  return *player;
}

Player* Store::FindPlayer(const std::function<bool(const Player&)>& matches) {
  const auto found = std::ranges::find_if(players, matches);
  return found == players.end() ? nullptr : &*found;
}

std::vector<Player*> Store::Bots() {
  std::vector<Player*> bots;
  for (Player& player : players)
    if (player.isBot) bots.push_back(&player);
  return bots;
}

QString Store::SecretFor(const QString& purpose) const {
  // A keyed hash, so the same secret and purpose give the same text after a restart. The first 16
  // of its 32 bytes become 32 hex digits.
  return QMessageAuthenticationCode::hash(purpose.toUtf8(), secret, QCryptographicHash::Sha256)
      .first(16)
      .toHex();
}

}  // namespace standin
