#include "StageFixture.h"
#include "platform/http/Http.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Clock.h"
#include "standin/web/WebServer.h"

using standin::WebReply;

class HttpTest : public StageFixture {
 protected:
  HttpTest() {
    needsRealTime = [this] { return RequestsNeedRealTime(web); };
    web.Route("/drip/", [](const standin::WebRequest& request) {
      return WebReply{.body = QByteArray(request.rest.toInt(), 'x'), .dripSeconds = 1};
    });
  }

  // Asks for them all at once: each answer is "ok" or its error.
  void Ask(int count, int bytes, double timeoutSeconds) {
    for (int i = 0; i < count; ++i) Fetch(web.Url(QString("/drip/%1").arg(bytes)), timeoutSeconds);
  }

  QStringList Answers(int count) {
    WaitUntil(
        "every answer comes", [&] { return answers.size() == count; }, 60);
    answers.sort();
    return std::exchange(answers, {});
  }

  Task Fetch(QString url, double timeoutSeconds) {
    const Http::Response response = co_await Http::Get(this, {.url = url, .timeoutSeconds = timeoutSeconds});
    answers.append(response.Succeeded() ? "ok" : response.error);
  }

  standin::WebServer web{0, [](const QString& complaint) { ADD_FAILURE() << complaint.toStdString(); }};
  QStringList answers;
};

TEST_F(HttpTest, TheDeadlineHoldsTheWholeAnswerFromTheMomentThatItIsSent) {
  Ask(1, 12, 10);
  EXPECT_EQ(Answers(1), QStringList{"the answer is too slow or too long"});

  // Qt asks six at a time of one host: the seventh waits its turn, and only then does its deadline run.
  Ask(7, 3, 5);
  EXPECT_EQ(Answers(7), QStringList(7, "ok"));
}

TEST_F(HttpTest, APauseSpendsNoneOfTheDeadline) {
  Ask(1, 3, 5);
  Run(2.5);
  Application::SetPaused(true);
  Clock::Skip(std::chrono::hours(1));
  Application::SetPaused(false);
  EXPECT_EQ(Answers(1), QStringList{"ok"});
}
