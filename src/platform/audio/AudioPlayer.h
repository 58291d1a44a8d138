#pragma once

#include <QString>
#include <map>
#include <memory>

#include "platform/runtime/Event.h"

class QSoundEffect;

namespace Audio {

// The clip of every sound that starts unmuted and of every loop that stops, with or without an output.
inline Event<QString> Played;
inline Event<QString> Stopped;

// Until this is called, or on a machine without an output device, sounds are only announced.
void UseOutputDevice();
bool ClipExists(const QString& clip);

}  // namespace Audio

// One voice: it loops the clip that it holds, and plays one-shots over it.
class AudioPlayer {
 public:
  AudioPlayer();
  ~AudioPlayer();

  void PlayOneShot(const QString& oneShot, double oneShotVolume);
  void PlayLoop(const QString& loop);
  void Stop();

  // Empty when no loop plays.
  const QString& Clip() const { return clip; }
  double Volume() const { return volume; }
  void SetVolume(double value);
  void SetMuted(bool value);

 private:
  // None without an output.
  QSoundEffect* Effect(const QString& name);

  std::map<QString, std::unique_ptr<QSoundEffect>> effects;
  QString clip;
  double volume = 1;
  bool muted = false;
};
