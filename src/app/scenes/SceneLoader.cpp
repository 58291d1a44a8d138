/*
 * Switches scenes in coroutines. The loaders hand over the scene's data first; ChangeScene then
 * announces the switch, waits for the curtain, unloads the old scene, loads the new one and
 * reports success or failure. Two flags, joined in IsBusy, keep switches from overlapping, while
 * ReloadGame yields only to another reload and cancels the rest.
 */
#include "app/scenes/SceneLoader.h"

#include "app/games/GamePlayData.h"
#include "app/games/MenuData.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Wait.h"

namespace {

// Long enough for the curtain to close.
constexpr int switchDelay = 600;

// Keeps a guard set for as long as a switch lives, however it ends.
class Raised {
 public:
  explicit Raised(bool& guard) : guard(guard) { guard = true; }
  // A copy's destructor would clear the flag while the switch still runs.
  Raised(const Raised&) = delete;
  ~Raised() { guard = false; }

 private:
  bool& guard;
};

// Notes an error caught while a scene's components are made and started: such a scene cannot run.
class StartWatch : public Owner {
 public:
  // Has to exist before the load begins, and counts any error caught during its life, whatever
  // raised it.
  StartWatch() {
    Errors::Caught.Subscribe(this, [this] { failed = true; });
  }
  bool failed = false;
};

}  // namespace

QString NameOf(SceneName sceneName) {
  // Must keep the order of SceneName, whose value is the index: Game is 2 and gives the third
  // name. A value past the end makes at() throw.
  constexpr std::array names{"Awake", "Menu", "Game", "Realtime", "DiceGrid"};
  return names.at(static_cast<size_t>(sceneName));
}

// The guards must still be there when the switches under way let go of them.
SceneLoader::~SceneLoader() { EndLife(); }

Task SceneLoader::LoadMenuScene(std::shared_ptr<Tournament> tournament, bool withUI) {
  MenuData::Set(std::move(tournament));
  return ChangeScene(SceneName::Menu, withUI, switchDelay);
}

Task SceneLoader::LoadGameScene(std::shared_ptr<NormalGame> normalGame, bool newGame) {
  GamePlayData::SetNormalGameData(std::move(normalGame), newGame);
  return ChangeScene(SceneName::Game, true, switchDelay);
}

Task SceneLoader::LoadDeckGridScene(std::shared_ptr<DiceGridGame> diceGridGame, bool newGame) {
  GamePlayData::SetDiceGridGameData(std::move(diceGridGame), newGame);
  return ChangeScene(SceneName::DiceGrid, true, switchDelay);
}

Task SceneLoader::LoadRealtime(std::shared_ptr<RealtimeGame> game) {
  co_await UnloadScene(SceneName::Realtime);
  GamePlayData::SetRealtimeGameData(std::move(game));
  // Tested after the unload, because another switch may have begun during that wait.
  if (IsBusy()) co_return;
  const Raised guard(changingScene);
  co_await WaitUnscaled(ToSeconds(Millis(switchDelay)));
  const StartWatch watch;
  co_await LoadSceneAdditive(SceneName::Realtime);
  SetActiveScene(SceneName::Realtime);
  co_await NextFrame();
  if (watch.failed) SceneChangeFailed.RaiseGuarded();
}

Task SceneLoader::ChangeScene(SceneName sceneName, bool withUI, int delayMillisecond) {
  if (IsBusy()) co_return;
  // Stands outside the try, so the flag is still up while the catch block raises
  // SceneChangeFailed.
  const Raised guard(changingScene);
  try {
    SceneChanging.Raise(sceneName, withUI);
    co_await WaitUnscaled(ToSeconds(Millis(delayMillisecond)));
    co_await UnloadScene(currentActiveScene);
    const StartWatch watch;
    co_await LoadSceneAdditive(sceneName);
    SetActiveScene(sceneName);
    Scenes::SetActive(currentActiveScene);
    SceneChanged.Raise(sceneName, withUI);
    co_await NextFrame();
    // The frame's wait lets errors from the starting components reach the watch. SceneChanged is
    // already out by then, so a scene that fails here raises both events.
    if (watch.failed) throw Failure("the scene " + NameOf(sceneName) + " could not start");
  } catch (...) {
    SceneChangeFailed.RaiseGuarded();
    throw;
  }
}

Task SceneLoader::ReloadGame() {
  if (reloading) return {};
  CancelPending();
  // The first switch after the reload has no earlier scene to unload.
  currentActiveScene = nullptr;
  return Reload();
}

Task SceneLoader::Reload() {
  const Raised guard(reloading);
  co_await Scenes::LoadSingle(NameOf(SceneName::Awake));
}

Task SceneLoader::UnloadScene(SceneName sceneName) { return UnloadScene(Scenes::Find(NameOf(sceneName))); }

Task SceneLoader::UnloadScene(Scene* scene) {
  if (!IsAlive(scene)) co_return;
  // Copied first, since the scene may be gone once the unload ends.
  const QString name = scene->sceneName;
  co_await Scenes::Unload(scene);
  SceneUnloaded.Raise(name);
}

Task SceneLoader::LoadSceneAdditive(SceneName sceneName) {
  const QString name = NameOf(sceneName);
  co_await Scenes::LoadAdditive(name);
  SceneLoaded.Raise(Scenes::Find(name));
}

void SceneLoader::SetActiveScene(SceneName sceneName) {
  currentActiveScene = Scenes::Find(NameOf(sceneName));
}
