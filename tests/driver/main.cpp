/*
 * Runs one script against a whole game session and reports through the exit code. main prepares
 * the process, parses the options and prints the problems; Play builds the session, launches it
 * and plays the script. Problems are either collected along the way or thrown, and a thrown one
 * ends the run and is reported alone.
 */
#include <QCommandLineParser>
#include <QGuiApplication>

#include "GameSession.h"
#include "Script.h"

namespace {

GameSession::Options ReadOptions(const QCommandLineParser& parser) {
  // toUInt gives 0 for bad text as well as for "0", so only the flag tells them apart; a negative
  // seed is refused too.
  bool isNumber = false;
  const quint32 seed = parser.value("seed").toUInt(&isNumber);
  if (!isNumber) throw Failure("--seed needs a whole number");
  return {parser.value("settings"), parser.value("data-dir"), seed,
          GameSession::ReadWindowSize(parser.value("size"))};
}

// Gives what went wrong without stopping the script: the app's caught errors and the stand-in's complaints.
QStringList Play(const QCommandLineParser& parser) {
  if (parser.positionalArguments().size() != 1) throw Failure("name one script, or - for standard input");
  const QString path = parser.positionalArguments().first();
  QFile file(path);
  if (!(path == "-" ? file.open(stdin, QIODevice::ReadOnly) : file.open(QIODevice::ReadOnly)))
    throw Failure("cannot read " + path);
  QTextStream script(&file);
  QTextStream output(stdout);

  QStringList problems;
  GameSession session(ReadOptions(parser));
  // Subscribed before Launch, so that errors during the launch are collected too. The list is
  // declared before the session and therefore outlives it.
  Errors::Caught.Subscribe(&session, [&problems](const QString& error) { problems.append(error); });
  session.Launch();
  PlayScript(session, script, output);
  return session.HasBackend() ? problems + session.Backend().complaints : problems;
}

}  // namespace

int main(int argc, char** argv) {
  // Qt reads the platform settings when the application object is made, so this must come first.
  Driver::PrepareProcess();
  const QGuiApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription("Plays Dornel from a script, without a display and on the stepped clock.");
  parser.addHelpOption();
  parser.addOptions(
      {{"settings", "Play against the backend that <file> names, not a stand-in of its own.", "file"},
       {"data-dir", "Keep the player in <dir> for the next run.", "dir"},
       {"seed", "Roll the dice from <n>.", "n", "1"},
       {"size", "Play in a window of <width>x<height> pixels.", "size", "540x960"}});
  parser.addPositionalArgument("script", "A file of one step a line, or - for standard input.");
  // Ends the process itself for --help or an unknown option.
  parser.process(application);

  QStringList problems;
  try {
    problems = Play(parser);
  } catch (const std::exception& error) {
    problems.append(error.what());
  }
  for (const QString& problem : problems) QTextStream(stderr) << "dornel-drive: " << problem << Qt::endl;
  return problems.isEmpty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
