/*
 * A dialog tied to one cover, which it keeps from Initialize until the reply has been handed over.
 */
#pragma once

#include "app/dialogs/DialogManager.h"
#include "progression/collections/CollectionCoverItem.h"

// Asks whether to spend wild cards on a set.
class WildCardConvertDialog : public Dialog {
  Q_OBJECT
  TEMPLATED(WildCardConvertDialog)

 public:
  REF(Picture, iconImage)
  REF(Slider, cardProgress)
  REF(Label, progressText)
  REF(Label, nameText)
  REF(Picture, wildCardIcon)
  REF(Label, wildCardAmountText)
  REF(Label, wildCardSpendText)
  REF(Button, convertButton)

  static void Show(CollectionCoverItem* cover);

 private:
  void OnShow() override;
  void OnClose() override { whileShown.DropAll(); }

  void Initialize(CollectionCoverItem* cover);
  void Convert();
  void OnOnWildCardConsumed(int setId, int amount);

  Ref<CollectionCoverItem> itemToConvert;
  std::optional<SkinLoader> skin;
  // Holds the subscriptions made in OnShow. OnClose drops them, so a late reply does not reach a
  // closed dialog.
  Owner whileShown;
};
