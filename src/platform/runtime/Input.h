#pragma once

#include <QPointF>
#include <QPointer>

#include "platform/runtime/Event.h"

// The one pointer and the back key, wherever they land. Places are on the canvas.
namespace Input {

inline Event<QPointF> PointerPressed;
inline Event<QPointF> PointerReleased;
inline Event<> BackReleased;
// While a full-screen page holds the back key, it goes there alone and not to what lies beneath.
inline QPointer<QObject> backKeyHolder;
inline Event<> HeldBackReleased;

}  // namespace Input
