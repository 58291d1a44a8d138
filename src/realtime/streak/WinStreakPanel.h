#pragma once

#include <QQmlComponent>

#include "app/resources/ResourceItem.h"
#include "platform/runtime/Tweens.h"
#include "realtime/streak/UserWinStreak.h"

// One win of a streak.
class WinStreakProgressItem : public Component {
  Q_OBJECT
  TEMPLATED(WinStreakProgressItem)

 public:
  REF(QQuickItem, fillObject)

  void Initialize(bool filled) { fillObject->setVisible(filled); }
  void AnimateShow();
  void ClearWinItem();
};

// A pip for each win of the goal, and the reward. WinStreakCard.qml is the look of every kind.
class WinStreakPanel : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  REF(QQmlComponent, winStreakProgressItem)
  REF(QQuickItem, progressItemParent)
  REF(ResourceItem, resourceItem)
  // Where it rests while shown, from the top of the screen.
  VALUE(double, shownY, 10)

 protected:
  // Each new value, while the panel is enabled.
  virtual void OnStreak(UserWinStreak streak) = 0;

  void OnEnabled() override;
  void OnDisabled() override;
  // Replaces the pips and the reward.
  void Build(const UserWinStreak& streak, int filledCount);
  // From and to its place above the screen.
  Tweener SlideIn();
  Tweener SlideOut();

  QList<WinStreakProgressItem*> winStreakProgressItemList;
};

// The streak as it stands, for the home page.
class WinStreakSummary : public WinStreakPanel {
  Q_OBJECT
  QML_ELEMENT

 public:
  STATE(bool, known, false)

 private:
  void OnEnabled() override;
  void OnStreak(UserWinStreak streak) override;
};

// Reminds the player, during the search, of a streak under way.
class WinStreakControllerStartPage : public WinStreakPanel {
  Q_OBJECT
  QML_ELEMENT

 public:
  void Initialize();

 private:
  void OnStreak(UserWinStreak streak) override;
  Routine ShowForAMoment();
};

// Adds a new win on the result page, and celebrates a completed streak.
class WinStreakController : public WinStreakPanel {
  Q_OBJECT
  QML_ELEMENT

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStreak(UserWinStreak streak) override;
  Routine ShowNewWin(UserWinStreak streak);
  Routine OnWinStreakRewardGained();
  Routine ShowNextStreak(UserWinStreak streak);

  bool isWinProgressCompleted = false;
};
