/*
 * Plays one loop and any one-shots through sound effects that are cached by clip name. Effect
 * creates them on first use and gives null without an output, in which case the callers still
 * raise their events.
 */
#include "platform/audio/AudioPlayer.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>

#include "platform/runtime/Shared.h"

namespace {

struct Output {
  bool exists = false;
};

QString ResourcePath(const QString& clip) { return ":/assets/sounds/" + clip + ".wav"; }

}  // namespace

// Looks for a device only at the time of the call.
void Audio::UseOutputDevice() { Shared<Output>().exists = !QMediaDevices::defaultAudioOutput().isNull(); }

bool Audio::ClipExists(const QString& clip) { return QFile::exists(ResourcePath(clip)); }

AudioPlayer::AudioPlayer() = default;

// Defined here, where QSoundEffect is a complete type, as the map of unique pointers needs.
AudioPlayer::~AudioPlayer() = default;

void AudioPlayer::PlayOneShot(const QString& oneShot, double oneShotVolume) {
  // A muted one-shot is neither played nor announced.
  if (muted) return;
  if (QSoundEffect* effect = Effect(oneShot)) {
    effect->setLoopCount(1);
    effect->setVolume(static_cast<float>(volume * oneShotVolume));
    effect->play();
  }
  Audio::Played.Raise(oneShot);
}

void AudioPlayer::PlayLoop(const QString& loop) {
  Stop();
  clip = loop;
  if (QSoundEffect* effect = Effect(clip)) {
    effect->setLoopCount(QSoundEffect::Infinite);
    effect->setVolume(static_cast<float>(volume));
    effect->play();
  }
  // A muted loop has still started, silently, so that unmuting lets it be heard.
  if (!muted) Audio::Played.Raise(clip);
}

void AudioPlayer::Stop() {
  if (clip.isEmpty()) return;
  // Destroying the effect ends the sound, and with it a one-shot of the same clip, which shares
  // the object.
  effects.erase(clip);
  // The clip is emptied before the listeners run, so Clip() is already empty for them.
  Audio::Stopped.Raise(std::exchange(clip, {}));
}

void AudioPlayer::SetVolume(double value) {
  volume = value;
  // Reaches only the loop; a one-shot takes the new volume the next time it is played.
  if (effects.contains(clip)) effects.at(clip)->setVolume(static_cast<float>(volume));
}

void AudioPlayer::SetMuted(bool value) {
  muted = value;
  for (const auto& entry : effects) entry.second->setMuted(muted);
}

QSoundEffect* AudioPlayer::Effect(const QString& name) {
  if (!Shared<Output>().exists) return nullptr;
  auto& effect = effects[name];
  if (!effect) {
    effect = std::make_unique<QSoundEffect>();
    // Gives "qrc:/assets/...", the URL form of the path that QFile reads.
    effect->setSource("qrc" + ResourcePath(name));
    effect->setMuted(muted);
  }
  return effect.get();
}
