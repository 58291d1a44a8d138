#pragma once

#include <QString>
#include <QVector3D>

#include "platform/runtime/Event.h"

// A shared event channel. It stores nothing, so a late subscriber has missed what came before.
template <class... Payload>
class EventDataAsset {
 public:
  void Raise(const Payload&... value) const { OnEventRaised.Raise(value...); }

  Event<Payload...> OnEventRaised;
};

using ActionEvent = EventDataAsset<>;
using BoolEvent = EventDataAsset<bool>;
using IntEvent = EventDataAsset<int>;
using LongEvent = EventDataAsset<qint64>;
using FloatEvent = EventDataAsset<float>;
using StringEvent = EventDataAsset<QString>;
using Vector3Event = EventDataAsset<QVector3D>;
// A clip goes by its name.
using SoundClipEvent = EventDataAsset<QString>;
