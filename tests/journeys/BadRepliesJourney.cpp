#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <iostream>
#include <set>

#include "RandomPlay.h"
#include "platform/sfs/SFSValue.h"

namespace {

// A way to spoil a message, made only when it is chosen: a login's payload has a thousand.
struct Spoiled {
  QString how;
  std::function<SFSValue()> make;
};

Spoiled Replace(const QString& how, SFSValue value) {
  return {how, [value = std::move(value)] { return value; }};
}

// Every way to spoil one thing in a value, at any depth. A list's first element stands for all. The ways
// refer to `value`, which must outlive them.
std::vector<Spoiled> Spoil(const SFSValue& value) {
  std::vector<Spoiled> ways{
      Replace(" of another type", value.As<QString>() ? SFSValue(7) : SFSValue(QString("x")))};
  if (value.As<int>()) {
    ways.push_back(Replace(" negative", -1));
    ways.push_back(Replace(" too large", 1000));
  } else if (value.As<qint64>()) {
    ways.push_back(Replace(" negative", qint64{-1}));
    ways.push_back(Replace(" too large", qint64{1} << 50));
  } else if (value.As<double>()) {
    ways.push_back(Replace(" not a number", std::nan("")));
    ways.push_back(Replace(" too large", 1e300));
  } else if (value.As<QString>()) {
    ways.push_back(Replace(" unknown", QString("x")));
  } else if (const auto* list = value.As<SFSArray>(); list && list->Size() > 0) {
    for (Spoiled& first : Spoil(list->Values().front())) {
      ways.push_back({"[0]" + first.how, [list, make = std::move(first.make)] {
                        SFSArray changed;
                        changed.Add(make());
                        for (int i = 1; i < list->Size(); ++i) changed.Add(list->Values()[i]);
                        return SFSValue(changed);
                      }});
    }
  } else if (const auto* object = value.As<SFSObject>()) {
    for (const SFSEntry& entry : object->Entries()) {
      // Without it the message is no reply at all, but silence.
      if (entry.key == "Command") continue;
      const QString key = entry.key;
      ways.push_back({"." + key + " missing", [object, key] {
                        SFSObject without = *object;
                        without.RemoveElement(key);
                        return SFSValue(without);
                      }});
      for (Spoiled& inner : Spoil(entry.value)) {
        ways.push_back({"." + key + inner.how, [object, key, make = std::move(inner.make)] {
                          return SFSValue(SFSObject(*object).Put(key, make()));
                        }});
      }
    }
  }
  return ways;
}

std::vector<Spoiled> SpoilMessage(const SFSObject& message, const SFSValue& whole) {
  std::vector<Spoiled> ways = Spoil(whole);
  // A message is an object.
  ways.erase(ways.begin());
  for (const QString error : {"broken", "limit exceed"}) {
    SFSObject refusal;
    if (message.ContainsKey("Command")) refusal.PutUtfString("Command", message.GetUtfString("Command"));
    ways.push_back(Replace(" refused: " + error, refusal.PutUtfString("error", error)));
  }
  return ways;
}

// Spoils the messages that random play brings about, each time in a way not tried before. A sample of them,
// or with DORNEL_EVERY_WAY=1 every message that has a way left, until each way of each has been tried.
class BadRepliesJourney : public RandomPlay {
 protected:
  BadRepliesJourney() {
    InterceptAll([this](const QString& extension, Delivery& delivery) {
      // The menu's messages mostly stay sound, or play would seldom get into a game. Even when every way is
      // wanted half of the others stay sound, but a reload brings the start-up's messages again at once.
      const bool startUp = extension == "InitialData" || extension == "Signup";
      const bool spoils =
          everyWay ? startUp || OneIn(2) : OneIn(extension.endsWith("Game") || startUp ? 3 : 10);
      SpoilAnew(extension + " " + delivery.params.GetUtfString("Command"), delivery.params, spoils);
    });
  }

  ~BadRepliesJourney() override {
    std::cout << tried.size() << " of " << known.size() << " ways to spoil a message were tried\n";
    if (everyWay) {
      static const QRegularExpression how(R"(\.| refused)");
      std::map<QString, std::pair<int, int>> messages;
      for (const QString& way : known) {
        auto& [triedWays, knownWays] = messages[way.left(way.indexOf(how))];
        triedWays += tried.contains(way) ? 1 : 0;
        ++knownWays;
      }
      for (const auto& [name, counts] : messages)
        std::cout << "  " << name.toStdString() << ": " << counts.first << " of " << counts.second << "\n";
      std::vector<QString> left;
      std::ranges::set_difference(known, tried, std::back_inserter(left));
      for (const QString& way : left) std::cout << "  untried: " << way.toStdString() << "\n";
    }
    // A client that was misled may well ask for the wrong thing.
    standIn.complaints.clear();
  }

 public:
  // A device signs up once, so its first message comes again only after a reinstall.
  void ReinstallWhileSignUpIsUntried() {
    if (!everyWay || !IsMovingOn() || !OneIn(50)) return;
    const auto untried = [&](const QString& way) {
      return way.startsWith("Signup ") && !tried.contains(way);
    };
    if (std::ranges::none_of(known, untried)) return;
    Note("reinstall");
    Kill();
    for (const QFileInfo& sealed : QDir(DataDir()).entryInfoList({"*.sealed"}, QDir::Files))
      QFile::remove(sealed.filePath());
    Launch();
  }

 private:
  // Learns every way to spoil the message, and if `spoils`, spoils it in one not tried before.
  void SpoilAnew(const QString& name, SFSObject& message, bool spoils) {
    const SFSValue whole(message);
    std::vector<Spoiled> ways = SpoilMessage(message, whole);
    for (const Spoiled& way : ways) known.insert(name + way.how);
    if (!spoils) return;
    std::erase_if(ways, [&](const Spoiled& way) { return tried.contains(name + way.how); });
    if (ways.empty()) return;
    // The outer keys first: they steer what the app does next.
    const auto depth = [](const Spoiled& way) { return way.how.count('.'); };
    const auto least = depth(std::ranges::min(ways, {}, depth));
    std::erase_if(ways, [&](const Spoiled& way) { return depth(way) > least + 1; });
    const Spoiled& way = ways[Below(static_cast<int>(ways.size()))];
    tried.insert(name + way.how);
    Note("spoil " + name + way.how);
    message = *way.make().As<SFSObject>();
  }

  const bool everyWay = qEnvironmentVariableIsSet("DORNEL_EVERY_WAY");
  std::set<QString> known;
  std::set<QString> tried;
};

}  // namespace

TEST_F(BadRepliesJourney, TheAppGoesOnOrOffersAReload) {
  const ExpectedError anyError;
  LaunchAsReturningPlayer();
  for (int step = Steps(150); step > 0; --step) {
    PlayStep();
    ReinstallWhileSignUpIsUntried();
  }
}
