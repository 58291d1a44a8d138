#include "Journey.h"

#include "app/localdata/TutorialSwitch.h"
#include "app/webplatform/banner/QuvestoTutorial.h"
#include "platform/analytics/Analytics.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/device/Device.h"
#include "platform/ui/Button.h"
#include "progression/collections/CollectionPage.h"

namespace {

// Journeys play at the phone's size unless DORNEL_WINDOW names another, as in 540x1200.
GameSession::Options JourneyOptions() {
  const QString size = qEnvironmentVariable("DORNEL_WINDOW");
  return {.windowSize = size.isEmpty() ? GameSession::defaultWindowSize : GameSession::ReadWindowSize(size)};
}

}  // namespace

Journey::Journey() : GameSession(JourneyOptions()) {
  // The tutorial's prize and the gifts would open over every first menu.
  player.SetBalance("tutorialChest", 0);
  standIn.catalogue.SetRows("pending_gifts", {});
  // And an offer over the menu after a game.
  standIn.catalogue.SetRows("offer_campaigns", {});
  Audio::Played.Subscribe(this, [this](const QString& clip) { sounds.append(clip); });
  Analytics::Sent.Subscribe(this, [this](const QString& event) { analytics.append(event); });
  Device::UrlOpened.Subscribe(this, [this](const QString& url) { openedUrls.append(url); });
}

Journey::~Journey() {
  // The app outlives this fixture's lists, and may still report as it ends.
  DropAll();
  EXPECT_THAT(standIn.complaints, testing::IsEmpty());
}

void Journey::StartAtMenu() {
  LaunchAsReturningPlayer();
  WaitForScene(SceneName::Menu);
}

void Journey::LaunchAsReturningPlayer() {
  LocalData::Map().PutNull("agreement").PutNull(TutorialSwitch::KEY).PutNull(QuvestoTutorial::seenKey);
  LocalData::Map().PutNull(CollectionPage::tutorialKey);
  Launch();
}

void Journey::WaitForScene(SceneName scene, double seconds) {
  WaitUntil(
      "the scene " + NameOf(scene) + " is open",
      [&] {
        return Scenes::Find(NameOf(scene)) && !Shared<SceneLoader>().IsBusy() &&
               Screen::Active("curtain").isEmpty();
      },
      seconds);
}

void Journey::Answer(const QString& caption) {
  QQuickItem* chosen = nullptr;
  WaitUntil("a message offers " + caption, [&] {
    for (QQuickItem* message : Screen::Active("MessageDialog")) {
      for (QQuickItem* item : Subtree(message)) {
        const auto* button = qobject_cast<Button*>(item);
        if (button && Screen::TextOf(item) == caption && !Screen::ShownRect(item).isEmpty() &&
            !Screen::Cover(item))
          chosen = item;
      }
    }
    return chosen != nullptr;
  });
  TapAt(Screen::ShownRect(chosen).center());
}
