#pragma once

// Shared state that belongs to the player who is logged in. It joins a list when it is made, since one never
// made holds nothing, and ForgetAll empties every member at another player's login: each outlives the reload,
// and would show one account's data to the next.
class PlayerState {
 public:
  static void ForgetAll();

 protected:
  PlayerState();
  // A copy joins on its own; an assignment leaves both where they were.
  PlayerState(const PlayerState&);
  PlayerState& operator=(const PlayerState&) { return *this; }
  virtual ~PlayerState();

 private:
  virtual void ForgetPlayer() = 0;
};

// A shared channel that is the player's own. It forgets as its kind does: a value that remembers the one
// before forgets both and tells nobody, a variable goes back to its default and tells its listeners.
template <class Channel>
class PlayersOwn : public Channel, public PlayerState {
 public:
  using Channel::Channel;

 private:
  void ForgetPlayer() override {
    if constexpr (requires(Channel & channel) { channel.Forget(); }) {
      this->Forget();
    } else {
      this->ResetValueToDefault();
    }
  }
};
