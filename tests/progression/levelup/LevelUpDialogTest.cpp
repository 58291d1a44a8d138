/*
 * Reads the animator's "show" flag 0.9 and then 1.1 seconds after the dialog opens, once with it
 * left visible and once with it hidden in between.
 */
#include "AppFixture.h"
#include "app/levels/LevelManager.h"
#include "progression/levelup/LevelUpDialog.h"

using LevelUpDialogTest = AppFixture;

TEST_F(LevelUpDialogTest, TheCelebrationBeginsASecondInUnlessTheDialogIsHiddenFirst) {
  Start();
  for (const bool hidden : {false, true}) {
    LevelUpDialog::Show(LevelManager::GetLevel(2), DialogShowOption::OnTop);
    auto* dialog = Get<LevelUpDialog>("LevelUpDialog");
    Run(0.9);
    EXPECT_FALSE(dialog->animator->GetBool("show"));
    dialog->setVisible(!hidden);
    Run(0.2);
    EXPECT_EQ(dialog->animator->GetBool("show"), !hidden);
    DialogManager::Instance().CloseAllDialogs();
    // Otherwise the next pass could find the old dialog by its name.
    Gone("LevelUpDialog");
  }
}
