#include <QDir>
#include <algorithm>
#include <iostream>
#include <set>

#include "RandomPlay.h"
#include "platform/sfs/SFSValue.h"

namespace {

struct Spoiled {
  QString how;
  SFSValue value;
};

// Every way to spoil one thing in a value, at any depth. A list's first element stands for all.
std::vector<Spoiled> Spoil(const SFSValue& value) {
  std::vector<Spoiled> ways{{" of another type", value.As<QString>() ? SFSValue(7) : SFSValue(QString("x"))}};
  if (value.As<int>()) {
    ways.push_back({" negative", -1});
    ways.push_back({" too large", 1000});
  } else if (value.As<qint64>()) {
    ways.push_back({" negative", qint64{-1}});
    ways.push_back({" too large", qint64{1} << 50});
  } else if (value.As<QString>()) {
    ways.push_back({" unknown", QString("x")});
  } else if (const auto* list = value.As<SFSArray>(); list && list->Size() > 0) {
    for (const Spoiled& first : Spoil(list->Values().front())) {
      SFSArray changed;
      changed.Add(first.value);
      for (int i = 1; i < list->Size(); ++i) changed.Add(list->Values()[i]);
      ways.push_back({"[0]" + first.how, changed});
    }
  } else if (const auto* object = value.As<SFSObject>()) {
    for (const SFSEntry& entry : object->Entries()) {
      // Without it the message is no reply at all, but silence.
      if (entry.key == "Command") continue;
      SFSObject without = *object;
      without.RemoveElement(entry.key);
      ways.push_back({"." + entry.key + " missing", without});
      for (const Spoiled& inner : Spoil(entry.value))
        ways.push_back({"." + entry.key + inner.how, SFSObject(*object).Put(entry.key, inner.value)});
    }
  }
  return ways;
}

std::vector<Spoiled> SpoilMessage(const SFSObject& message) {
  std::vector<Spoiled> ways = Spoil(message);
  std::erase_if(ways, [](const Spoiled& way) { return !way.value.As<SFSObject>(); });
  for (const QString error : {"broken", "limit exceed"}) {
    SFSObject refusal;
    if (message.ContainsKey("Command")) refusal.PutUtfString("Command", message.GetUtfString("Command"));
    ways.push_back({" refused: " + error, refusal.PutUtfString("error", error)});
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
      if (everyWay ? startUp || OneIn(2) : OneIn(extension.endsWith("Game") || startUp ? 3 : 10))
        SpoilAnew(extension + " " + delivery.params.GetUtfString("Command"), delivery.params);
    });
  }

  ~BadRepliesJourney() override {
    std::cout << tried.size() << " of " << known.size() << " ways to spoil a message were tried\n";
    if (everyWay) {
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
  void SpoilAnew(const QString& name, SFSObject& message) {
    std::vector<Spoiled> ways = SpoilMessage(message);
    for (const Spoiled& way : ways) known.insert(name + way.how);
    std::erase_if(ways, [&](const Spoiled& way) { return tried.contains(name + way.how); });
    if (ways.empty()) return;
    // The outer keys first: they steer what the app does next.
    const auto depth = [](const Spoiled& way) { return way.how.count('.'); };
    const auto least = depth(std::ranges::min(ways, {}, depth));
    std::erase_if(ways, [&](const Spoiled& way) { return depth(way) > least + 1; });
    const Spoiled& way = ways[Below(static_cast<int>(ways.size()))];
    tried.insert(name + way.how);
    Note("spoil " + name + way.how);
    message = *way.value.As<SFSObject>();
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
