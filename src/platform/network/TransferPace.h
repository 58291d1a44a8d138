#pragma once

#include <QtGlobal>

// Tells a transfer that still lives from one that has gone, on any one clock. Each window from its start must
// bring the slowest live transfer's worth of bytes: a stall, a drip and a size that a server declares falsely
// all end within a window or two, while a slow but steady transfer of any size runs to its end. The windows
// are long enough that a stall of a handover or a lift, or an answer that begins late, leaves room in each.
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
  qint64 windowBytes = 0;
  bool gone = false;
};
