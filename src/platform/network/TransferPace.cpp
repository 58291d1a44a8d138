/*
 * Judges a transfer window by window, from the bytes counted since the last window closed.
 */
#include "platform/network/TransferPace.h"

#include "platform/network/Deadlines.h"

TransferPace::TransferPace(double startSeconds) : windowEnd(startSeconds + Deadlines::paceWindowSeconds) {}

void TransferPace::Count(qint64 bytes) { windowBytes += bytes; }

bool TransferPace::IsGone(double nowSeconds) {
  // A late call closes several windows, and all bytes go to the first: after 20000 bytes from
  // second 0, a first call at second 95 finds the window ending at 90 empty and ends the transfer.
  while (!gone && nowSeconds >= windowEnd) {
    gone = windowBytes < Deadlines::slowestBytesPerWindow;
    windowBytes = 0;
    windowEnd += Deadlines::paceWindowSeconds;
  }
  return gone;
}
