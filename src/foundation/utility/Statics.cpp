/*
 * Formats times, prices, digits and sizes for display, and packs small numbers into bit masks. The
 * helpers stand alone except that PriceText chains the two price functions. The support page
 * address is state shared by two of them: SetSupportPageAddress must have stored it before
 * OpenSupportPage puts a token behind it.
 */
#include "foundation/utility/Statics.h"

#include <QDate>
#include <QLocale>
#include <QQuickWindow>
#include <QUrl>

#include "foundation/time/NetworkTime.h"
#include "platform/device/Device.h"
#include "platform/runtime/Items.h"
#include "platform/runtime/Shared.h"
#include "platform/runtime/Stage.h"

namespace {

constexpr int minute = 60;
constexpr int hour = 60 * minute;
constexpr int day = 24 * hour;
constexpr std::array byteSizes{"B", "KB", "MB", "GB", "TB"};

struct SupportPage {
  QString address;
};

QString TwoDigits(int value) { return QString::number(value).rightJustified(2, '0'); }

}  // namespace

// A negative count is shown as zero. 59 gives 00 and 59, 3725 gives 01, 02 and 05, and from a full
// day on just the whole days remain: 90000 gives 1.
QString Statics::SecToStringWithDetail(int seconds) {
  seconds = std::max(seconds, 0);
  if (seconds >= day) return QString(" %1 روز").arg(seconds / day);
  QStringList parts{TwoDigits(seconds % hour / minute), TwoDigits(seconds % minute)};
  if (seconds >= hour) parts.prepend(TwoDigits(seconds / hour));
  return parts.join(" ꞉ ");
}

QString Statics::GeneratePreciseTimeSpanString(Millis span) {
  const qint64 seconds = span.count() / 1000;
  const qint64 days = seconds / day;
  const std::pair<qint64, const char*> units[] = {
      {days / 365, "سال"},
      {days % 365 / 30, "ماه"},
      {days % 30, "روز"},
      {seconds % day / hour, "ساعت"},
      {seconds % hour / minute, "دقیقه"},
      {seconds % minute, "ثانیه"},
  };
  QStringList parts;
  for (const auto& [value, name] : units) {
    // Zero units are skipped without using up one of the two places: a day and five minutes gives
    // both, though the hours between are zero.
    if (value > 0 && parts.size() < 2) parts.append(QString("%1 %2").arg(value).arg(name));
  }
  return parts.isEmpty() ? QString("%1 سال").arg(days / 365) : parts.join(" و ");
}

QString Statics::CalculateDatePeriod(Moment moment) {
  const Millis span = std::max(NetworkTime::Now() - moment, Millis::zero());
  // Adding the days to the first of January of year 1 lets the calendar split them into years and
  // months. 40 days lead to 10 February, so taking 1 from each field gives 1 month and 9 days. A
  // moment in the future counts as no time at all.
  const QDate date = QDate(1, 1, 1).addDays(std::chrono::floor<std::chrono::days>(span).count());
  const int years = date.year() - 1;
  const int months = date.month() - 1;
  const int days = date.day() - 1;
  if (years > 0 && months > 0) return QString("%1 سال و %2 ماه").arg(years).arg(months);
  if (years > 0) return QString("%1 سال").arg(years);
  if (months > 0) return QString("%1 ماه و %2 روز").arg(months).arg(days);
  return days > 0 ? QString("%1 روز").arg(days) : "1 روز";
}

QString Statics::SplitPrice(const QString& text, const QString& separator, int n) {
  // With zero or less the loop below would never come to its end.
  if (n <= 0) throw std::invalid_argument("The value of 'n' must be greater than zero.");
  QString grouped = text;
  // Runs from the back, so an insertion does not shift the places still to come. For 1234567 in
  // threes it inserts at 4 and then at 1, giving 1,234,567.
  for (qsizetype at = text.size() - n; at > 0; at -= n) grouped.insert(at, separator);
  return grouped;
}

QString Statics::SwapSplitedPriceParts(const QString& text, const QString& separator) {
  QStringList parts = text.split(separator);
  std::reverse(parts.begin(), parts.end());
  return parts.join(separator);
}

// 1234567 becomes 1,234,567, then 567,234,1, and then gets the currency.
QString Statics::PriceText(qint64 price, const QString& currency) {
  return SwapSplitedPriceParts(SplitPrice(QString::number(price), ",", 3), ",") + " " + currency;
}

QString Statics::ToPersianDigits(const QString& text) {
  const QString digits = "٠١٢٣٤٥٦٧٨٩";
  QString converted = text;
  for (QChar& character : converted) {
    // isDigit accepts the decimal digits of other scripts too, so text that is already converted
    // stays the same.
    if (character.isDigit()) character = digits[character.digitValue()];
  }
  return converted;
}

QString Statics::ToByteSize(float size) {
  size_t unit = 0;
  // Stops at the last unit, which keeps the index in range. 1536 becomes 1.50KB, while exactly
  // 1024 stays in bytes.
  for (; size > 1024 && unit + 1 < byteSizes.size(); ++unit) size /= 1024;
  QLocale locale;
  // The C locale leaves the groups out unless it is told otherwise.
  locale.setNumberOptions(QLocale::DefaultNumberOptions);
  return locale.toString(size, 'f', 2) + byteSizes[unit];
}

int Statics::BitField(const std::vector<int>& indices) {
  quint32 mask = 0;
  // The index wraps at 32, because a longer shift is undefined: 33 sets bit 1. Indices 0 and 3
  // give 9.
  for (const int index : indices) mask |= 1U << (index & 31);
  return static_cast<int>(mask);
}

std::vector<int> Statics::BitIndices(int mask) {
  std::vector<int> indices;
  for (int index = 0; mask > 0; ++index, mask >>= 1) {
    if (mask & 1) indices.push_back(index);
  }
  return indices;
}

qint64 Statics::GetResolution() {
  const QQuickWindow& window = Stage::Current().Window();
  const QSize pixels = window.size() * window.effectiveDevicePixelRatio();
  // Widened before the shift, as an int has no room for a shift by 32.
  return static_cast<qint64>(pixels.height()) << 32 | pixels.width();
}

bool Statics::IsReferenceValid(const QPointer<QObject>& reference) { return IsAlive(reference); }

void Statics::SetSupportPageAddress(const QString& address) { Shared<SupportPage>().address = address; }

void Statics::OpenSupportPage(const QString& token) {
  // Encoded so that a slash or question mark in the token cannot change the structure of the
  // address.
  Device::OpenUrl(Shared<SupportPage>().address + QUrl::toPercentEncoding(token));
}
