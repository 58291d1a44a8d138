#pragma once

#include <QtGlobal>

// Tells a transfer that still lives from one that has gone, on any one clock. After a grace from its start,
// each window must bring at least the slowest live rate's worth of bytes: a stall, a drip and a size that a
// server declares falsely all end within a grace and two windows, while a slow but steady transfer of any
// size runs to its end.
class TransferPace {
 public:
  explicit TransferPace(double startSeconds);

  // Bytes that came since the last count.
  void Count(qint64 bytes);
  // Closes the windows that have ended by then; once gone, a transfer stays gone.
  bool IsGone(double nowSeconds);
  // When the open window ends, and the next judgement is due.
  double WindowEnd() const { return windowEnd; }

 private:
  double windowEnd;
  double windowLength;
  qint64 windowBytes = 0;
  bool gone = false;
};
