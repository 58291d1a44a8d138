#pragma once

#include "app/dialogs/DialogManager.h"
#include "shop/offers/OfferGroupContainer.h"

// Lets the player take one offer of a group.
class OfferGroupDialog : public Dialog {
  Q_OBJECT
  TEMPLATED(OfferGroupDialog)

 public:
  REF(OfferGroupContainer, container)
  REF(Button, closeDialogButton)
  STATE(QString, title, {})
  STATE(QUrl, picture, {})

  // Queues the dialog. False when the group is unknown or has no picture.
  static bool Show(const UserOffer& userOffer);

 private:
  void OnShow() override;
};

// Asks before a group is given up for good.
class OfferGroupClosePanel : public Dialog {
  Q_OBJECT
  TEMPLATED(OfferGroupClosePanel)

 public:
  REF(Button, exitButton)
  REFS(Button, backtoOfferButtons)

 private:
  void OnShow() override;
  void GiveUp();
};
