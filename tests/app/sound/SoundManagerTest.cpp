/*
 * Checks which clips SoundManager starts, in which order and at what music volume. Start builds
 * the manager and records every clip that Audio::Played announces; the tests then call the static
 * methods and compare the record.
 */
#include "StageFixture.h"
#include "app/localdata/LocalData.h"
#include "app/sound/SoundManager.h"

using testing::ElementsAre;

class SoundManagerTest : public StageFixture {
 protected:
  void Start() {
    manager = Show<SoundManager>("SoundManager { musicVolume: 0.8 }");
    Step();
    Audio::Played.Subscribe(this, [this](const QString& clip) { played.append(clip); });
  }

  SoundManager* manager = nullptr;
  QStringList played;
};

TEST_F(SoundManagerTest, ANewMusicChangeCancelsTheFadeAndKeepsTheVolume) {
  Start();
  SoundManager::SetMusic("MenuMusic", false);
  SoundManager::SetMusic("MenuMusic", true);
  SoundManager::SetMusic("BackgroundMusic", true);
  Run(0.25);
  // Halfway through a fade of about half a second, 0.8 has fallen to 0.4. The next SetMusic
  // replaces BackgroundMusic before it has started, so that clip is missing from the record.
  EXPECT_NEAR(manager->MusicPlayer().Volume(), 0.4, 0.03);
  SoundManager::SetMusic("searchRival", true);
  Run(1);
  SoundManager::SetMusic("MenuMusic", true);
  Run(0.25);
  // Going back to the music that still plays ends the fade without starting the clip again.
  SoundManager::SetMusic("searchRival", true);
  Run(1);
  EXPECT_THAT(played, ElementsAre("MenuMusic", "searchRival"));
  EXPECT_EQ(manager->MusicPlayer().Volume(), 0.8);
}

TEST_F(SoundManagerTest, FiveDifferentLoopsPlayAtMost) {
  Start();
  // The second wick is ignored and bank would be the sixth loop. Stopping coin frees the place
  // that bonus takes.
  for (const char* clip : {"wick", "wick", "tick", "coin", "win", "lose", "bank"})
    SoundManager::PlayClipLoop(clip);
  SoundManager::StopClipLoop("coin");
  SoundManager::PlayClipLoop("bonus");
  EXPECT_THAT(played, ElementsAre("wick", "tick", "coin", "win", "lose", "bonus"));
}

TEST_F(SoundManagerTest, NothingPlaysWhenMutedUnknownOrAfterTheManagersEnd) {
  // Muting sounds leaves the music on, so MenuMusic still plays.
  LocalData::Map().PutBool("sfx", false);
  Start();
  SoundManager::PlaySingleClip("coin");
  SoundManager::PlayClipLoop("wick");
  SoundManager::SetMusic("MenuMusic", false);
  SoundManager::ToggleSfx(true);
  SoundManager::PlaySingleClip("no such clip");
  SoundManager::PlaySingleClip("win", 1, 100);
  // Of the two delayed clips, win is due after 100 milliseconds, within the run, while lose is
  // still waiting when the manager is destroyed.
  SoundManager::PlaySingleClip("lose", 1, 500);
  Run(0.2);
  Destroy(manager);
  SoundManager::PlaySingleClip("bank");
  Run(1);
  EXPECT_THAT(played, ElementsAre("MenuMusic", "win"));
}
