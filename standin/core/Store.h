#pragma once

#include <deque>
#include <functional>

#include "standin/core/Player.h"

namespace standin {

// All that outlives a run: the players, what the extensions share between them, and one secret.
class Store {
 public:
  // With an empty directory nothing is read or written. A state file that cannot be read throws.
  Store(const Catalogue& catalogue, const QString& directory);

  void Save() const;
  // How often the state has been written in this run.
  int Writes() const { return writes; }
  // Where the state is kept; empty when nothing outlives the run.
  QString Directory() const;

  Player& CreatePlayer(const QString& deviceId);
  // Throws Refusal for an unknown id.
  Player& GetPlayer(int id);
  Player* FindPlayer(const std::function<bool(const Player&)>& matches);
  // The catalogue's made-up players, who fill leaderboards and play as rivals.
  std::vector<Player*> Bots();

  // 32 hex digits that are the same in every run and that nobody can guess: a password, a token, a key.
  QString SecretFor(const QString& purpose) const;

  std::deque<Player> players;  // references stay valid as it grows
  std::map<QString, SFSObject> extensionState;

 private:
  void Load();
  void CreateBots();
  Player& Add(Player player);

  const Catalogue& catalogue;
  QString path;
  QByteArray secret;
  mutable int writes = 0;
};

}  // namespace standin
