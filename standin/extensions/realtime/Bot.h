#pragma once

#include "standin/core/Extension.h"
#include "standin/extensions/realtime/Match.h"

namespace standin {

// The request that a made-up rival sends next. It keeps all that scores, stops when the stake is high
// and uses each power-up once in a match.
Request BotMove(const Seat& seat, const Seat& rival);

}  // namespace standin
