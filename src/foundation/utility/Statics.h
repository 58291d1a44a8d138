#pragma once

#include <QMetaEnum>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <vector>

#include "platform/runtime/Clock.h"
#include "platform/sfs/SFSObject.h"

// Small helpers for every part of the app. `Id` of a resource type stands beside the resource catalogue.
namespace Statics {

inline std::vector<int> ToIntArray(const SFSArray& array) { return array.Ints(); }

// Takes serialisable records or pointers to them.
template <class Records>
SFSArray ToSFSArray(Records&& records) {
  SFSArray array;
  for (auto&& record : records) {
    if constexpr (requires { record->ToSFSObject(); }) {
      array.AddSFSObject(record->ToSFSObject());
    } else {
      array.AddSFSObject(record.ToSFSObject());
    }
  }
  return array;
}

template <std::invocable<const SFSObject&> Constructor>
auto ToArray(const SFSArray& array, Constructor constructor) {
  return array.Map(constructor);
}

template <std::invocable<const SFSArray&, int> Selector>
auto ToArray(const SFSArray& array, Selector selector) {
  std::vector<std::decay_t<std::invoke_result_t<Selector&, const SFSArray&, int>>> values;
  for (int i = 0; i < array.Size(); ++i) values.push_back(std::invoke(selector, array, i));
  return values;
}

// `key` is a function or a member, such as &Level::id. Of two values with one key the later stays.
template <class Dictionary, class Values, class Key>
void Fill(Dictionary& dictionary, const Values& values, Key key) {
  dictionary.clear();
  for (const auto& value : values) dictionary.insert_or_assign(std::invoke(key, value), value);
}

template <class Values, class Key>
auto ToMap(const Values& values, Key key) {
  using Value = typename Values::value_type;
  std::map<std::decay_t<std::invoke_result_t<Key&, const Value&>>, Value> dictionary;
  Fill(dictionary, values, key);
  return dictionary;
}

// Lowest first. The enum needs Q_ENUM or Q_ENUM_NS.
template <class Enum>
std::vector<Enum> GetEnumValues() {
  const QMetaEnum names = QMetaEnum::fromType<Enum>();
  std::vector<Enum> values;
  for (int i = 0; i < names.keyCount(); ++i) values.push_back(static_cast<Enum>(names.value(i)));
  std::ranges::sort(values);
  return values;
}

// The text of every countdown.
QString SecToStringWithDetail(int seconds);
// The two largest units that are not zero.
QString GeneratePreciseTimeSpanString(Millis span);
// How long ago that was by the server's clock; a day at least.
QString CalculateDatePeriod(Moment moment);

QString SplitPrice(const QString& text, const QString& separator, int n);
QString SwapSplitedPriceParts(const QString& text, const QString& separator);
// A price as every label takes it: its groups reversed, then the currency.
QString PriceText(qint64 price, const QString& currency);
QString ToPersianDigits(const QString& text);
QString ToByteSize(float size);

int BitField(const std::vector<int>& indices);
// Lowest first; none for a negative mask.
std::vector<int> BitIndices(int mask);

// In pixels: the width in the low half, the height in the high half.
qint64 GetResolution();
bool IsReferenceValid(const QPointer<QObject>& reference);

// Start-up hands the address down from the settings. It ends in a slash.
void SetSupportPageAddress(const QString& address);
void OpenSupportPage(const QString& token);

}  // namespace Statics
