#pragma once

#include <QString>
#include <stdexcept>

namespace standin {

// A request that a correct client never sends. It is answered with "error" and kept as a complaint.
class Refusal : public std::runtime_error {
 public:
  explicit Refusal(const QString& reason) : runtime_error(reason.toStdString()) {}
};

inline void RefuseUnless(bool allowed, const QString& reason) {
  if (!allowed) throw Refusal(reason);
}

}  // namespace standin
