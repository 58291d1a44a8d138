/*
 * Opens a dialog of two sections and checks the order of events: the key is stored as soon as
 * Initialize runs, the sections fade in one after the other, and only then can the dialog be
 * closed.
 */
#include "StageFixture.h"
#include "app/dialogs/DialogManager.h"
#include "app/localdata/LocalData.h"
#include "dice/help/TutorialInfoDialog.h"

using TutorialInfoDialogTest = StageFixture;

TEST_F(TutorialInfoDialogTest, ClosesOnlyAfterItsSectionsHaveFadedInOneByOne) {
  Show("DialogManager {}");
  auto* dialog = Show<TutorialInfoDialog>(R"(TutorialInfoDialog {
    title: "راهنما"
    TutorialSection { art: "icons/gift"; duration: 1; objectName: "first"; text: "هر بازی یک جایزه دارد." }
    TutorialSection { art: "icons/trophy"; objectName: "second"; text: "نفرهای برتر جام را می‌برند." }
  })");
  DialogManager::Instance().ShowDialog(dialog, DialogShowOption::OnTop,
                                       [](TutorialInfoDialog* shown) { shown->Initialize("seen"); });
  EXPECT_TRUE(LocalData::Map().ContainsKey("seen"));
  // The first section has a duration of 1, so at 0.9 s it is mostly visible while the second is
  // still hidden and the close button is locked.
  Run(0.9);
  EXPECT_GT(Wait("first")->opacity(), 0.5);
  EXPECT_FALSE(Shows("second") || dialog->closeButton->interactable);
  Run(1);
  Shot("tutorial-info-dialog");
  Tap("close");
  Gone("TutorialInfoDialog");
}
