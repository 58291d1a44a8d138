/*
 * Plays sounds through static calls that reach the one registered component, and play nothing when
 * there is none. Single clips take the players in turn, a loop holds a player until it is stopped,
 * and music has a player of its own, changed at once or by a fade task.
 */
#include "app/sound/SoundManager.h"

#include "app/localdata/LocalData.h"
#include "platform/device/Device.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Shared.h"
#include "platform/runtime/Wait.h"
#include "platform/ui/Button.h"

namespace {

constexpr double fadeSeconds = 0.5;

// A QPointer turns null when its object is deleted, so it cannot dangle.
QPointer<SoundManager>& Instance() { return Shared<QPointer<SoundManager>>(); }

bool CanPlay(const QString& clip) {
  if (!Instance()) return false;
  if (Audio::ClipExists(clip)) return true;
  Log::Warning("Audio clip with key=" + clip + " not found!");
  return false;
}

}  // namespace

void SoundManager::OnStarted() {
  // Comes first, because the calls below return early while no instance is registered.
  Instance() = this;
  Togglemusic(LocalData::Map().GetBool(MUSIC_KEY));
  ToggleSfx(LocalData::Map().GetBool(SFX_KEY));
  Button::AnyClicked.Subscribe(this, [] { PlaySingleClip("Click"); });
  PlaySingleClip("loading");
}

void SoundManager::OnDestroyed() {
  // Leaves the entry alone if another manager has registered since.
  if (Instance() == this) Instance() = nullptr;
}

void SoundManager::PlaySingleClip(const QString& clip, double volume) {
  if (!CanPlay(clip)) return;
  SoundManager& self = *Instance();
  self.singleAudioPlayers[self.playerIndex].PlayOneShot(clip, volume);
  // Goes round the five players: after index 4 comes (4 + 1) % 5 = 0, so the sixth clip uses the
  // first player again.
  self.playerIndex = (self.playerIndex + 1) % singlePlayerCount;
}

Task SoundManager::PlaySingleClip(const QString& clip, double volume, int delayMilliseconds) {
  if (Instance() && delayMilliseconds > 0) return Instance()->PlayLater(clip, volume, delayMilliseconds);
  PlaySingleClip(clip, volume);
  return {};
}

Task SoundManager::PlayLater(QString clip, double volume, int delayMilliseconds) {
  co_await WaitUnscaled(ToSeconds(Millis(delayMilliseconds)));
  // Goes through the static call, which checks again that an instance and the clip exist after the
  // wait.
  PlaySingleClip(clip, volume);
}

void SoundManager::VibrateAndPlay(const QString& clip, double volume, int vibrateDuration) {
  Vibrate(vibrateDuration);
  PlaySingleClip(clip, volume);
}

void SoundManager::Vibrate(int milliseconds) { Device::Vibrate(milliseconds); }

void SoundManager::PlayClipLoop(const QString& clip, double volume) {
  if (!CanPlay(clip)) return;
  // A clip loops once at most. Otherwise a player without a clip is taken as free, and when none
  // is left the request is dropped with a warning.
  if (Instance()->FindLoopPlayer(clip)) {
    Log::Warning("this clip is being played right now");
  } else if (AudioPlayer* player = Instance()->FindLoopPlayer({})) {
    player->SetVolume(volume);
    player->PlayLoop(clip);
  } else {
    Log::Warning("All loop players are busy! Consider increasing number of loop players at inspector.");
  }
}

void SoundManager::StopClipLoop(const QString& clip) {
  if (AudioPlayer* player = Instance() ? Instance()->FindLoopPlayer(clip) : nullptr) player->Stop();
}

AudioPlayer* SoundManager::FindLoopPlayer(const QString& clip) {
  const auto found = std::ranges::find(loopAudioPlayers, clip, &AudioPlayer::Clip);
  return found == loopAudioPlayers.end() ? nullptr : &*found;
}

void SoundManager::SetMusic(const QString& clip, bool fade) {
  if (!CanPlay(clip)) return;
  SoundManager& self = *Instance();
  // An earlier fade would otherwise go on and switch to its own clip later. If the clip asked for
  // is the one fading out, SwitchMusic brings it back to full volume without a restart.
  self.musicFade.Cancel();
  if (fade && self.musicPlayer.Clip() != clip) {
    self.musicFade = self.FadeTo(clip);
  } else {
    self.SwitchMusic(clip);
  }
}

void SoundManager::StopMusic() {
  if (!Instance()) return;
  Instance()->musicFade.Cancel();
  Instance()->musicPlayer.Stop();
}

Task SoundManager::FadeTo(QString clip) {
  // At musicVolume 1 and frames of 0.125 s, each step takes off 1 * 0.125 / 0.5 = 0.25, so silence
  // comes after four frames. The max stops the last step at exactly 0, which ends the loop.
  while (musicPlayer.Volume() > 0) {
    co_await NextFrame();
    musicPlayer.SetVolume(
        std::max(0.0, musicPlayer.Volume() - musicVolume * Clock::FrameTime() / fadeSeconds));
  }
  SwitchMusic(clip);
}

void SoundManager::SwitchMusic(const QString& clip) {
  musicPlayer.SetVolume(musicVolume);
  if (musicPlayer.Clip() != clip) musicPlayer.PlayLoop(clip);
}

void SoundManager::ToggleSfx(bool on) {
  if (!Instance()) return;
  for (AudioPlayer& player : Instance()->singleAudioPlayers) player.SetMuted(!on);
  for (AudioPlayer& player : Instance()->loopAudioPlayers) player.SetMuted(!on);
}

void SoundManager::Togglemusic(bool on) {
  if (Instance()) Instance()->musicPlayer.SetMuted(!on);
}
