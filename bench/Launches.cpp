#include "Launches.h"

#include <QProcess>
#include <QThread>

#include "Tour.h"
#include "launch/Milestone.h"

namespace {

constexpr int launchCount = 5;
constexpr int patienceMillis = 60'000;

using Milestones = std::map<QString, LaunchTime>;

QString Program(const QString& name) { return QCoreApplication::applicationDirPath() + '/' + name; }

Milestones Launch(const QString& name, const QStringList& arguments = {}) {
  QProcess process;
  const double start = WallMillis();
  process.start(Program(name), arguments);
  if (!process.waitForFinished(patienceMillis) || process.exitCode() != 0)
    throw Failure(name + " failed: " + process.readAllStandardError().right(1000));
  Milestones milestones;
  while (process.canReadLine()) {
    const QByteArrayList words = process.readLine().trimmed().split(' ');
    // A line "frame 5200 80" from a process started at 5000 gives 200 of wall time and 80 of
    // processor time. If a milestone is printed twice, the first one stays.
    milestones.try_emplace(words[0],
                           LaunchTime{words.value(1).toDouble() - start, words.value(2).toDouble()});
  }
  return milestones;
}

LaunchTime Median(const std::vector<Milestones>& launches, const QString& milestone) {
  const auto median = [&](double LaunchTime::*clock) {
    std::vector<double> times;
    for (const Milestones& launch : launches) times.push_back(launch.at(milestone).*clock);
    std::ranges::sort(times);
    // Of five sorted times this takes index 2, the middle one.
    return times[times.size() / 2];
  };
  return {median(&LaunchTime::wall), median(&LaunchTime::cpu)};
}

}  // namespace

Launches MeasureLaunches() {
  const QTemporaryDir folder;
  const QString settings = folder.filePath("settings.json");
  const QString dataDir = folder.filePath("player");

  QProcess standIn;
  // Runs on a thrown failure too, and before the folder is removed, as locals are destroyed in
  // reverse order.
  const auto stop = qScopeGuard([&] {
    standIn.kill();
    standIn.waitForFinished();
  });
  standIn.start(Program("dornel-standin"), {"--write-settings", settings});
  for (const QDeadlineTimer deadline(patienceMillis); !QFile::exists(settings); QThread::msleep(10)) {
    if (deadline.hasExpired()) throw Failure("the stand-in does not start");
  }
  Tour({.settingsFile = settings, .dataDir = dataDir}).StartAtMenu();

  std::vector<Milestones> empty;
  std::vector<Milestones> game;
  // The two programs take turns, so that a slow spell of the machine touches both.
  for (int i = 0; i < launchCount; ++i) {
    empty.push_back(Launch("dornel-bench-empty"));
    game.push_back(Launch("dornel-bench-game", {settings, dataDir}));
  }
  return {Median(empty, "frame"), Median(game, "frame"), Median(game, "home")};
}
