#pragma once

#include <deque>

#include "app/dialogs/DialogManager.h"
#include "app/resources/PriceButton.h"
#include "tournament/TournamentClock.h"
#include "tournament/art/TournamentArtwork.h"
#include "tournament/leaderboard/LeaderboardScroll.h"

// A tournament's one screen: its leaderboard, the way into its game and, after the end, the prize.
// The menu shows the same object for every tournament; see TournamentPageManager::ShowLeaderboard.
class LeaderboardDialog : public Dialog {
  Q_OBJECT
  TEMPLATED(LeaderboardDialog)

 public:
  REF(TournamentArtwork, headerHolder)
  REF(Picture, titleLiveopsHolder)
  REF(Picture, titleIcon)
  REF(TournamentClock, timerHolder)
  REF(LeaderboardScroll, leaderboardScroll)
  REF(Button, playButton)
  REF(PriceButton, price)
  REF(Button, resumeButtonObject)
  REF(Button, rewardButton)
  REF(Button, grayRewardButton)
  REF(Button, infoButton)
  REF(QQuickItem, timeToFreeHolder)
  REF(Label, timeToFreeText)
  STATE(QString, titleText, {})

  void Initialize(TournamentPtr shownTournament);

 private:
  // What the reply to a claim is to show, whatever the dialog shows by then.
  struct Claim {
    TournamentPtr tournament;
    ResourceListPtr prize;
    std::optional<int> rank;
  };

  void OnCreated() override;
  void OnShow() override;
  void OnClose() override;

  void LeaderboardReceived(const std::vector<LeaderboardUser>& rows, bool resumable, bool prizeWaits);
  void LeaderboardAnswered(std::optional<int> asked, const std::vector<LeaderboardUser>& rows, bool resumable,
                           bool prizeWaits);
  void TournamentStarted();
  void Tick();
  void SetupFreeEntranceTimer();

  void PlayClicked();
  void ResumeClicked() { EnterGame(false); }
  void EnterGame(bool newGame);
  void RewardButtonClicked();
  void RewardReceived();
  void GrayRewardButtonClicked();
  void OnpenInfoPopUp();

  TournamentPtr tournament;
  IGamePtr game;
  std::optional<int> userRank;
  ResourceListPtr userRewards;
  bool hasResume = false;
  // Unanswered, oldest first.
  std::deque<Claim> claims;
};
