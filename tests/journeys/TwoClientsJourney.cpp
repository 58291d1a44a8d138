/*
 * Plays one realtime match between two separate client processes and checks that both end with the
 * same scores. The process running the test holds the server and plays one seat through the
 * fixture, while the other client follows a text script and reports through its exit code.
 */
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

#include "RealtimeFixture.h"
#include "app/localdata/LocalData.h"

// This process is one client and holds the stand-in; dornel-drive is the other.
class TwoClientsJourney : public RealtimeFixture {
 protected:
  void StartOtherClient(const QByteArray& script) {
    const auto write = [this](const QString& name, const QByteArray& content) {
      QFile file(otherDevice.filePath(name));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(content);
    };
    write("settings.json", QJsonDocument(standIn.ClientSettings()).toJson());
    // Named like this client's own data file, so that the other one finds it in its data
    // directory. The keys count as present even with null values, which keeps first-run screens
    // out of the script's way.
    write(QFileInfo(LocalData::FilePath()).fileName(),
          R"({"agreement": null, "tutorial": null, "quvesto_coin_tutorial": null})");
    write("script", script);
    other.setProcessChannelMode(QProcess::MergedChannels);
    other.start(QCoreApplication::applicationDirPath() + "/dornel-drive",
                {"--settings", otherDevice.filePath("settings.json"), "--data-dir", otherDevice.path(),
                 otherDevice.filePath("script")});
    ASSERT_TRUE(other.waitForStarted());
    // The other process runs on the wall clock, so this one cannot rush ahead of it.
    needsRealTime = [] { return true; };
  }

  // Declared before the process, so it is destroyed after it: the directory outlives the client
  // that uses it.
  QTemporaryDir otherDevice;
  QProcess other;
};

TEST_F(TwoClientsJourney, EndWithTheSameScoresAndWinner) {
  // The two clocks drift apart on a busy machine, so nothing here may run out.
  SetRules(2, 600, 0);
  standIn.catalogue.SetSetting("Realtime", "matchMakeTimeout", "600");
  standIn.catalogue.SetSetting("GameMinLevel", "pvpButton", "1");
  server.botWaitSeconds = 600;
  // The first seat scores 400 and then nothing. The second keeps a 1 and a 5 for 150, then another
  // 1 for 100, which makes 250.
  server.scripts = {{{threeFours, tumbik}, {loneOne, {2, 5, 3, 4, 6, 6}, loneOne}}};
  Search();
  // The other client starts after this request has arrived, so this one is first in the queue and
  // gets the first list of rolls.
  WaitUntil("the first client waits", [this] { return Sent("FindMatch") == 1; });

  // Waiting for playerTurn to go before waiting for it again keeps the script from taking the turn
  // just banked for the next one.
  StartOtherClient(R"(
    wait openChest
    gone curtain
    tap openChest
    tap ChestDialog/continue
    tap freePlay
    wait rivalCard
    expect rivalScorePanel/totalScore 400
    wait playerTurn
    tap cup
    run 2.5
    tap die0
    tap cup
    run 2.5
    tap die1
    tap chatButton
    tap quickText#1
    tap bank
    gone playerTurn
    wait playerTurn
    tap cup
    run 2.5
    tap die0
    tap bank
    wait rivalResult/winner
    expect playerResult/finalScore 250
    expect rivalResult/finalScore 400
  )");
  PlayTurn();
  Expect("rivalTexts/bubbleText", "سلام رفیق!", 90);
  PlayToTheEnd();
  ExpectResult("بردی");
  EXPECT_EQ(OwnSeat().Score(), 400);
  EXPECT_EQ(RivalSeat().Score(), 250);
  WaitUntil("the other client ends", [this] { return other.state() == QProcess::NotRunning; });
  EXPECT_EQ(other.exitStatus(), QProcess::NormalExit);
  // A failed script prints its output here, with the error stream merged in.
  EXPECT_EQ(other.exitCode(), 0) << other.readAll().toStdString();
}
