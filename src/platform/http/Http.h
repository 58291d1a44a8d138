#pragma once

#include <QByteArray>
#include <QUrl>
#include <functional>
#include <map>

#include "platform/network/Deadlines.h"
#include "platform/runtime/Task.h"

namespace Http {

struct Request {
  QUrl url;
  // For the whole answer, on the game clock, from the moment that the request leaves Qt's queue: a server
  // that drips its bytes must not hold the player for ever.
  double timeoutSeconds = Deadlines::answerSeconds;
  std::map<QByteArray, QByteArray> headers = {};
  // A longer body fails the request.
  qint64 maxBytes = 16 << 20;
  std::function<void(qint64 receivedBytes)> onProgress = {};
};

struct Response {
  bool Succeeded() const { return error.isEmpty(); }

  int status = 0;
  QByteArray body;
  // Of the transport, or a status that is no success.
  QString error;
};

// The answer comes in a frame, on the main thread. The request is dropped when its owner ends.
Async<Response> Get(const Owner* owner, Request request);
int RequestsInFlight();
// Of those, the ones whose answer has not begun: not yet sent, or sent and unanswered.
int RequestsUnanswered();

}  // namespace Http
