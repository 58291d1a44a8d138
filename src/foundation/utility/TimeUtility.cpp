/*
 * Tries days, hours and minutes in turn and cuts the first that fits to a whole number, so 90
 * minutes read as 1 hour. Anything under a minute, a future moment included, reads as moments ago.
 */
#include "foundation/utility/TimeUtility.h"

#include "foundation/time/NetworkTime.h"

QString TimeUtility::GetElapsedTimeAsString(Moment moment) {
  using namespace std::chrono;
  const Millis span = NetworkTime::Now() - moment;
  if (span >= days(1)) return QString("%1 روز پیش").arg(span / days(1));
  if (span >= hours(1)) return QString("%1 ساعت پیش").arg(span / hours(1));
  if (span >= minutes(1)) return QString("%1 دقیقه پیش").arg(span / minutes(1));
  return "لحظاتی پیش";
}
