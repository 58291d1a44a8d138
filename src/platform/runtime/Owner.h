#pragma once

#include <memory>
#include <utility>
#include <vector>

class Work;

// Base of all that subscribes or waits. Its subscriptions, coroutines, tweens and delayed calls end with it.
// As a member it gives a part of them a shorter life.
class Owner {
 public:
  // Expires when the owner ends.
  using Life = std::weak_ptr<const void>;

  Owner() = default;
  // A copy owns nothing of the original's.
  Owner(const Owner&) {}
  Owner& operator=(const Owner&) { return *this; }
  ~Owner() { EndLife(); }

  Life GetLife() const;
  bool HasEnded() const { return ended; }

  // Stops the coroutines, tweens and delayed calls under way.
  void CancelPending();
  // The same, and drops every subscription and bound callback too. The owner stays usable.
  void DropAll();

  // A callback that does nothing once this owner has ended.
  template <class Callback>
  auto Bind(Callback callback) const {
    return [life = GetLife(), callback = std::move(callback)](auto&&... arguments) {
      if (!life.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
  }

  void Adopt(const std::shared_ptr<Work>& work) const;

 protected:
  void EndLife();
  void CancelRoutines();

 private:
  mutable std::shared_ptr<const void> token;
  mutable std::vector<std::weak_ptr<Work>> pending;
  bool ended = false;
};
