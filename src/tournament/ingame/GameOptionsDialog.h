#pragma once

#include <functional>

#include "app/dialogs/DialogManager.h"
#include "app/games/IGame.h"
#include "app/resources/PriceButton.h"
#include "platform/runtime/Animator.h"

// The exit menu of a normal or dice-grid game: back to the menu, or the same tournament again.
class GameOptionsDialog : public Dialog {
  Q_OBJECT
  TEMPLATED(GameOptionsDialog)

 public:
  REF(Animator, animator)
  REF(PriceButton, priceButton)
  REF(Button, backToMenuButton)
  REF(Button, playAgainButton)

  // Enters the same game anew; each mode loads its own scene.
  using PlayAgain = std::function<void()>;

  static void Show(User& user, const IGamePtr& game, PlayAgain again) {
    Open<GameOptionsDialog>(user, game, std::move(again));
  }

 protected:
  template <class Menu>
  static void Open(User& user, const IGamePtr& game, PlayAgain again) {
    DialogManager::Instance().ShowDialog<Menu>(
        DialogShowOption::OnTop, [&user, game, again = std::move(again)](GameOptionsDialog* menu) {
          menu->Fill(user, game);
          menu->playAgain = again;
        });
  }

  virtual void Fill(User& player, const IGamePtr& played);
  virtual void OnRestarted() {}

  TournamentPtr tournament;

 private:
  void OnCreated() override;
  void OnShow() override;
  void OnClose() override;
  void BackClicked();
  void PlayAgainClicked();

  User* user = nullptr;
  IGamePtr game;
  PlayAgain playAgain;
};
