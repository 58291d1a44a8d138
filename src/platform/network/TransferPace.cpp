#include "platform/network/TransferPace.h"

#include "platform/network/Deadlines.h"

TransferPace::TransferPace(double startSeconds)
    : windowEnd(startSeconds + Deadlines::paceGraceSeconds), windowLength(Deadlines::paceGraceSeconds) {}

void TransferPace::Count(qint64 bytes) { windowBytes += bytes; }

bool TransferPace::IsGone(double nowSeconds) {
  while (!gone && nowSeconds >= windowEnd) {
    gone = static_cast<double>(windowBytes) < windowLength * Deadlines::slowestBytesPerSecond;
    windowBytes = 0;
    windowLength = Deadlines::paceWindowSeconds;
    windowEnd += windowLength;
  }
  return gone;
}
