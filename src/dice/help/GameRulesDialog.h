#pragma once

#include "app/dialogs/DialogManager.h"
#include "platform/ui/ScrollView.h"

// What each combination of dice scores.
class GameRulesDialog : public Dialog {
  Q_OBJECT
  TEMPLATED(GameRulesDialog)

 public:
  REF(ScrollView, scrollContent)

  static void Show() { DialogManager::Instance().ShowDialog<GameRulesDialog>(DialogShowOption::OnTop); }

  // Runs through the list once, from top to bottom.
  void ScrollOverally();
};
