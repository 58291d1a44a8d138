#pragma once

// Milliseconds from the start of a process: on the wall clock, and of processor time in all its threads.
struct LaunchTime {
  double wall = 0;
  double cpu = 0;
};

struct Launches {
  LaunchTime emptyFrame;
  LaunchTime firstFrame;
  LaunchTime home;
};

// The medians of several launches of a player whose content is cached, against a stand-in process.
Launches MeasureLaunches();
