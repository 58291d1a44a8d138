#include "platform/sfs/SFSObject.h"

#include <QHash>
#include <algorithm>

#include "platform/sfs/SFSValue.h"

namespace {

template <class T>
std::optional<T> Read(const SFSValue* value, const QString& place) {
  if (!value || value->IsNull()) return std::nullopt;
  if (const T* held = value->As<T>()) return *held;
  if constexpr (std::is_same_v<T, QString>) {
    if (const auto* text = value->As<SFSText>()) return text->text;
  }
  throw SFSTypeError(
      QString("\"%1\" is %2, not %3").arg(place, value->TypeName(), SFSValue(T{}).TypeName()).toStdString());
}

template <class T>
T ReadAt(const SFSArray& array, int index) {
  if (index < 0 || index >= array.Size())
    throw std::out_of_range(
        QString("no element %1 in an array of %2").arg(index).arg(array.Size()).toStdString());
  return Read<T>(&array.Values()[index], QString::number(index)).value_or(T{});
}

template <class T>
std::vector<T> ReadAll(const SFSArray& array) {
  std::vector<T> all;
  all.reserve(array.Size());
  for (int i = 0; i < array.Size(); ++i) all.push_back(ReadAt<T>(array, i));
  return all;
}

// Copies share their storage until one of them is written to.
template <class T>
std::vector<T>& Detach(std::shared_ptr<std::vector<T>>& storage) {
  if (!storage)
    storage = std::make_shared<std::vector<T>>();
  else if (storage.use_count() > 1)
    storage = std::make_shared<std::vector<T>>(*storage);
  return *storage;
}

}  // namespace

SFSObject SFSObject::FromEntries(std::vector<SFSEntry> entries) {
  QHash<QString, size_t> places;
  places.reserve(static_cast<qsizetype>(entries.size()));
  SFSObject object;
  auto& all = Detach(object.entries);
  all.reserve(entries.size());
  for (SFSEntry& entry : entries) {
    if (const auto place = places.constFind(entry.key); place != places.cend()) {
      all[*place].value = std::move(entry.value);
    } else {
      places.insert(entry.key, all.size());
      all.push_back(std::move(entry));
    }
  }
  return object;
}

int SFSObject::Size() const { return static_cast<int>(Entries().size()); }

QStringList SFSObject::GetKeys() const {
  QStringList keys;
  for (const SFSEntry& entry : Entries()) keys.append(entry.key);
  return keys;
}

bool SFSObject::ContainsKey(const QString& key) const { return Find(key) != nullptr; }

bool SFSObject::IsNull(const QString& key) const {
  const SFSValue* value = Find(key);
  return !value || value->IsNull();
}

void SFSObject::RemoveElement(const QString& key) {
  std::erase_if(Detach(entries), [&](const SFSEntry& entry) { return entry.key == key; });
}

bool SFSObject::GetBool(const QString& key) const { return FindBool(key).value_or(false); }
qint8 SFSObject::GetByte(const QString& key) const { return FindByte(key).value_or(0); }
qint16 SFSObject::GetShort(const QString& key) const { return FindShort(key).value_or(0); }
int SFSObject::GetInt(const QString& key) const { return FindInt(key).value_or(0); }
qint64 SFSObject::GetLong(const QString& key) const { return FindLong(key).value_or(0); }
float SFSObject::GetFloat(const QString& key) const { return FindFloat(key).value_or(0); }
double SFSObject::GetDouble(const QString& key) const { return FindDouble(key).value_or(0); }
QString SFSObject::GetUtfString(const QString& key) const { return FindUtfString(key).value_or(QString()); }
QString SFSObject::GetText(const QString& key) const { return FindText(key).value_or(QString()); }
SFSObject SFSObject::GetSFSObject(const QString& key) const {
  return FindSFSObject(key).value_or(SFSObject());
}
SFSArray SFSObject::GetSFSArray(const QString& key) const { return FindSFSArray(key).value_or(SFSArray()); }
std::vector<int> SFSObject::GetIntArray(const QString& key) const {
  return FindIntArray(key).value_or(std::vector<int>());
}
std::vector<qint64> SFSObject::GetLongArray(const QString& key) const {
  return FindLongArray(key).value_or(std::vector<qint64>());
}
std::vector<QString> SFSObject::GetUtfStringArray(const QString& key) const {
  return FindUtfStringArray(key).value_or(std::vector<QString>());
}

std::optional<bool> SFSObject::FindBool(const QString& key) const { return Read<bool>(Find(key), key); }
std::optional<qint8> SFSObject::FindByte(const QString& key) const { return Read<qint8>(Find(key), key); }
std::optional<qint16> SFSObject::FindShort(const QString& key) const { return Read<qint16>(Find(key), key); }
std::optional<int> SFSObject::FindInt(const QString& key) const { return Read<int>(Find(key), key); }
std::optional<qint64> SFSObject::FindLong(const QString& key) const { return Read<qint64>(Find(key), key); }
std::optional<float> SFSObject::FindFloat(const QString& key) const { return Read<float>(Find(key), key); }
std::optional<double> SFSObject::FindDouble(const QString& key) const { return Read<double>(Find(key), key); }
std::optional<QString> SFSObject::FindUtfString(const QString& key) const {
  return Read<QString>(Find(key), key);
}
std::optional<QString> SFSObject::FindText(const QString& key) const { return Read<QString>(Find(key), key); }
std::optional<SFSObject> SFSObject::FindSFSObject(const QString& key) const {
  return Read<SFSObject>(Find(key), key);
}
std::optional<SFSArray> SFSObject::FindSFSArray(const QString& key) const {
  return Read<SFSArray>(Find(key), key);
}
std::optional<std::vector<int>> SFSObject::FindIntArray(const QString& key) const {
  return Read<std::vector<int>>(Find(key), key);
}
std::optional<std::vector<qint64>> SFSObject::FindLongArray(const QString& key) const {
  return Read<std::vector<qint64>>(Find(key), key);
}
std::optional<std::vector<QString>> SFSObject::FindUtfStringArray(const QString& key) const {
  return Read<std::vector<QString>>(Find(key), key);
}

SFSObject& SFSObject::PutNull(const QString& key) { return Put(key, {}); }
SFSObject& SFSObject::PutBool(const QString& key, bool value) { return Put(key, value); }
SFSObject& SFSObject::PutByte(const QString& key, qint8 value) { return Put(key, value); }
SFSObject& SFSObject::PutShort(const QString& key, qint16 value) { return Put(key, value); }
SFSObject& SFSObject::PutInt(const QString& key, int value) { return Put(key, value); }
SFSObject& SFSObject::PutLong(const QString& key, qint64 value) { return Put(key, value); }
SFSObject& SFSObject::PutFloat(const QString& key, float value) { return Put(key, value); }
SFSObject& SFSObject::PutDouble(const QString& key, double value) { return Put(key, value); }
SFSObject& SFSObject::PutUtfString(const QString& key, const QString& value) { return Put(key, value); }
SFSObject& SFSObject::PutText(const QString& key, const QString& value) { return Put(key, SFSText{value}); }
SFSObject& SFSObject::PutSFSObject(const QString& key, SFSObject value) { return Put(key, std::move(value)); }
SFSObject& SFSObject::PutSFSArray(const QString& key, SFSArray value) { return Put(key, std::move(value)); }
SFSObject& SFSObject::PutIntArray(const QString& key, std::vector<int> value) {
  return Put(key, std::move(value));
}
SFSObject& SFSObject::PutLongArray(const QString& key, std::vector<qint64> value) {
  return Put(key, std::move(value));
}
SFSObject& SFSObject::PutUtfStringArray(const QString& key, std::vector<QString> value) {
  return Put(key, std::move(value));
}

const SFSValue* SFSObject::Find(const QString& key) const {
  const auto found = std::ranges::find(Entries(), key, &SFSEntry::key);
  return found == Entries().end() ? nullptr : &found->value;
}

SFSObject& SFSObject::Put(const QString& key, SFSValue value) {
  auto& all = Detach(entries);
  if (const auto found = std::ranges::find(all, key, &SFSEntry::key); found != all.end())
    found->value = std::move(value);
  else
    all.push_back({key, std::move(value)});
  return *this;
}

const std::vector<SFSEntry>& SFSObject::Entries() const {
  static const std::vector<SFSEntry> none;
  return entries ? *entries : none;
}

SFSObject& SFSObject::PutAll(const SFSObject& other) {
  // Into itself it changes nothing, and the loop would walk entries that it moves.
  if (&other == this) return *this;
  for (const SFSEntry& entry : other.Entries()) Put(entry.key, entry.value);
  return *this;
}

bool SFSObject::operator==(const SFSObject& other) const {
  return Size() == other.Size() && std::ranges::all_of(Entries(), [&](const SFSEntry& entry) {
           const SFSValue* value = other.Find(entry.key);
           return value && *value == entry.value;
         });
}

SFSArray SFSArray::FromInts(const std::vector<int>& numbers) {
  SFSArray array;
  for (const int number : numbers) array.AddInt(number);
  return array;
}

SFSArray SFSArray::FromObjects(const std::vector<SFSObject>& objects) {
  SFSArray array;
  for (const SFSObject& object : objects) array.AddSFSObject(object);
  return array;
}

int SFSArray::Size() const { return static_cast<int>(Values().size()); }
bool SFSArray::IsNull(int index) const { return Values().at(index).IsNull(); }

bool SFSArray::GetBool(int index) const { return ReadAt<bool>(*this, index); }
qint8 SFSArray::GetByte(int index) const { return ReadAt<qint8>(*this, index); }
qint16 SFSArray::GetShort(int index) const { return ReadAt<qint16>(*this, index); }
int SFSArray::GetInt(int index) const { return ReadAt<int>(*this, index); }
qint64 SFSArray::GetLong(int index) const { return ReadAt<qint64>(*this, index); }
float SFSArray::GetFloat(int index) const { return ReadAt<float>(*this, index); }
double SFSArray::GetDouble(int index) const { return ReadAt<double>(*this, index); }
QString SFSArray::GetUtfString(int index) const { return ReadAt<QString>(*this, index); }
QString SFSArray::GetText(int index) const { return ReadAt<QString>(*this, index); }
SFSObject SFSArray::GetSFSObject(int index) const { return ReadAt<SFSObject>(*this, index); }
SFSArray SFSArray::GetSFSArray(int index) const { return ReadAt<SFSArray>(*this, index); }

SFSArray& SFSArray::AddNull() { return Add({}); }
SFSArray& SFSArray::AddBool(bool value) { return Add(value); }
SFSArray& SFSArray::AddByte(qint8 value) { return Add(value); }
SFSArray& SFSArray::AddShort(qint16 value) { return Add(value); }
SFSArray& SFSArray::AddInt(int value) { return Add(value); }
SFSArray& SFSArray::AddLong(qint64 value) { return Add(value); }
SFSArray& SFSArray::AddFloat(float value) { return Add(value); }
SFSArray& SFSArray::AddDouble(double value) { return Add(value); }
SFSArray& SFSArray::AddUtfString(const QString& value) { return Add(value); }
SFSArray& SFSArray::AddText(const QString& value) { return Add(SFSText{value}); }
SFSArray& SFSArray::AddSFSObject(SFSObject value) { return Add(std::move(value)); }
SFSArray& SFSArray::AddSFSArray(SFSArray value) { return Add(std::move(value)); }

std::vector<SFSObject> SFSArray::Objects() const { return ReadAll<SFSObject>(*this); }
std::vector<int> SFSArray::Ints() const { return ReadAll<int>(*this); }
std::vector<QString> SFSArray::Strings() const { return ReadAll<QString>(*this); }

SFSArray& SFSArray::Add(SFSValue value) {
  Detach(values).push_back(std::move(value));
  return *this;
}

const std::vector<SFSValue>& SFSArray::Values() const {
  static const std::vector<SFSValue> none;
  return values ? *values : none;
}

bool SFSArray::operator==(const SFSArray& other) const { return Values() == other.Values(); }
