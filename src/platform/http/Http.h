#pragma once

#include <QByteArray>
#include <QUrl>
#include <functional>
#include <map>
#include <optional>

#include "platform/runtime/Task.h"

namespace Http {

// Well above any answer that the game needs, and below what a phone should hold in memory.
constexpr qint64 largestAnswerBytes = 16 << 20;

struct Request {
  QUrl url;
  // For the whole answer, on the game clock, from the moment that the request goes to its host; for each
  // hop of a redirect anew. Every hop must also keep the slowest live pace (see TransferPace) from then,
  // whatever its size.
  std::optional<double> timeoutSeconds = std::nullopt;
  std::map<QByteArray, QByteArray> headers = {};
  // A longer body fails the request, and one whose stated size is longer fails before it is read.
  qint64 maxBytes = largestAnswerBytes;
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
// Those with their host: one that waits its turn behind others to the same host goes in a frame after one of
// them ends.
int RequestsInFlight();
// Of those, the ones whose answer has not begun: not yet sent, or sent and unanswered.
int RequestsUnanswered();

}  // namespace Http
