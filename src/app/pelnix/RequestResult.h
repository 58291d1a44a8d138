#pragma once

#include <QJsonValue>
#include <optional>

namespace Pelnix {

// Why a service refused. Each service has its own codes.
struct Error {
  static void Describe(auto& self, auto& member) {
    member("Code", self.code);
    member("Message", self.message);
  }

  int code = 0;
  std::optional<QString> message = {};
};

// The envelope of every answer: a result or an error. `RequestResult<>` holds a result of any form.
template <class T = QJsonValue>
struct RequestResult {
  RequestResult() = default;
  explicit RequestResult(T answer) : result(std::move(answer)) {}
  explicit RequestResult(Error refusal) : error(std::move(refusal)) {}

  static void Describe(auto& self, auto& member) {
    member("Result", self.result);
    member("Error", self.error);
  }

  bool HasError() const { return error.has_value(); }

  std::optional<T> result;
  std::optional<Error> error;
};

}  // namespace Pelnix
