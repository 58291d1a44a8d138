/*
 * Answers requests from stored replies while a tutorial runs. The script registers itself as the
 * shared instance when it is created with the switch on, Response then hands out its replies one
 * after another, and OnDestroyed withdraws it. FinishTutorial and LoadTutorial turn forceEnable on
 * around a change of scene, and the script's destruction turns it off.
 */
#include "normalgame/tutorial/TutorialScript.h"

#include <QFile>

#include "app/localdata/LocalData.h"
#include "app/localdata/TutorialSwitch.h"
#include "app/player/User.h"
#include "app/scenes/SceneLoader.h"
#include "normalgame/model/NormalGame.h"
#include "platform/runtime/Log.h"

namespace {

struct RunningTutorial {
  Ref<TutorialScript> instance;
};

Ref<TutorialScript>& Instance() { return Shared<RunningTutorial>().instance; }

// Throws a Failure when the file cannot be opened.
SFSObject ReadReply(const QString& name) {
  QFile file(":/assets/tutorial/" + name + ".json");
  if (!file.open(QIODevice::ReadOnly)) throw Failure("cannot read the tutorial's reply " + name);
  return SFSObject::NewFromJsonData(QString::fromUtf8(file.readAll()));
}

// A row with a real id stands for the player.
SFSArray WithLocalPlayer(const SFSArray& leaderboard) {
  const User& user = Shared<User>();
  std::vector<SFSObject> rows = leaderboard.Objects();
  for (SFSObject& row : rows) {
    // Rows with an id of 0 or less are invented opponents and keep their stored data.
    if (row.GetInt("user_id") <= 0) continue;
    row.PutInt("user_id", user.id)
        .PutInt("avatar", user.profile->avatar)
        .PutUtfString("name", user.profile->name)
        .PutInt("level", user.profile->level->id)
        .PutSFSArray("user_collections", {});
  }
  return SFSArray::FromObjects(rows);
}

}  // namespace

void TutorialScript::OnCreated() {
  if (TutorialSwitch::Enabled()) Instance() = this;
}

void TutorialScript::OnDestroyed() {
  // If another script has registered in the meantime, this one must leave both the instance and
  // the switch alone.
  if (Instance().get() != this) return;
  Instance() = nullptr;
  Shared<TutorialSwitch>().forceEnable = false;
}

std::optional<SFSObject> TutorialScript::Response() {
  if (!Instance()) return std::nullopt;
  TutorialScript& script = *Instance();
  if (script.responseIndex == script.texts.size()) {
    Log::Warning("The tutorial has run out of replies");
    FinishTutorial();
    return std::nullopt;
  }
  // The index moves on before the file is read, so each call uses up one reply even if reading it
  // fails.
  SFSObject reply = ReadReply(script.texts[script.responseIndex++]);
  if (const auto rows = reply.FindSFSArray("leaderboard"))
    reply.PutSFSArray("leaderboard", WithLocalPlayer(*rows));
  return reply;
}

void TutorialScript::FinishTutorial() {
  // Written before the instance is looked at, so the tutorial counts as finished even when no
  // script is running.
  LocalData::Map().PutNull(TutorialSwitch::KEY);
  LocalData::Save();
  if (!Instance()) return;
  // The board lives on behind the curtain, and a roll under way must stay offline.
  Shared<TutorialSwitch>().forceEnable = true;
  Shared<SceneLoader>().LoadMenuScene(nullptr, true);
}

void TutorialScript::LoadTutorial() {
  // Leaves before the switch is touched; otherwise it would stay forced on with no tutorial on its
  // way.
  if (Shared<SceneLoader>().IsBusy()) return;
  // Must be on before the scene loads, because the new script asks Enabled() in OnCreated.
  Shared<TutorialSwitch>().forceEnable = true;
  Shared<SceneLoader>().LoadGameScene(NormalGame::TutorialNormalGame(), false);
}
