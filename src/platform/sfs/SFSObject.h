#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

class SFSArray;
class SFSValue;   // SFSValue.h, for code that handles values of any type
struct SFSEntry;  // likewise

// A value was read as a type that it does not have.
class SFSTypeError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// Bytes or JSON that hold no valid object, or an object that does not fit the wire.
class SFSCodecError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// The game server's typed key/value record. Keys keep their insertion order.
// A value type: copies are cheap and independent, so a changed child must be put back into its parent.
class SFSObject {
 public:
  // A later entry of a key replaces the earlier one in its place, as Put does, but in linear time.
  static SFSObject FromEntries(std::vector<SFSEntry> entries);
  // Reads what ToJson writes, and any other JSON object. Throws SFSCodecError.
  static SFSObject NewFromJsonData(const QString& json);
  // A type that JSON cannot tell apart is written with a tag, such as {"$long": 5}.
  QString ToJson() const;
  // One typed line per value, for the log. The values of `maskedKeys` are hidden at any depth.
  // A dump longer than `maxDumpLength` characters is cut short, and says so.
  QString GetDump(const QStringList& maskedKeys = {}) const;
  static constexpr int maxDumpLength = 64 * 1024;

  int Size() const;
  QStringList GetKeys() const;
  bool ContainsKey(const QString& key) const;
  // True for a missing key too.
  bool IsNull(const QString& key) const;
  void RemoveElement(const QString& key);

  // A missing or null key gives 0, false or empty; a value of another type throws SFSTypeError.
  // UTF strings and texts differ only in their length limit, and each reads as the other.
  bool GetBool(const QString& key) const;
  qint8 GetByte(const QString& key) const;
  qint16 GetShort(const QString& key) const;
  int GetInt(const QString& key) const;
  qint64 GetLong(const QString& key) const;
  float GetFloat(const QString& key) const;
  double GetDouble(const QString& key) const;
  QString GetUtfString(const QString& key) const;
  QString GetText(const QString& key) const;
  SFSObject GetSFSObject(const QString& key) const;
  SFSArray GetSFSArray(const QString& key) const;
  std::vector<int> GetIntArray(const QString& key) const;
  std::vector<qint64> GetLongArray(const QString& key) const;
  std::vector<QString> GetUtfStringArray(const QString& key) const;

  // The same reads, with none for a missing or null key.
  std::optional<bool> FindBool(const QString& key) const;
  std::optional<qint8> FindByte(const QString& key) const;
  std::optional<qint16> FindShort(const QString& key) const;
  std::optional<int> FindInt(const QString& key) const;
  std::optional<qint64> FindLong(const QString& key) const;
  std::optional<float> FindFloat(const QString& key) const;
  std::optional<double> FindDouble(const QString& key) const;
  std::optional<QString> FindUtfString(const QString& key) const;
  std::optional<QString> FindText(const QString& key) const;
  std::optional<SFSObject> FindSFSObject(const QString& key) const;
  std::optional<SFSArray> FindSFSArray(const QString& key) const;
  std::optional<std::vector<int>> FindIntArray(const QString& key) const;
  std::optional<std::vector<qint64>> FindLongArray(const QString& key) const;
  std::optional<std::vector<QString>> FindUtfStringArray(const QString& key) const;

  // A key that is already there keeps its place.
  SFSObject& PutNull(const QString& key);
  SFSObject& PutBool(const QString& key, bool value);
  SFSObject& PutByte(const QString& key, qint8 value);
  SFSObject& PutShort(const QString& key, qint16 value);
  SFSObject& PutInt(const QString& key, int value);
  SFSObject& PutLong(const QString& key, qint64 value);
  SFSObject& PutFloat(const QString& key, float value);
  SFSObject& PutDouble(const QString& key, double value);
  SFSObject& PutUtfString(const QString& key, const QString& value);
  SFSObject& PutText(const QString& key, const QString& value);
  SFSObject& PutSFSObject(const QString& key, SFSObject value);
  SFSObject& PutSFSArray(const QString& key, SFSArray value);
  SFSObject& PutIntArray(const QString& key, std::vector<int> value);
  SFSObject& PutLongArray(const QString& key, std::vector<qint64> value);
  SFSObject& PutUtfStringArray(const QString& key, std::vector<QString> value);

  // Values of any type.
  const SFSValue* Find(const QString& key) const;
  SFSObject& Put(const QString& key, SFSValue value);
  const std::vector<SFSEntry>& Entries() const;
  // Puts every entry of `other`.
  SFSObject& PutAll(const SFSObject& other);

  // Same keys with the same typed values, in any order.
  bool operator==(const SFSObject& other) const;

 private:
  std::shared_ptr<std::vector<SFSEntry>> entries;
};

// A list of typed values, with the same value semantics as SFSObject.
class SFSArray {
 public:
  static SFSArray FromInts(const std::vector<int>& numbers);
  static SFSArray FromObjects(const std::vector<SFSObject>& objects);

  int Size() const;
  bool IsNull(int index) const;

  // An index outside the array throws std::out_of_range; a null element gives 0, false or empty.
  bool GetBool(int index) const;
  qint8 GetByte(int index) const;
  qint16 GetShort(int index) const;
  int GetInt(int index) const;
  qint64 GetLong(int index) const;
  float GetFloat(int index) const;
  double GetDouble(int index) const;
  QString GetUtfString(int index) const;
  QString GetText(int index) const;
  SFSObject GetSFSObject(int index) const;
  SFSArray GetSFSArray(int index) const;

  SFSArray& AddNull();
  SFSArray& AddBool(bool value);
  SFSArray& AddByte(qint8 value);
  SFSArray& AddShort(qint16 value);
  SFSArray& AddInt(int value);
  SFSArray& AddLong(qint64 value);
  SFSArray& AddFloat(float value);
  SFSArray& AddDouble(double value);
  SFSArray& AddUtfString(const QString& value);
  SFSArray& AddText(const QString& value);
  SFSArray& AddSFSObject(SFSObject value);
  SFSArray& AddSFSArray(SFSArray value);

  // Every element as one type: `for (const auto& row : data.GetSFSArray("rows").Objects())`.
  std::vector<SFSObject> Objects() const;
  std::vector<int> Ints() const;
  std::vector<QString> Strings() const;

  // A record for each object: `data.GetSFSArray("dices").Map(&Dice::Create)`.
  template <class Read>
  auto Map(Read read) const {
    std::vector<std::decay_t<std::invoke_result_t<Read&, const SFSObject&>>> records;
    for (const SFSObject& object : Objects()) records.push_back(read(object));
    return records;
  }

  // Values of any type.
  SFSArray& Add(SFSValue value);
  const std::vector<SFSValue>& Values() const;

  bool operator==(const SFSArray& other) const;

 private:
  std::shared_ptr<std::vector<SFSValue>> values;
};
