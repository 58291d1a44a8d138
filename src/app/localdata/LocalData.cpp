/*
 * Keeps the device's flags in a shared map and mirrors them to one file, while the account record
 * goes to the AccountStore. Load fills the map at creation, and it is saved at each pause and at
 * the end. File errors are logged and the map stays in use; SaveUser and LoadUser let storage
 * errors through to their caller.
 */
#include "app/localdata/LocalData.h"

#include "app/config/BuildSetting.h"
#include "app/link/InitialDataHandler.h"
#include "app/player/User.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Log.h"
#include "platform/storage/AccountStore.h"
#include "platform/storage/DataFolder.h"

namespace {

constexpr auto accountKey = "User";
constexpr auto hintKey = "gameplay_hint";

// Fills in only what is missing: a file with music set to false keeps that, and gains sfx and
// hints set to true.
SFSObject WithDefaults(SFSObject map) {
  for (const char* key : {"music", "sfx", hintKey}) {
    if (map.IsNull(key)) map.PutBool(key, true);
  }
  return map;
}

struct LocalMap {
  SFSObject map = WithDefaults({});
};

QString FileName() { return BuildSetting::ServerName() + ".bin"; }

// The server's name is part of both the file and the account name, so each server has its own
// pair.
QString AccountName() { return BuildSetting::ServerName() + '.' + accountKey; }

// The game goes on from memory when the disk fails it.
void LoggingErrors(const QString& what, const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& error) {
    Log::Error("LocalData could not " + what + ": " + error.what());
  }
}

}  // namespace

SFSObject& LocalData::Map() { return Shared<LocalMap>().map; }

QString LocalData::FilePath() { return DataFolder::Path(FileName()); }

void LocalData::Load() {
  // Reset first, so that an absent or unreadable file leaves the defaults and not the earlier
  // contents.
  Map() = WithDefaults({});
  LoggingErrors("be loaded", [] {
    const auto json = DataFolder::Read(FileName());
    if (!json) return;
    Map() = WithDefaults(SFSObject::NewFromJsonData(*json));
    Log::Info("LocalData loaded");
  });
  // Older versions kept the account in the file.
  LoggingErrors("move the account", [] {
    if (const auto account = Map().FindSFSObject(accountKey)) SaveUser(*account);
  });
}

void LocalData::Save() {
  LoggingErrors("be saved", [] {
    DataFolder::Write(FileName(), Map().ToJson().toUtf8());
    Log::Info("LocalData saved");
  });
}

void LocalData::Clear() {
  LoggingErrors("be cleared", [] {
    DataFolder::Remove(FileName());
    Log::Info("LocalData cleared");
  });
}

void LocalData::SaveUser(SFSObject record) {
  record.RemoveElement("profile");
  // One that would not load again must never be stored: every later start would fail on it.
  User().LoadData(record);
  // The order matters: if this write throws, the map still holds the account and LoadUser can find
  // it there.
  Shared<AccountStore>().Write(AccountName(), record.ToJson().toUtf8());
  Map().RemoveElement(accountKey);
  Save();
}

bool LocalData::LoadUser(User& user) {
  // An account that could not be moved out of the file yet is still the player's.
  auto record = Map().FindSFSObject(accountKey);
  if (!record) {
    const auto stored = Shared<AccountStore>().Read(AccountName());
    // False means that no account is stored, which makes SmartFoxManager sign up.
    if (!stored) return false;
    record = SFSObject::NewFromJsonData(*stored);
  }
  user.LoadData(*record);
  return true;
}

void LocalData::ChangeSetting() {
  const Profile& profile = Require(Shared<User>().profile, "the player's profile");
  // The limit itself still gets hints: with a limit of 5, level 5 keeps them and level 6 turns
  // them off.
  if (Require(profile.level, "the player's level").id <=
      SettingExtension::GetHintMaxLevel(Shared<Settings>()))
    return;
  Map().PutBool(hintKey, false);
  Save();
}

void LocalData::OnCreated() {
  Load();
  InitialDataHandler::OnDataReceived.Subscribe(this, [] { ChangeSetting(); });
  Application::PauseChanged.Subscribe(this, [](bool paused) {
    if (paused) Save();
  });
}

void LocalData::OnDestroyed() { Save(); }
