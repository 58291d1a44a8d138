#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <iostream>
#include <set>

#include "DiceTable.h"
#include "RandomPlay.h"
#include "RewardSteps.h"
#include "TournamentSteps.h"
#include "app/dialogs/DialogManager.h"
#include "platform/billing/TestStore.h"
#include "platform/runtime/Random.h"
#include "platform/sfs/SFSValue.h"
#include "platform/ui/Button.h"
#include "standin/extensions/DiceGridGameExtension.h"
#include "standin/extensions/TournamentExtension.h"
#include "standin/extensions/realtime/RealtimeGameExtension.h"
#include "standin/extensions/shop/OfferExtension.h"
#include "standin/extensions/shop/PiggyExtension.h"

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
  // For a long run, which may be cut short.
  void ReportProgress(int step) const {
    std::cout << "After " << step << " steps " << tried.size() << " of " << known.size() << " ways were tried"
              << std::endl;
  }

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

// Spoils the messages of scripted routes through the features, each way once, every trial from a fresh launch
// with all else sound, so that the deepest message of a game is reached as surely as the first. Each route is
// played sound first, to learn its messages. CI tries one way of each message; DORNEL_EVERY_WAY=1 tries them
// all, and DORNEL_SHARD=k/n only every n-th of them from the k-th, so that n processes share the work;
// DORNEL_ROUTES names the routes to play, as in "shop,chest".
class BadRepliesJourneyOnRoutes : public RandomPlay, public Throws {
 protected:
  struct Route {
    QString name;
    // From the open menu. A failure is the spoil's doing once the spoil is made.
    std::function<void()> play;
    // Before the launch, with the player as at the start.
    std::function<void()> prepare = [] {};
    // Messages count from the launch rather than from the open menu.
    bool countsStartUp = false;
    // As a new install, which signs up. Last, as it leaves another account behind.
    bool reinstalls = false;
  };

  struct RouteCut {};

  struct Trial {
    const Route* route;
    QString message;
    QString how;

    QString Name() const { return route->name + ": " + message + how; }
  };

  BadRepliesJourneyOnRoutes() {
    // They would stand over the menu in the routes' way.
    standIn.catalogue.SetRows("pending_gifts", {});
    standIn.catalogue.SetRows("offer_campaigns", {});
    LocalData::Map().PutInt("checkpoint_tutorial_show", 1).PutInt("multiplier_tutorial_show", 1);
    LocalData::Map().PutNull("dice_grid_tutorial_shown").PutNull("bomb_tutorial_shown");
    realtime.botWaitSeconds = 0.5;
    InterceptAll([this](const QString& extension, Delivery& delivery) {
      Deliver(extension + " " + delivery.params.GetUtfString("Command"), delivery.params);
    });
    // Once the reload is offered the route has nothing left to find, and its next wait would be in vain.
    needsRealTime = [this, settle = needsRealTime] {
      if (target && spoiled && !ReloadOffered().isEmpty()) throw RouteCut{};
      return settle();
    };
  }

  ~BadRepliesJourneyOnRoutes() override {
    // A client that was misled may well ask for the wrong thing.
    standIn.complaints.clear();
  }

  // Every way of every message that the routes bring about, each under the first route that meets it.
  std::vector<Trial> Plan() {
    LaunchAsReturningPlayer();
    WaitForScene(SceneName::Menu);
    std::vector<Trial> trials;
    std::set<QString> planned;
    const QStringList only = qEnvironmentVariable("DORNEL_ROUTES").split(',', Qt::SkipEmptyParts);
    for (const Route& route : routes) {
      if (!only.isEmpty() && !only.contains(route.name)) continue;
      recorded.clear();
      PlayRoute(route, "recording " + route.name);
      for (const auto& [message, how] : recorded) {
        if (planned.insert(message + how).second) trials.push_back({&route, message, how});
      }
    }
    if (!everyWay) {
      // One way of each message, a different one with each seed, in the routes' order.
      std::map<QString, std::vector<size_t>> byMessage;
      for (size_t i = 0; i < trials.size(); ++i) byMessage[trials[i].message].push_back(i);
      std::set<size_t> chosen;
      for (const auto& [message, ways] : byMessage) chosen.insert(ways[Below(static_cast<int>(ways.size()))]);
      std::vector<Trial> sample;
      for (const size_t i : chosen) sample.push_back(trials[i]);
      trials = std::move(sample);
    }
    const QStringList shard = qEnvironmentVariable("DORNEL_SHARD", "0/1").split('/');
    const auto first = shard.value(0).toUInt();
    const auto every = std::max(1U, shard.value(1).toUInt());
    std::vector<Trial> own;
    for (size_t i = first; i < trials.size(); i += every) own.push_back(trials[i]);
    return own;
  }

  // Plays the route with the message spoiled that way, and sees that the app goes on or offers its reload.
  void Try(const Trial& trial) {
    target = &trial;
    spoiled = false;
    QString failure;
    try {
      PlayRoute(*trial.route, "trial " + trial.Name());
    } catch (const Failure& failed) {
      failure = failed.what();
    } catch (const RouteCut&) {
    }
    target = nullptr;
    if (!spoiled) {
      // The route went another way this time.
      missed.push_back(trial.Name() + (failure.isEmpty() ? "" : ", failing: " + failure.left(200)));
      return;
    }
    ++triedOf[trial.message];
    WaitUntil(
        "the app goes on or offers its reload after " + trial.Name(), [] { return AnyLiveControl(); }, 120);
    if (const QString reload = ReloadOffered(); !reload.isEmpty()) {
      Note("reload");
      Answer(reload);
      WaitForScene(SceneName::Menu);
      ++reloads;
    }
  }

  void Report() const {
    int tried = 0;
    for (const auto& [message, ways] : triedOf) tried += ways;
    std::cout << tried << " ways of " << triedOf.size() << " messages tried along the routes, " << reloads
              << " of them ending in a reload; " << missed.size() << " missed\n";
    for (const auto& [message, ways] : triedOf)
      std::cout << "  " << message.toStdString() << ": " << ways << "\n";
    for (const QString& trial : missed) std::cout << "  missed " << trial.toStdString() << "\n";
  }

  const bool everyWay = qEnvironmentVariableIsSet("DORNEL_EVERY_WAY");
  std::vector<QString> missed;

 private:
  void PlayRoute(const Route& route, const QString& what) {
    Note(what);
    // A purchase left unfinished would be offered again at the launch.
    for (const TestStore::Receipt& held : Shared<TestStore>().Held()) Shared<TestStore>().Consume(held.token);
    // A reload starts the app afresh as surely as a new process, and in a fraction of the time.
    if (route.reinstalls) Kill();
    // All players as at the start, with what the extensions share, such as the conversations.
    std::ranges::copy(startingPlayers, standIn.store.players.begin());
    standIn.store.extensionState = startingState;
    // The same chances each time, for the rival's moves and the looks.
    standIn.dice = standin::DiceSource(1, standIn.dice.Key());
    Random::Seed(1);
    if (route.reinstalls) {
      for (const QFileInfo& sealed : QDir(DataDir()).entryInfoList({"*.sealed"}, QDir::Files))
        QFile::remove(sealed.filePath());
    }
    route.prepare();
    seen.clear();
    listening = route.countsStartUp;
    if (route.reinstalls) {
      LaunchAsReturningPlayer();
    } else {
      Shared<SceneLoader>().ReloadGame();
    }
    WaitForScene(SceneName::Menu);
    listening = true;
    route.play();
    Run(2);
  }

  // Learns the ways of the first such message of a route, or spoils it in the trial's way.
  void Deliver(const QString& name, SFSObject& message) {
    if (!listening || !seen.insert(name).second) return;
    const SFSValue whole(message);
    const std::vector<Spoiled> ways = SpoilMessage(message, whole);
    if (!target) {
      for (const Spoiled& way : ways) recorded.emplace_back(name, way.how);
      return;
    }
    if (name != target->message) return;
    const auto way = std::ranges::find(ways, target->how, &Spoiled::how);
    if (way == ways.end()) return;
    Note("spoil " + name + way->how);
    message = *way->make().As<SFSObject>();
    spoiled = true;
  }

  static QString ReloadOffered() {
    // Asked every frame, so the dialogs' own list rather than the screen.
    if (QQuickItem* message = DialogManager::Instance().GetOpenedDialog("MessageDialog")) {
      for (QQuickItem* item : Subtree(message)) {
        const QString caption = Screen::TextOf(item);
        if (qobject_cast<Button*>(item) && (caption == "تلاش دوباره" || caption == "شروع دوباره"))
          return caption;
      }
    }
    return {};
  }

  bool CanRoll() const {
    const auto* cup = qobject_cast<Button*>(Screen::Active("cup").value(0));
    return cup && cup->interactable && !Screen::Cover(cup);
  }

  // Keeps all that scores in each throw and banks it, until the end page shows. On the grid each round
  // fills the first open box.
  void PlayToTheEnd(const QString& endPage, std::optional<int> gridTournament = {}, int rollsInARound = 1) {
    for (int round = 0;; ++round) {
      if (round > 20) throw Failure("the game never ends");
      WaitUntil(
          "the player may roll", [&] { return CanRoll() || Shows(endPage); }, 120);
      if (Shows(endPage)) return;
      for (int roll = 0; roll < rollsInARound; ++roll) {
        table.Roll();
        table.KeepBest();
      }
      if (gridTournament) {
        const auto run = standIn.Get<standin::DiceGridGameExtension>().Load(player, *gridTournament);
        int box = 0;
        while (!run.grid.IsOpen(box)) ++box;
        Tap(QString("box%1/choose").arg(box));
      }
      Tap("bank");
      Run(1);
    }
  }

  void Pay() {
    Tap("testStore/pay");
    CollectRewards();
  }

  void CollectRewards() {
    for (Wait("RewardDialog"); Shows("RewardDialog"); Run(2)) Tap("RewardDialog/collect");
  }

  standin::RealtimeGameExtension& realtime = standIn.Get<standin::RealtimeGameExtension>();
  DiceTable table{*this};
  const std::vector<standin::Player> startingPlayers{standIn.store.players.begin(),
                                                     standIn.store.players.end()};
  const std::map<QString, SFSObject> startingState = standIn.store.extensionState;

 protected:
  const std::vector<Route> routes{
      {.name = "launch", .play = [] {}, .countsStartUp = true},
      {.name = "normal game",
       .play =
           [this] {
             // A one, and then two more ones from the five dice left.
             for (int round = 0; round < 10; ++round) table.Script({loneOne, threeOnes});
             EnterTournament(*this, 1);
             WaitForScene(SceneName::Game);
             PlayToTheEnd("TournamentEndPage", {}, 2);
             Tap("TournamentEndPage/backToMenu");
             WaitForScene(SceneName::Menu);
             CollectMenuRewards(*this);
           }},
      {.name = "power-ups",
       .play =
           [this] {
             table.Script({tumbik, loneOne, loneOne, loneOne, loneOne});
             EnterTournament(*this, 1);
             WaitForScene(SceneName::Game);
             table.Roll();
             Tap("untumbik");
             table.Roll();
             table.KeepBest();
             Tap("bank");
             WaitUntil("the next round", [this] { return CanRoll(); });
             table.Roll();
             table.KeepBest();
             Tap("resetRound");
             table.Roll();
             table.KeepBest();
             Tap("bank");
             WaitUntil("the next round", [this] { return CanRoll(); });
             table.Roll();
             Tap("extraDice");
             table.TapDice({3});
             table.KeepBest();
             Tap("bank");
             Wait("TournamentEndPage");
           },
       .prepare =
           [this] {
             for (const char* powerUp : {"untumbik", "resetRound", "extraDice"})
               player.SetBalance(powerUp, 3);
           }},
      {.name = "quick text",
       .play =
           [this] {
             Tap("freePlay");
             Gone("RealtimeStartPage", 120);
             WaitUntil(
                 "the player may roll", [this] { return CanRoll(); }, 120);
             Tap("chatButton");
             Tap("quickText#1");
             Gone("RealtimeTextMessagesDialog");
             Run(5);
           }},
      {.name = "realtime match",
       .play =
           [this] {
             Tap("freePlay");
             Wait("RealtimeStartPage");
             Gone("RealtimeStartPage", 120);
             PlayToTheEnd("RealtimeEndPage");
             Tap("backToMenu");
             WaitForScene(SceneName::Menu);
           }},
      {.name = "dice grid",
       .play =
           [this] {
             constexpr int gridTournament = 5;
             table.Script(std::vector<standin::Faces>(20, straight));
             EnterTournament(*this, gridTournament);
             WaitForScene(SceneName::DiceGrid);
             PlayToTheEnd("TournamentEndPage", gridTournament);
             Tap("TournamentEndPage/backToMenu");
             WaitForScene(SceneName::Menu);
           }},
      {.name = "shop",
       .play =
           [this] {
             Tap("shopTab");
             Tap("gem_pack_1/buy");
             Pay();
             Tap("freeGift/collect");
             CollectRewards();
           }},
      {.name = "chest",
       .play = [this] { CollectMenuRewards(*this); },
       .prepare = [this] { player.SetBalance("tutorialChest", 1); }},
      {.name = "chat switch",
       .play =
           [this] {
             for (int time = 0; time < 2; ++time) {
               Tap("settings");
               Tap("chatSwitch");
               Tap("SettingDialog/close");
               Gone("SettingDialog");
             }
           }},
      {.name = "offer",
       .play =
           [this] {
             // It shows itself only once, and then waits behind its button.
             WaitUntil("the offer is there",
                       [this] { return Shows("OfferDialog/buy") || Shows("offerButton"); });
             Run(1);
             if (!Shows("OfferDialog/buy")) Tap("offerButton");
             Tap("OfferDialog/buy");
             Pay();
           },
       .prepare = [this] { standIn.Get<standin::OfferExtension>().Give(player, "offer_id", 1); }},
      {.name = "piggy",
       .play =
           [this] {
             Tap("piggy");
             // The tutorial comes on the first visit, in the piggy's place.
             WaitUntil("the piggy or its tutorial",
                       [this] { return Shows("PiggyDialogController/buy") || Shows("PiggyTutorial/close"); });
             Run(1.5);
             if (Shows("PiggyTutorial/close")) Tap("PiggyTutorial/close");
             Tap("PiggyDialogController/buy");
             Tap("testStore/pay");
             Tap("claim");
           },
       .prepare = [this] { standIn.Get<standin::PiggyExtension>().SetDiceCount(player, 200); }},
      {.name = "chat",
       .play =
           [this] {
             OpenTournament(*this, 1);
             Tap("LeaderboardDialog/row#0/openProfile");
             Tap("ProfileDialogController/chat");
             Tap("messageInput");
             Type("سلام");
             Tap("send");
             Wait("contactBubble");
             for (const char* dialog :
                  {"RealtimeChatDialog", "ProfileDialogController", "LeaderboardDialog"}) {
               Tap(QString(dialog) + "/close");
               Gone(dialog);
             }
             Tap("socialTab");
             Tap("conversation");
             Wait("contactBubble");
           },
       // Or the leaderboard would have no rows to open.
       .prepare = [this] { standIn.Get<standin::TournamentExtension>().SetScore(player, 1, 4000); }},
      {.name = "profile",
       .play =
           [this] {
             Tap("ownProfile");
             Tap("ProfileDialogController/editProfile");
             Tap("nameInput");
             Type("تاس\u200cباز");
             Tap("save");
             Gone("save");
             Tap("ProfileDialogController/close");
             Gone("ProfileDialogController");
             Tap("settings");
             Tap("socialGift");
             Tap("telegram/join");
             Tap("RewardDialog/collect");
           }},
      {.name = "sign-up", .play = [] {}, .countsStartUp = true, .reinstalls = true},
  };

 private:
  const Trial* target = nullptr;
  bool listening = false;
  bool spoiled = false;
  std::set<QString> seen;
  std::vector<std::pair<QString, QString>> recorded;
  std::map<QString, int> triedOf;
  int reloads = 0;
};

}  // namespace

TEST_F(BadRepliesJourney, TheAppGoesOnOrOffersAReload) {
  const ExpectedError anyError;
  LaunchAsReturningPlayer();
  for (int step = 1; step <= Steps(150); ++step) {
    PlayStep();
    ReinstallWhileSignUpIsUntried();
    if (step % 1000 == 0) ReportProgress(step);
  }
}

TEST_F(BadRepliesJourneyOnRoutes, EachWayOfEachMessageLeavesTheAppGoingOnOrOfferingAReload) {
  const ExpectedError anyError;
  const std::vector<Trial> trials = Plan();
  std::cout << trials.size() << " ways to try" << std::endl;
  for (size_t i = 0; i < trials.size(); ++i) {
    Try(trials[i]);
    // For a long run, which may be cut short.
    if ((i + 1) % 50 == 0) std::cout << i + 1 << " tried" << std::endl;
  }
  Report();
  // A route that often goes another way when spoiled nowhere else has lost its determinism.
  EXPECT_LE(missed.size(), trials.size() / 20);
}
