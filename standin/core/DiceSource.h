#pragma once

#include <QRandomGenerator>
#include <QString>
#include <deque>
#include <vector>

namespace standin {

// Every chance that the server takes, from one seed.
class DiceSource {
 public:
  // The key has 16, 24 or 32 bytes, as the client's "dieKey" may.
  DiceSource(quint32 seed, const QString& key) : faces(seed), draws(~seed), key(key) {}

  // A face from 1 to 6: the next scripted one while any is left.
  int Roll();
  void Script(const std::vector<int>& values) {
    scripted.insert(scripted.end(), values.begin(), values.end());
  }
  void ClearScript() { scripted.clear(); }

  // For all other draws, both bounds included. These leave the order of the faces alone.
  int Between(int lowest, int highest) { return draws.bounded(lowest, highest + 1); }

  // A die's "nve".
  QString Encipher(int value) const;
  const QString& Key() const { return key; }

 private:
  QRandomGenerator faces;
  QRandomGenerator draws;
  QString key;
  std::deque<int> scripted;
};

}  // namespace standin
