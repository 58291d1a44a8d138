/*
 * Queues the dialog of an offer group and asks before the group is given up. Show stores the user
 * offer in OfferManager, where the container and later GiveUp read it. The close button leaves the
 * dialog open and puts the panel on top; the panel's exit button closes both and has the server
 * remove the group.
 */
#include "shop/offers/OfferGroupDialog.h"

#include "shop/offers/OfferAssets.h"
#include "shop/offers/OfferHandler.h"
#include "shop/offers/OfferManager.h"

bool OfferGroupDialog::Show(const UserOffer& userOffer) {
  const OfferGroupPtr group = userOffer.GetOfferGroup();
  // A missing group also leaves assets null, so the one check below covers both cases before
  // anything is stored or queued.
  const auto assets = group ? RemoteAssetManager::GetAsset<OfferGroupAssets>(group->assetId) : nullptr;
  if (!assets) return false;
  // Must come before the queued setup runs, because the container's Initialize takes the group
  // from the manager.
  OfferManager::InitializeUserOfferGroup(userOffer);
  DialogManager::Instance().ShowDialog<OfferGroupDialog>(DialogShowOption::Queue,
                                                         [=](OfferGroupDialog* dialog) {
                                                           dialog->title = group->name;
                                                           dialog->picture = assets->offerGroup;
                                                           dialog->container->Initialize();
                                                         });
  return true;
}

void OfferGroupDialog::OnShow() {
  // Whichever slot is taken closes the dialog, so the player gets one offer of the group.
  for (OfferGroupContainerItem* slot : container->items) slot->Taken.Subscribe(this, [this] { Close(); });
  closeDialogButton->Clicked.Subscribe(
      this, [] { DialogManager::Instance().ShowDialog<OfferGroupClosePanel>(DialogShowOption::OnTop); });
}

void OfferGroupClosePanel::OnShow() {
  for (Button* button : backtoOfferButtons) button->Clicked.Subscribe(this, [this] { Close(); });
  exitButton->Clicked.SubscribeOnce(this, &OfferGroupClosePanel::GiveUp);
}

void OfferGroupClosePanel::GiveUp() {
  DialogManager::Instance().CloseDialog<OfferGroupDialog>();
  // This is the id of the user offer, not of the group it points to.
  Shared<OfferHandler>().RemoveOfferGroup(Require(OfferManager::UserOfferGroup(), "the offer group").id);
  Close();
}
