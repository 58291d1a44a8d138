/*
 * Reads a folder of JSON files into three sections of tables and then serves lookups and edits by
 * table name alone. The constructor merges every file's sections and settings first and adds the
 * lists last. Lookups and edits find a table's section through SectionOf, and edits write the
 * changed array back whole. Settings and resource lists are ordinary tables with helpers on top,
 * so the row methods work on them too.
 */
#include "standin/core/Catalogue.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

#include "platform/sfs/SFSValue.h"
#include "standin/core/Refusal.h"
#include "standin/core/Time.h"

namespace standin {
namespace {

constexpr auto listTable = "resource_list_array";
constexpr auto settingTable = "settings";

// Gives milliseconds from a signed whole number and one unit letter: "-2h" is -2 * 3'600'000 =
// -7'200'000, while "90" and "1h30m" are refused.
qint64 ParseDuration(const QString& text) {
  static const QRegularExpression form(R"(^([+-]?\d+)([smhd])$)");
  static const QHash<QString, qint64> unitMs{{"s", 1000}, {"m", 60'000}, {"h", 3'600'000}, {"d", 86'400'000}};
  const auto match = form.match(text);
  RefuseUnless(match.hasMatch(), "not a duration: " + text);
  return match.captured(1).toLongLong() * unitMs.value(match.captured(2));
}

// Copies the value with each time marker replaced by a number, at any depth. {"$now": "-1d"}
// becomes the current time less 86'400'000. This happens once, at loading, so such times do not
// move on while the program runs.
SFSValue ResolveTimes(const SFSValue& value) {
  if (const auto* array = value.As<SFSArray>()) {
    SFSArray resolved;
    for (const SFSValue& element : array->Values()) resolved.Add(ResolveTimes(element));
    return resolved;
  }
  const auto* object = value.As<SFSObject>();
  if (!object) return value;
  // An object with a marker is replaced as a whole, so its other keys are dropped.
  if (const auto span = object->FindUtfString("$duration")) return ParseDuration(*span);
  if (const auto offset = object->FindUtfString("$now")) return Now() + ParseDuration(*offset);
  SFSObject resolved;
  for (const SFSEntry& entry : object->Entries()) resolved.Put(entry.key, ResolveTimes(entry.value));
  return resolved;
}

SFSObject ReadFile(const QString& path) {
  QFile file(path);
  RefuseUnless(file.open(QIODevice::ReadOnly), "cannot read " + path);
  try {
    return *ResolveTimes(SFSObject::NewFromJsonData(QString::fromUtf8(file.readAll()))).As<SFSObject>();
  } catch (const std::runtime_error& error) {
    throw Refusal(path + ": " + error.what());
  }
}

// Tables of one name are joined, so that each topic's file can bring its own rows.
void Merge(SFSObject& section, const SFSObject& more) {
  for (const SFSEntry& entry : more.Entries()) {
    if (const auto* rows = entry.value.As<SFSArray>()) {
      SFSArray table = section.GetSFSArray(entry.key);
      for (const SFSValue& row : rows->Values()) table.Add(row);
      section.PutSFSArray(entry.key, table);
    } else {
      // Anything but an array has one value per key, and the file merged last wins.
      section.Put(entry.key, entry.value);
    }
  }
}

// The server section is tried first, then the user section. A table found in neither counts as
// common, so AddRow puts a new table where clients receive it at login.
auto& SectionOf(auto& catalogue, const QString& table) {
  if (catalogue.serverData.ContainsKey(table)) return catalogue.serverData;
  return catalogue.userData.ContainsKey(table) ? catalogue.userData : catalogue.commonData;
}

auto IsSetting(const QString& type, const QString& key) {
  // Copies both strings, since the predicate is used after this function has returned.
  return [=](const SFSObject& row) {
    return row.GetUtfString("type") == type && row.GetUtfString("key") == key;
  };
}

}  // namespace

SFSObject Item::ToSFSObject() const {
  SFSObject item;
  item.PutInt("id", resourceId).PutInt("resource_id", resourceId).PutInt("amount", amount);
  if (durationMs > 0) item.PutLong("duration", durationMs);
  return item;
}

Catalogue::Catalogue(const QString& directory) {
  std::vector<SFSObject> files;
  // Sorted by name, so that rows and overriding values come in the same order on every run.
  for (const QFileInfo& file : QDir(directory).entryInfoList({"*.json"}, QDir::Files, QDir::Name))
    files.push_back(ReadFile(file.filePath()));
  RefuseUnless(!files.empty(), "no catalogue in " + directory);

  for (const SFSObject& file : files) {
    Merge(commonData, file.GetSFSObject("common_data"));
    Merge(userData, file.GetSFSObject("user_data"));
    Merge(serverData, file.GetSFSObject("server_data"));
    AddSettings(file.GetSFSObject("settings"));
  }
  // Lists name their resources, so they wait until every file is in.
  for (const SFSObject& file : files) AddLists(file.GetSFSObject("lists"));
}

void Catalogue::AddSettings(const SFSObject& settings) {
  for (const QString& type : settings.GetKeys()) {
    const SFSObject values = settings.GetSFSObject(type);
    for (const QString& key : values.GetKeys())
      AddRow(settingTable, SettingRow(type, key, values.GetUtfString(key)));
  }
}

void Catalogue::AddLists(const SFSObject& lists) {
  for (const QString& id : lists.GetKeys()) {
    // SetList would silently replace the first list.
    RefuseUnless(!FindRow(listTable, id.toInt()), "two lists have the id " + id);
    std::vector<Item> items;
    for (const SFSObject list = lists.GetSFSObject(id); const SFSEntry& entry : list.Entries()) {
      // A string is a duration and means one piece for that time: "2h" gives amount 1 and
      // 7'200'000 ms, whereas 50 gives amount 50 and no duration.
      const auto* duration = entry.value.As<QString>();
      items.push_back({.resourceId = ResourceId(entry.key),
                       .amount = duration ? 1 : list.GetInt(entry.key),
                       .durationMs = duration ? ParseDuration(*duration) : 0});
    }
    SetList(id.toInt(), items);
  }
}

std::vector<SFSObject> Catalogue::Rows(const QString& table) const {
  return SectionOf(*this, table).GetSFSArray(table).Objects();
}

std::optional<SFSObject> Catalogue::FindRow(const QString& table, int value, const QString& key) const {
  // A row without the key gives no value and so matches nothing.
  for (const SFSObject& row : Rows(table))
    if (row.FindInt(key) == value) return row;
  return std::nullopt;
}

SFSObject Catalogue::Row(const QString& table, int value, const QString& key) const {
  if (const auto row = FindRow(table, value, key)) return *row;
  throw Refusal(QString("%1 has no row with %2 %3").arg(table, key).arg(value));
}

int Catalogue::ResourceId(const QString& name) const {
  for (const SFSObject& row : Rows("resource_array"))
    if (row.GetUtfString("name") == name) return row.GetInt("id");
  throw Refusal("no resource is named " + name);
}

std::vector<Item> Catalogue::List(int listId) const {
  return Row(listTable, listId).GetSFSArray("resource_list_items").Map([](const SFSObject& item) {
    return Item{item.GetInt("resource_id"), item.GetInt("amount"), item.GetLong("duration")};
  });
}

// A level's xp is the bound at which it ends, so the rows must ascend. With bounds 100 and 250 for
// levels 1 and 2, 99 xp is level 1 and 100 is level 2. At or past the last bound the last level
// stays, and an empty table gives 1.
int Catalogue::LevelAt(int xp) const {
  int id = 1;
  for (const SFSObject& level : Rows("level_array")) {
    id = level.GetInt("id");
    if (xp < level.GetInt("xp")) break;
  }
  return id;
}

QString Catalogue::Setting(const QString& type, const QString& key) const {
  const auto rows = Rows(settingTable);
  const auto row = std::ranges::find_if(rows, IsSetting(type, key));
  RefuseUnless(row != rows.end(), QString("no setting %1/%2").arg(type, key));
  return row->GetUtfString("value");
}

void Catalogue::SetRows(const QString& table, const std::vector<SFSObject>& rows) {
  SectionOf(*this, table).PutSFSArray(table, SFSArray::FromObjects(rows));
}

void Catalogue::AddRow(const QString& table, const SFSObject& row) {
  SFSObject& section = SectionOf(*this, table);
  section.PutSFSArray(table, section.GetSFSArray(table).AddSFSObject(row));
}

void Catalogue::EditRow(const QString& table, int id, const SFSObject& changes) {
  SFSObject edited = Row(table, id).PutAll(changes);
  // PutAll has stored the nulls as values, so their keys are taken out afterwards.
  for (const QString& key : changes.GetKeys())
    if (changes.IsNull(key)) edited.RemoveElement(key);
  auto rows = Rows(table);
  // Replaced in place, because the order of rows can matter, as in LevelAt.
  std::ranges::replace_if(
      rows, [id](const SFSObject& row) { return row.GetInt("id") == id; }, edited);
  SetRows(table, rows);
}

void Catalogue::SetList(int listId, const std::vector<Item>& items) {
  SFSArray rows;
  for (const Item& item : items) rows.AddSFSObject(item.ToSFSObject());
  const auto list = SFSObject().PutInt("id", listId).PutSFSArray("resource_list_items", rows);
  if (FindRow(listTable, listId))
    EditRow(listTable, listId, list);
  else
    AddRow(listTable, list);
}

void Catalogue::SetSetting(const QString& type, const QString& key, const QString& value) {
  // Setting returns the first match, so an old row left in place would hide the new value.
  RemoveSetting(type, key);
  AddRow(settingTable, SettingRow(type, key, value));
}

void Catalogue::RemoveSetting(const QString& type, const QString& key) {
  auto rows = Rows(settingTable);
  std::erase_if(rows, IsSetting(type, key));
  SetRows(settingTable, rows);
}

SFSObject Catalogue::SettingRow(const QString& type, const QString& key, const QString& value) {
  return SFSObject().PutUtfString("type", type).PutUtfString("key", key).PutUtfString("value", value);
}

}  // namespace standin
