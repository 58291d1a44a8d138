/*
 * Runs a real SmartFox client against a plain TCP socket on the local host, where the test plays
 * the server. Dial and Connect bring a link up, and the client's three events are written into one
 * list of strings, so their order can be checked across kinds. Bytes travel through Qt's event
 * loop in real time, while deadlines run on game time, which Run moves on frame by frame. Handlers
 * are called from ProcessEvents, so a test can look at the client after it has read something and
 * before it has told anyone.
 */
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <functional>

#include "platform/network/Deadlines.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/sfs/SmartFox.h"

namespace {

using Action = SFSMessage::Action;

QByteArray Frame(Action action, const SFSObject& params) {
  return SFSCodec::EncodeFrame(SFSMessage{action, params}.ToSFSObject());
}

QByteArray PushFrame(const QString& extension) {
  return Frame(Action::Extension, SFSObject().PutUtfString("c", extension));
}

// Longer than the slowest rate brings in a minute.
QByteArray LargeFrame() {
  return Frame(Action::Extension, SFSObject()
                                      .PutUtfString("c", "large")
                                      .PutSFSObject("p", SFSObject().PutText("t", QString(240 << 10, 'x'))));
}

// How much of a frame has gone by then, from its first byte.
using Schedule = std::function<qsizetype(double seconds)>;

Schedule AtOnce(qsizetype bytes) {
  return [=](double) { return bytes; };
}

// One byte, and after it the rest at that rate.
Schedule Steady(double bytesPerSecond) {
  // A schedule gives a total, not a step: Steady(0.2) says 1 until five seconds have passed, then
  // 2. It may exceed the frame, as the feeder clips it.
  return [=](double seconds) { return 1 + static_cast<qsizetype>(seconds * bytesPerSecond); };
}

// A client facing a bare socket, so that a test chooses every byte.
class SmartFoxTest : public testing::Test, public Owner {
 protected:
  // Each call starts with a new client and an empty list, but the listener stays open, so one test
  // can dial many times. The client's handshake request is taken off the stream here, so that
  // NextRequest later returns what follows it.
  void Dial() {
    client = std::make_unique<SmartFox>();
    events.clear();
    Record(client->Connection, "success");
    Record(client->ConnectionLost, "reason");
    Record(client->ExtensionResponse, "cmd");
    if (!listener.isListening()) listener.listen(QHostAddress::LocalHost);
    client->Connect("127.0.0.1", listener.serverPort());
    ASSERT_TRUE(QTest::qWaitFor([&] { return listener.hasPendingConnections(); }));
    peer = listener.nextPendingConnection();
    ASSERT_EQ(NextRequest().action, Action::Handshake);
  }

  void Connect() {
    Dial();
    // The "a" given here goes into the login digest: with the password "bc" it makes the MD5 of
    // "abc".
    peer->write(
        Frame(Action::Handshake, SFSObject().PutUtfString("tk", "a").PutInt("ct", 100).PutInt("ms", 300)));
    ASSERT_EQ(Await(1), "true");
  }

  void Record(SmartFox::ClientEvent& event, const QString& key) {
    event.Subscribe(
        this, [this, key](const SmartFox::EventParams& params) { events.append(params[key].toString()); });
  }

  // The next events, once there are that many.
  std::string Await(int count) {
    // An expectation rather than an assertion, as ASSERT macros cannot return from a function with
    // a result. The list is emptied on return, so the next count starts at zero, and an event too
    // many shows up in the string.
    EXPECT_TRUE(QTest::qWaitFor([&] {
      client->ProcessEvents();
      return events.size() >= count;
    }));
    return std::exchange(events, {}).join(' ').toStdString();
  }

  // Frames of game time, with what the socket brings read before each.
  void Run(double seconds) {
    // Rounding to a whole number of frames keeps floating-point error from dropping the last one.
    // A long span takes little real time, as no frame is waited for.
    for (long frames = std::lround(seconds / FrameLoop::frameSeconds); frames > 0; --frames) {
      QCoreApplication::processEvents();
      FrameLoop::Step();
      client->ProcessEvents();
    }
  }

  // Flushing hands the bytes to the system now instead of at the next turn of the event loop.
  void Send(const QByteArray& bytes) {
    peer->write(bytes);
    ASSERT_TRUE(peer->flush());
  }

  SFSMessage NextRequest() {
    std::optional<SFSObject> object;
    EXPECT_TRUE(QTest::qWaitFor([&] {
      frames.Append(peer->readAll());
      // One frame is taken for each call; others that came in the same read stay in the reader for
      // the next call.
      if (!object) object = frames.Next();
      return object.has_value();
    }));
    return SFSMessage::FromSFSObject(object.value()).value();
  }

  // Sends a frame as its schedule says, a frame of game time at a time.
  struct Feeder {
    SmartFoxTest& test;
    QByteArray frame;
    Schedule schedule;
    // Both carry over from one Feed to the next, so feeding up to a deadline and then across it is
    // one unbroken schedule.
    qsizetype sent = 0;
    double elapsed = 0;

    // Whether the whole frame went within that time; it stops there.
    bool Feed(double seconds) {
      for (long frames = std::lround(seconds / FrameLoop::frameSeconds); frames > 0; --frames) {
        if (sent == frame.size()) return true;
        const qsizetype due = std::min(schedule(elapsed), frame.size());
        // The client may have ended the link by now; game time still has to run on, but nothing
        // more is written.
        if (due > sent && test.peer->state() == QAbstractSocket::ConnectedState) {
          test.peer->write(frame.sliced(sent, due - sent));
          test.peer->flush();
          sent = due;
        }
        test.Run(FrameLoop::frameSeconds);
        elapsed += FrameLoop::frameSeconds;
      }
      return sent == frame.size();
    }
  };

  QTcpServer listener;
  // Belongs to the listener, which is its parent.
  QTcpSocket* peer = nullptr;
  SFSFrameReader frames;
  std::unique_ptr<SmartFox> client;
  QStringList events;
};

}  // namespace

TEST_F(SmartFoxTest, EventsWaitForTheFrameAndKeepTheirOrder) {
  Connect();
  // A well-formed message of another kind between two pushes: it must raise no event and must not
  // end the link.
  const auto otherAction = SFSObject().PutByte("c", 0).PutShort("a", 29).PutSFSObject("p", {});
  peer->write(PushFrame("first") + SFSCodec::EncodeFrame(otherAction) + PushFrame("second"));
  peer->disconnectFromHost();
  // ProcessEvents is not called while waiting, so the pushes and the loss are all queued by the
  // time the list is found empty.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !client->IsConnected(); }));
  EXPECT_TRUE(events.isEmpty());
  EXPECT_EQ(Await(3), "first second unknown");
}

TEST_F(SmartFoxTest, TheLinkEndsOnceWithItsReason) {
  const std::vector<std::pair<QByteArray, const char*>> cases{
      {Frame(Action::Disconnected, SFSObject().PutByte("dr", 0)), "idle"},
      {Frame(Action::Disconnected, SFSObject().PutByte("dr", 2)), "ban"},
      {QByteArray::fromHex("80 0001 63"), "unknown"},
      {Frame(Action::Extension, SFSObject().PutInt("c", 1)), "unknown"},
  };
  for (const auto& [bytes, reason] : cases) {
    Connect();
    // The extra push is in the same write as the ending. Were it still raised, its name would
    // stand in the string beside the reason.
    peer->write(bytes + PushFrame("too late"));
    EXPECT_EQ(Await(1), reason);
    EXPECT_TRUE(QTest::qWaitFor([&] { return peer->state() == QAbstractSocket::UnconnectedState; }));
  }

  Connect();
  client->Disconnect();
  client->Disconnect();
  EXPECT_EQ(NextRequest().action, Action::ManualDisconnection);
  EXPECT_EQ(Await(1), "manual");
}

TEST_F(SmartFoxTest, NoHandshakeIsAFailedConnectionNotALostOne) {
  Dial();
  peer->abort();
  EXPECT_EQ(Await(1), "false");

  // Read before closing, as a server that no longer listens reports port 0.
  const int closedPort = listener.serverPort();
  listener.close();
  client->Connect("127.0.0.1", closedPort);
  EXPECT_EQ(Await(1), "false");
}

TEST_F(SmartFoxTest, RequestsFollowTheHandshake) {
  Connect();
  client->Login("ava", "bc", "GameZone");
  EXPECT_EQ(NextRequest().params.ToJson(),
            R"({"zn":"GameZone","un":"ava","pw":"900150983cd24fb0d6963f7d28e17f72"})");

  const auto fitsOnlyCompressed = SFSObject().PutUtfString("text", QString(5000, 'x'));
  client->SendExtensionRequest("Chat", fitsOnlyCompressed);
  EXPECT_EQ(NextRequest().params.GetSFSObject("p"), fitsOnlyCompressed);

  // Unpacked, these entries come to about 4,900 bytes, less than the text above. Their differing
  // keys and numbers pack far worse than 5,000 equal letters, so the limit must be on the size as
  // sent, not on the size of the object.
  SFSObject tooLarge;
  for (int i = 0; i < 500; ++i) tooLarge.PutInt(QString::number(i), i);
  EXPECT_THROW(client->SendExtensionRequest("Chat", tooLarge), SFSCodecError);
}

TEST_F(SmartFoxTest, AHandlerMayDestroyTheClient) {
  Connect();
  // When the first push is raised, the second and the loss are already queued. ProcessEvents then
  // returns into a client that is gone, so it may neither touch its members nor raise the rest.
  client->ExtensionResponse.Subscribe(this, [this](const SmartFox::EventParams&) { client.reset(); });
  peer->write(PushFrame("first") + PushFrame("second"));
  peer->disconnectFromHost();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !client->IsConnected(); }));
  client->ProcessEvents();
  EXPECT_EQ(events, QStringList{"first"});
}

TEST_F(SmartFoxTest, AMessageThatStopsHalfWayEndsTheLinkAtItsDeadline) {
  const QByteArray handshake =
      Frame(Action::Handshake, SFSObject().PutUtfString("tk", "a").PutInt("ct", 100).PutInt("ms", 300));
  const QByteArray push = PushFrame("never whole");
  const QByteArray large = LargeFrame();
  constexpr double window = Deadlines::paceWindowSeconds;
  const struct {
    const char* name;
    bool connected;
    QByteArray frame;
    Schedule sent;
    std::optional<double> endsAt;  // none for a frame that arrives whole
    const char* ending;
  } cases[] = {
      {"a handshake", false, handshake, AtOnce(handshake.size() / 2), window, "false"},
      {"a push", true, push, AtOnce(push.size() / 2), window, "unknown"},
      {"a bare header", true, push, AtOnce(1), window, "unknown"},
      {"a kilobyte, then nothing", true, large, AtOnce(1 << 10), window, "unknown"},
      {"a byte every 5 s", true, large, Steady(0.2), window, "unknown"},
      {"a byte a second", true, large, Steady(1), window, "unknown"},
      {"100 KB at once, then nothing", true, large, AtOnce(100 << 10), 2 * window, "unknown"},
      {"a steady 3 KB/s", true, large, Steady(3 << 10), std::nullopt, "large"},
      {"one of six that share 11 KB/s", true, large, Steady((11 << 10) / 6.0), std::nullopt, "large"},
      {"a first byte, 40 s of nothing, then 30 KB/s", true, large,
       [](double seconds) { return seconds < 40 ? 1 : Steady(30 << 10)(seconds - 40); }, std::nullopt,
       "large"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    if (each.connected) {
      Connect();
      // No message is under way here, so no deadline may run, however long the silence.
      Run(3 * window);
      ASSERT_TRUE(client->IsConnected()) << "an idle link is a healthy one";
    } else {
      Dial();
    }
    Feeder feeder{*this, each.frame, each.sent};
    if (!each.endsAt) {
      // Ten minutes are ample: the slowest of these, at about 1,877 bytes a second, needs some 131
      // seconds for its 240 KB.
      ASSERT_TRUE(feeder.Feed(10 * 60)) << "the whole frame goes";
      Run(1);
      EXPECT_EQ(std::exchange(events, {}).join(' ').toStdString(), each.ending);
      EXPECT_TRUE(client->IsConnected());
      continue;
    }
    // Nothing may happen up to a second before the deadline, and the ending must have come a
    // second after it.
    feeder.Feed(*each.endsAt - 1);
    EXPECT_TRUE(events.isEmpty());
    feeder.Feed(2);
    EXPECT_EQ(std::exchange(events, {}).join(' ').toStdString(), each.ending);
    EXPECT_TRUE(QTest::qWaitFor([&] { return peer->state() == QAbstractSocket::UnconnectedState; }));
  }
}

TEST_F(SmartFoxTest, EachSlowButSteadyMessageHasADeadlineOfItsOwnThatAPauseDoesNotSpend) {
  Connect();
  const QByteArray first = PushFrame("first");
  const QByteArray second = LargeFrame();
  const qsizetype early = 100 << 10;  // enough for its first window alone
  const double most = 0.9 * Deadlines::paceWindowSeconds;
  // The first message trickles in over nearly nine tenths of a window, and the second is then
  // watched for as long again. Together that is well over one window, so a deadline counted from
  // the first's start would already have run out.
  for (const char byte : first.first(first.size() - 1)) {
    Send(QByteArray(1, byte));
    Run(most / static_cast<double>(first.size()));
  }
  // The first ends and the second begins in one read: the second's pace starts there.
  Send(first.last(1) + second.first(early));
  Run(most);
  EXPECT_EQ(std::exchange(events, {}).join(' ').toStdString(), "first");

  // A device asleep for an hour wakes, and the second's grace is judged: on game time it kept its pace. The
  // rest comes after the second window that the first's start would have begun.
  Application::SetPaused(true);
  Clock::Skip(std::chrono::hours(1));
  Application::SetPaused(false);
  Run(10);
  ASSERT_TRUE(client->IsConnected());
  Send(second.sliced(early));
  Run(1);
  EXPECT_EQ(std::exchange(events, {}).join(' ').toStdString(), "large");
  EXPECT_TRUE(client->IsConnected());
}

TEST_F(SmartFoxTest, AMessageIsReceivingUntilItsEventIsRaisedAndNoLaterOneProlongsIt) {
  Connect();
  const quint64 handshake = client->LastMessage();
  EXPECT_FALSE(client->IsReceiving(handshake));
  const QByteArray first = PushFrame("first");
  const QByteArray second = PushFrame("second");
  const QByteArray third = PushFrame("third");
  // Waits without calling ProcessEvents, so that a message can be seen read while its event is
  // still queued.
  const auto begins = [&](quint64 message) {
    return QTest::qWaitFor([&] { return client->LastMessage() == message; });
  };

  // Three bytes are just the header and the length: a message counts from its first bytes, before
  // any payload has come.
  Send(first.first(3));
  ASSERT_TRUE(begins(handshake + 1));
  EXPECT_TRUE(client->IsReceiving(handshake + 1));
  EXPECT_FALSE(client->IsReceiving(handshake));

  // Each frame's last byte comes with the next one's first.
  Send(first.sliced(3) + second.first(3));
  ASSERT_TRUE(begins(handshake + 2));
  EXPECT_TRUE(client->IsReceiving(handshake + 1)) << "read, and its event not yet raised";
  client->ProcessEvents();
  EXPECT_FALSE(client->IsReceiving(handshake + 1));
  EXPECT_TRUE(client->IsReceiving(handshake + 2));

  Send(second.sliced(3) + third.first(3));
  ASSERT_TRUE(begins(handshake + 3));
  client->ProcessEvents();
  EXPECT_FALSE(client->IsReceiving(handshake + 2));

  // The link breaks in the middle of the third: its loss is what ends it.
  peer->abort();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !client->IsConnected(); }));
  // A message cut off by the break counts as being received until the loss is raised, just as a
  // whole one does until its own event.
  EXPECT_TRUE(client->IsReceiving(handshake + 3));
  client->ProcessEvents();
  EXPECT_FALSE(client->IsReceiving(handshake + 3));
  EXPECT_EQ(std::exchange(events, {}).join(' ').toStdString(), "first second unknown");
}
