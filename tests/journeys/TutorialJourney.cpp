/*
 * Plays the tutorial as a player would and follows it through the analytics log, where each begun
 * step leaves a "progression Start" line. The helpers take the current step from the last such
 * line, do what the step asks and see the next one begin. Both ways out, playing to the end and
 * skipping, must lead to the menu with the tutorial switched off and no request sent to the
 * NormalGame extension.
 */
#include "Journey.h"
#include "app/localdata/TutorialSwitch.h"
#include "normalgame/tutorial/TutorialScript.h"

namespace {

class TutorialJourney : public Journey {
 protected:
  void StartFirstRun() {
    LocalData::Map().PutNull("agreement");
    Launch();
    WaitForScene(SceneName::Game);
  }

  QStringList Begun() const { return analytics.filter("progression Start"); }
  // The name is what follows the last colon. At least one step must have begun, as last() needs a
  // list that is not empty.
  QString StepName() const { return Begun().last().section(':', -1); }

  // Does what the step asks for.
  void PlayStep() {
    // The count tells whether tapping the dice already moved the tutorial on. If it did, a further
    // tap would land on the next step.
    const auto begun = Begun().size();
    // A step ignores taps on its target at first, so this waits out its first second.
    Run(1.1);
    while (Shows("glowingDie")) {
      Run(0.2);
      Tap("glowingDie");
    }
    if (Begun().size() == begun) Tap(Shows("tapToContinue") ? "tapToContinue" : "tutorialTarget");
  }

  // Returns with the named step begun but not played. The assertion ends the loop when a step does
  // not advance, for instance on a wrong name after the last step.
  void PlayUpTo(const QString& step) {
    while (StepName() != step) {
      const QString before = StepName();
      PlayStep();
      ASSERT_NE(StepName(), before);
    }
  }

  void ExpectFinished() {
    WaitForScene(SceneName::Menu);
    EXPECT_FALSE(TutorialSwitch::Enabled());
    for (const auto& request : standIn.server.requests) EXPECT_NE(request.extension, "NormalGame");
  }
};

}  // namespace

TEST_F(TutorialJourney, AFirstStartIsPlayedThroughEveryStepToTheMenu) {
  StartFirstRun();
  const std::map<QString, QString> totals{{"RollAgain", "150"},
                                          {"Leaderboard", "550"},
                                          {"BankHotDice", "1850"},
                                          {"Risk", "1950"},
                                          {"Farewell", "1850"}};
  for (int step = 0; !LocalData::Map().ContainsKey("tutorial"); ++step) {
    // One pass plays exactly one step: none may be skipped over or begin early.
    ASSERT_EQ(Begun().size(), step + 1);
    Run(1.5);
    Shot(QString("tutorial-%1-%2").arg(step, 2, 10, QChar('0')).arg(StepName()));
    // On a first run the skip button appears from the ninth step on.
    EXPECT_EQ(Shows("skipTutorial"), step >= 8);
    if (totals.contains(StepName())) EXPECT_EQ(Text("totalScore"), totals.at(StepName()));
    if (StepName() == "CheckPoint") EXPECT_TRUE(Shows("reached"));
    PlayStep();
  }
  ExpectFinished();
  EXPECT_EQ(analytics.filter("progression Complete Tutorial").size(), Begun().size());
  EXPECT_FALSE(WasLogged("run out of replies"));

  Restart();
  WaitForScene(SceneName::Menu);
}

TEST_F(TutorialJourney, OnlyTheTapsThatAStepAsksForCount) {
  StartFirstRun();
  PlayUpTo("FirstRoll");
  Tap("tutorialTarget");
  EXPECT_EQ(StepName(), "FirstRoll") << "too soon";
  PlayUpTo("KeepSingles");
  Wait("glowingDie");
  Run(0.5);
  for (const char* other : {"die1", "exit", "extraDice", "cup"}) TapOver(other);
  // One die alone does not finish this step, so its name stays while the total already shows 100.
  Tap("glowingDie");
  EXPECT_EQ(StepName(), "KeepSingles");
  EXPECT_EQ(Text("totalScore"), "100");

  // A close within the step's first second must not be lost.
  PlayUpTo("Rules");
  // PlayUpTo returns as soon as the step begins, so this tap comes without the pause that PlayStep
  // makes.
  Tap("GameRulesDialog/close");
  Gone("GameRulesDialog");
  Run(2);
  EXPECT_EQ(StepName(), "SecondRound");
}

TEST_F(TutorialJourney, SkippingInTheMiddleOfARollStaysOffline) {
  StartFirstRun();
  PlayUpTo("HotDiceRoll");
  PlayStep();
  Tap("skipTutorial");
  // The skip is saved at once, before the menu has loaded.
  EXPECT_TRUE(LocalData::Map().ContainsKey("tutorial"));
  ExpectFinished();
}

TEST_F(TutorialJourney, AReplayCanBeSkippedAtOnceAndEndsWhenItsRepliesRunOut) {
  standIn.catalogue.SetSetting("Tutorial", "checkpointID", "99");
  StartAtMenu();
  TutorialScript::LoadTutorial();
  WaitForScene(SceneName::Game);
  EXPECT_EQ(Screen::Active("checkPoint").size(), 2);
  Tap("skipTutorial");
  ExpectFinished();

  TutorialScript::LoadTutorial();
  WaitForScene(SceneName::Game);
  // Uses up the scripted replies behind the tutorial's back. With none left it must end by itself.
  while (TutorialScript::Response()) {
  }
  ExpectFinished();
}
