/*
 * Plays journeys inside a test while gtest failures are intercepted, then checks which messages
 * came out. FailuresOf builds a WatchedJourney, brings it to the menu, lets the given trouble
 * happen and runs on for one more second. The tests then compare the collected messages with what
 * that trouble must produce, or with an empty list for a calm journey.
 */
#include <gtest/gtest-spi.h>

#include "Journey.h"
#include "StageFixture.h"
#include "app/player/UserHandler.h"
#include "platform/ui/Button.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A journey played inside a test, so that what it reports can be looked at rather than failing this test.
class WatchedJourney : public Journey {
 public:
  using Journey::Run;
  using Journey::standIn;
  using Journey::StartAtMenu;

 private:
  void TestBody() override {}
};

std::vector<std::string> FailuresOf(const std::function<void(WatchedJourney&)>& trouble) {
  testing::TestPartResultArray failures;
  {
    const testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    // Declared after the reporter, so it is destroyed first and a failure raised by its destructor
    // is still intercepted. The block ends before the messages are read.
    WatchedJourney journey;
    journey.StartAtMenu();
    trouble(journey);
    journey.Run(1);
  }
  std::vector<std::string> messages;
  for (int i = 0; i < failures.size(); ++i) messages.emplace_back(failures.GetTestPartResult(i).message());
  return messages;
}

// Every journey leans on these: if trouble slipped through them, the journeys would prove nothing.
TEST(SafetyNetJourney, ACalmJourneyPasses) {
  EXPECT_THAT(FailuresOf([](WatchedJourney&) {}), IsEmpty());
}

TEST(SafetyNetJourney, AnErrorThatATapCaughtFailsTheJourney) {
  const auto failures = FailuresOf([](WatchedJourney& journey) {
    journey.Get<Button>("settings")->Clicked.SubscribeOnce(&journey, [] {
      throw Failure("the settings broke");
    });
    journey.Tap("settings");
  });
  // ElementsAre with one matcher also demands that the error is reported once and brings no second
  // failure along.
  EXPECT_THAT(failures, ElementsAre(HasSubstr("Caught error: the settings broke")));
}

TEST(SafetyNetJourney, AQmlWarningFailsTheJourney) {
  const auto failures = FailuresOf([](WatchedJourney& journey) {
    // The unknown name is no syntax error: the item compiles, and QML warns when it evaluates the
    // binding.
    Instantiate<QQuickItem>(CompileQml("Item { width: nowhere.width }"), &Stage::Current().Canvas());
    journey.Run(0.1);
  });
  EXPECT_THAT(failures, ElementsAre(HasSubstr("nowhere is not defined")));
}

TEST(SafetyNetJourney, AComplaintOfTheStandInFailsTheJourney) {
  const auto failures = FailuresOf([](WatchedJourney& journey) {
    Shared<UserHandler>().SendRequest.Raise(SFSObject().PutUtfString("Command", "Unheard"));
    journey.Wait("MessageDialog");
  });
  EXPECT_THAT(failures, ElementsAre(HasSubstr("User.Unheard")));
}

}  // namespace
