/*
 * Runs the wanted groups of measurements in turn and prints results as a name and a number on
 * standard output, while breakdowns and errors go to standard error. BenchFrames plays a Tour
 * under the FrameMeter, BenchGrowth compares resident memory before and after many laps, and
 * BenchLaunch turns launch medians into ratios. An exception ends the run with a failure code, so
 * the groups after it are not measured.
 */
#include <QCommandLineParser>
#include <QLoggingCategory>

#include "FrameMeter.h"
#include "Launches.h"
#include "Tour.h"

namespace {

using Frames = std::vector<FrameMeter::Frame>;

void Print(const char* name, double value) {
  // Keeps one decimal: 12.34 is printed as 12.3.
  QTextStream(stdout) << name << ' ' << std::round(value * 10) / 10 << Qt::endl;
}

// Needs frames sorted by time, as Record gives them, and at least one of them. For 201 frames the
// 99th percentile is index 200 * 99 / 100 = 198, and 100 gives the slowest.
double Percentile(const Frames& frames, size_t percent) {
  return frames.at((frames.size() - 1) * percent / 100).millis;
}

// Says on standard error where to look.
void PrintBreakdown(const Frames& frames) {
  std::map<QString, Frames> byActivity;
  // The frames arrive sorted and are appended in that order, so each group is sorted as well,
  // which Percentile relies on.
  for (const auto& frame : frames) byActivity[frame.during].push_back(frame);
  for (const auto& [activity, own] : byActivity) {
    std::fprintf(stderr, "  %-40s %5zu frames, median %5.1f, p99 %5.1f, worst %5.1f\n", qPrintable(activity),
                 own.size(), Percentile(own, 50), Percentile(own, 99), Percentile(own, 100));
  }
}

double Megabytes(const QString& field) {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) throw Failure("cannot read " + status.fileName());
  // Cuts out the number between the field's name and its unit: "VmHWM: 204800 kB" gives 200.
  return QString(status.readAll()).section(field + ':', 1).section("kB", 0, 0).toDouble() / 1024;
}

void BenchLaunch() {
  constexpr double sceneDelay = 600;
  const Launches launches = MeasureLaunches();
  Print("first_frame_ratio", launches.firstFrame.wall / launches.emptyFrame.wall);
  Print("first_frame_cpu_ratio", launches.firstFrame.cpu / launches.emptyFrame.cpu);
  Print("empty_frame_ms", launches.emptyFrame.wall);
  // The delay comes off the wall time only, so 1500 becomes 900, while the processor time below
  // stays whole.
  Print("home_ready_ms", launches.home.wall - sceneDelay);
  Print("home_ready_cpu_ms", launches.home.cpu);
}

void BenchFrames(FrameMeter& meter) {
  Tour tour(GameSession::Options{});
  tour.StartAtMenu();
  // First, so that each dialog is met as on its first use.
  const Frames dialogs = meter.Record([&] {
    tour.OpenDialogs();
    tour.OpenLongLeaderboard();
  });
  PrintBreakdown(dialogs);
  const Frames play = meter.Record([&] {
    tour.VisitPages();
    tour.PlayNormalGame();
    tour.PlayRealtimeMatch();
    tour.PlayDiceGrid();
  });
  PrintBreakdown(play);
  Print("frame_median_ms", Percentile(play, 50));
  Print("frame_p99_ms", Percentile(play, 99));
  Print("frame_max_ms", std::max(Percentile(play, 100), Percentile(dialogs, 100)));
  // Taken outside Record, so the frames of these taps are in none of the percentiles.
  Print("tap_frames", tour.SlowestTap());
  Print("peak_rss_mb", Megabytes("VmHWM"));
}

void BenchGrowth() {
  Tour tour(GameSession::Options{});
  tour.StartAtMenu();
  // Ten switches and a reload.
  const auto lap = [&] {
    for (int i = 0; i < 5; ++i) tour.SwitchSceneTwice();
    tour.Reload();
  };
  // The first lap fills caches and loads what is loaded once, so that the baseline does not count
  // it as growth.
  lap();
  const double before = Megabytes("VmRSS");
  for (int i = 0; i < 20; ++i) lap();
  // From 200 to 210 megabytes is a growth of 5 percent.
  Print("rss_growth_percent", (Megabytes("VmRSS") / before - 1) * 100);
}

}  // namespace

int main(int argc, char** argv) {
  Driver::PrepareProcess();
  FrameMeter meter(argc, argv);
  QLoggingCategory::setFilterRules("default.info=false");
  QCommandLineParser parser;
  parser.setApplicationDescription("Measures Dornel on the software renderer, against the stand-in.");
  parser.addHelpOption();
  parser.addPositionalArgument("groups", "Any of frames, growth and launch; all without one.");
  parser.process(meter);
  const auto wanted = [groups = parser.positionalArguments()](const QString& group) {
    return groups.isEmpty() || groups.contains(group);
  };

  try {
    // Frames come first: the peak of memory is the process's.
    if (wanted("frames")) BenchFrames(meter);
    if (wanted("growth")) BenchGrowth();
    if (wanted("launch")) BenchLaunch();
  } catch (const std::exception& error) {
    QTextStream(stderr) << "dornel-bench: " << error.what() << Qt::endl;
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
