#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QSaveFile>

#include "platform/runtime/Errors.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "standin/StandIn.h"

namespace {

uint Number(const QCommandLineParser& parser, const QString& option, uint largest, uint fallback) {
  if (!parser.isSet(option)) return fallback;
  bool ok = false;
  const uint number = parser.value(option).toUInt(&ok);
  if (!ok || number > largest)
    throw Failure(QString("--%1 needs a number from 0 to %2").arg(option).arg(largest));
  return number;
}

// The file appears whole, so a script can wait for it to know that the stand-in listens.
void WriteSettings(const QString& path, const QJsonObject& settings) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
      file.write(QJsonDocument(settings).toJson()) < 0 || !file.commit())
    throw Failure(QString("cannot write %1: %2").arg(path, file.errorString()));
}

}  // namespace

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription("Plays Dornel's game server, route service and content host on loopback.");
  parser.addHelpOption();
  parser.addOptions({{"data-dir", "Keep the accounts in <dir>; without it they end with the run.", "dir"},
                     {"seed", "Roll the dice from <n>; without it every run differs.", "n"},
                     {"write-settings", "Once listening, write a client's settings to <file>.", "file"},
                     {"game-port", "The game server's port; without it any free one.", "port"},
                     {"web-port", "The HTTP port; without it any free one.", "port"}});
  parser.process(application);

  try {
    standin::StandIn standIn(
        {.dataDir = parser.value("data-dir"),
         .seed = Number(parser, "seed", UINT_MAX, QRandomGenerator::global()->generate()),
         .gamePort = static_cast<int>(Number(parser, "game-port", USHRT_MAX, 0)),
         .webPort = static_cast<int>(Number(parser, "web-port", USHRT_MAX, 0))});
    if (parser.isSet("write-settings"))
      WriteSettings(parser.value("write-settings"), standIn.ClientSettings());
    Log::Info(QString("[StandIn] game server on port %1, web on %2")
                  .arg(standIn.server.Port())
                  .arg(standIn.web.Url("/")));
    const FrameLoop frames;
    return QCoreApplication::exec();
  } catch (const std::exception& error) {
    Log::Error(QString("dornel-standin: ") + error.what());
    return 1;
  }
}
