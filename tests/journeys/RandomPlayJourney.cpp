#include "RandomPlay.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Clock.h"

namespace {

class RandomPlayJourney : public RandomPlay {
 protected:
  RandomPlayJourney() {
    // A slow link keeps the order of its messages.
    InterceptAll([this](const QString&, Delivery& delivery) {
      // Messages wait for a common end rather than a delay of their own, so none overtakes
      // another: with a stall until 10, one sent at 8 waits 2 seconds and one at 9 waits 1.
      if (Clock::Monotonic() >= stalledUntil && OneIn(12))
        stalledUntil = Clock::Monotonic() + 0.505 + Below(4);
      delivery.delaySeconds = stalledUntil - Clock::Monotonic();
    });
  }

  void Play(int steps) {
    for (int i = 0; i < steps && !HasFailure() && standIn.complaints.isEmpty(); ++i) {
      PlayStep();
      // Trouble comes only while the game is moving on, and at most one kind after a step.
      if (IsMovingOn()) MakeTrouble();
    }
  }

 private:
  void MakeTrouble() {
    if (OneIn(40)) {
      constexpr std::array seconds{1, 10, 60, 3600};
      Note("pause");
      Application::SetPaused(true);
      Clock::Skip(std::chrono::seconds(seconds.at(Below(seconds.size()))));
      Application::SetPaused(false);
    } else if (OneIn(150)) {
      Note("cut the link");
      standIn.server.CutLink();
    } else if (OneIn(500)) {
      Note("kill");
      Kill();
      Launch();
    }
  }

  double stalledUntil = 0;
};

}  // namespace

TEST_F(RandomPlayJourney, AReturningPlayer) {
  LaunchAsReturningPlayer();
  Play(Steps(250));
}

TEST_F(RandomPlayJourney, AFirstStart) {
  player.SetBalance("tutorialChest", 1);
  Launch();
  Play(Steps(250) / 4);
}
