#pragma once

#include <QPointF>

#include "platform/runtime/Event.h"

// The one pointer and the back key, wherever they land. Places are on the canvas.
namespace Input {

inline Event<QPointF> PointerPressed;
inline Event<QPointF> PointerReleased;
inline Event<> BackReleased;

}  // namespace Input
