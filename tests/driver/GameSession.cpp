#include "GameSession.h"

#include <QRegularExpression>

#include "app/config/BuildSetting.h"
#include "app/localdata/LocalData.h"
#include "app/scenes/SceneLoader.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Random.h"
#include "platform/storage/DataFolder.h"

GameSession::GameSession(const Options& options)
    : dataDir(options.dataDir.isEmpty() ? temporaryDir.emplace().path() : options.dataDir),
      settingsFile(options.settingsFile),
      windowSize(options.windowSize) {
  Random::Seed(options.seed);
  if (settingsFile.isEmpty()) {
    // A data folder that is kept holds an account, which the next run's stand-in must know.
    standIn.emplace(
        standin::Options{.dataDir = temporaryDir ? QString() : dataDir + "/standin", .seed = options.seed});
  }
  // A backend outside this process lives in real time. A reply that the stand-in drips follows the stepped
  // clock, so waiting for it in real time would only slow the test.
  needsRealTime = [this] { return !standIn || RequestsNeedRealTime(standIn->web); };
  Application::QuitRequested.Subscribe(this, [this] { quitRequested = true; });
  PowerOn();
}

QSize GameSession::ReadWindowSize(const QString& text) {
  static const QRegularExpression form(R"(^(\d{2,5})x(\d{2,5})$)");
  const QRegularExpressionMatch match = form.match(text.trimmed());
  if (!match.hasMatch()) throw Failure("a window size is WIDTHxHEIGHT, as in 540x1200, not " + text);
  return {match.captured(1).toInt(), match.captured(2).toInt()};
}

void GameSession::Launch() {
  LocalData::Save();
  quitRequested = false;
  Shared<SceneLoader>().ReloadGame();
  Step();
}

void GameSession::Quit() {
  stage.reset();
  PowerOn();
}

void GameSession::Kill() {
  const QString name = QFileInfo(LocalData::FilePath()).fileName();
  const auto saved = DataFolder::Read(name);
  stage.reset();

  // Takes back what the app saved on its way out.
  DataFolder::Set(dataDir);
  if (saved) {
    DataFolder::Write(name, *saved);
  } else {
    DataFolder::Remove(name);
  }
  PowerOn();
}

void GameSession::Restart() {
  Quit();
  Launch();
}

void GameSession::PowerOn() {
  BuildSetting::Instance() =
      standIn ? BuildSetting::FromJson(standIn->ClientSettings()) : BuildSetting::FromFile(settingsFile);
  DataFolder::Set(dataDir);
  LocalData::Load();
  Application::SetPaused(false);
  stage.emplace(windowSize);
}
