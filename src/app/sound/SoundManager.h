/*
 * Declares the sound component behind static functions, so that callers need no pointer to it. The
 * instance owns a fixed set of players, and its private coroutines carry delayed clips and fades
 * across frames.
 */
#pragma once

#include "platform/audio/AudioPlayer.h"
#include "platform/runtime/Component.h"

// The app's sounds, music and vibration. A clip is the name of a file in assets/sounds.
// Without a root scene nothing is played.
class SoundManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // The flags under these two keys are read at start; the toggles only mute and do not write them.
  static constexpr auto MUSIC_KEY = "music";
  static constexpr auto SFX_KEY = "sfx";

  // Delays and durations in milliseconds.
  static void PlaySingleClip(const QString& clip, double volume = 1);
  // The delay has no default, so a call with two arguments is never ambiguous.
  static Task PlaySingleClip(const QString& clip, double volume, int delayMilliseconds);
  static void VibrateAndPlay(const QString& clip, double volume, int vibrateDuration);
  static void Vibrate(int milliseconds);

  static void PlayClipLoop(const QString& clip, double volume = 1);
  static void StopClipLoop(const QString& clip);

  static void SetMusic(const QString& clip, bool fade);
  static void StopMusic();

  static void ToggleSfx(bool on);
  static void Togglemusic(bool on);

  const AudioPlayer& MusicPlayer() const { return musicPlayer; }

  VALUE(double, musicVolume, 1)

 protected:
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  static constexpr int singlePlayerCount = 5;
  static constexpr int loopPlayerCount = 5;

  // The clip is taken by value, since a coroutine may outlive the caller's string.
  Task PlayLater(QString clip, double volume, int delayMilliseconds);
  AudioPlayer* FindLoopPlayer(const QString& clip);
  Task FadeTo(QString clip);
  void SwitchMusic(const QString& clip);

  std::array<AudioPlayer, singlePlayerCount> singleAudioPlayers;
  std::array<AudioPlayer, loopPlayerCount> loopAudioPlayers;
  AudioPlayer musicPlayer;
  int playerIndex = 0;
  // Held so that SetMusic and StopMusic can cancel a fade under way.
  Task musicFade;
};
