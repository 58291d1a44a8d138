#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTcpServer>
#include <QUrl>

#include "platform/runtime/Errors.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "standin/StandIn.h"

namespace {

// Returns `fallback` unchecked when the option is absent. Text, a negative number or one above
// `largest` throws: with a largest of 65535, "70000" and "-1" are both refused.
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
  // QSaveFile writes to a temporary file and puts it in place on commit. The permissions are
  // narrowed to the owner before any content is written.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
      file.write(QJsonDocument(settings).toJson()) < 0 || !file.commit())
    throw Failure(QString("cannot write %1: %2").arg(path, file.errorString()));
}

struct Ports {
  int game = 0;  // 0: any free port
  int web = 0;
};

// Tries the port by listening on it; the probe closes on return, which leaves the port for the
// real server. Port 0 must be excluded, since listening on it succeeds with an arbitrary port.
bool Free(int port) {
  QTcpServer probe;
  return port > 0 && probe.listen(QHostAddress::LocalHost, static_cast<quint16>(port));
}

// A client started on the last run keeps its addresses, so this run listens where that one did if it can.
Ports PortsOf(const QString& path) {
  QFile file(path);
  // A file that cannot be opened leaves both ports at 0, as on a first run.
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QJsonObject settings = QJsonDocument::fromJson(file.readAll()).object();
  const int game = settings["server"].toObject()["port"].toInt();
  // A QUrl without a port gives -1, and a missing "port" above gives 0. Free refuses both, so
  // damaged or partial settings also end as "any free port".
  const int web = QUrl(settings["termsUrl"].toString()).port();
  return {.game = Free(game) ? game : 0, .web = Free(web) ? web : 0};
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
                     {"web-port", "The HTTP port; without it any free one.", "port"},
                     {"ports-from", "Where free, take the ports that the settings in <file> name.", "file"}});
  parser.process(application);

  try {
    const Ports earlier = PortsOf(parser.value("ports-from"));
    // A port given as an option wins over the earlier one and is not probed first.
    standin::StandIn standIn(
        {.dataDir = parser.value("data-dir"),
         .seed = Number(parser, "seed", UINT_MAX, QRandomGenerator::global()->generate()),
         .gamePort = static_cast<int>(Number(parser, "game-port", USHRT_MAX, earlier.game)),
         .webPort = static_cast<int>(Number(parser, "web-port", USHRT_MAX, earlier.web))});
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
