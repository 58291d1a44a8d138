#pragma once

#include "app/resources/UserResourceItem.h"
#include "dice/help/TutorialInfoDialog.h"

// The dice grid's top bar: the way out, the tutorial, the rules and the balance.
class GridGameNavBar : public Component {
  Q_OBJECT
  TEMPLATED(GridGameNavBar)

 public:
  REF(Button, addGemButton)
  REF(Button, exitButton)
  REF(Button, tutorialButton)
  REF(UserResourceItem, gems)
  REF(TutorialInfoDialog, diceGridTutorial)
  STATE(QString, title, {})

 private:
  void OnStarted() override;
  void OnClickedShop();
  void OnClickedExit();
  void OnClickedTutorial();
};
