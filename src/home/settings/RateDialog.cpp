/*
 * Plays the stars filling up to five, then reads the slider on submit: five is remembered and
 * leads to the store, anything less just closes the dialog.
 */
#include "home/settings/RateDialog.h"

#include "app/config/BuildSetting.h"
#include "app/localdata/LocalData.h"
#include "platform/device/Device.h"
#include "platform/intents/Intents.h"
#include "platform/runtime/Tweens.h"

namespace {

constexpr int fullMarks = 5;

Intent RatingIntent(Stores store) {
  if (store == Stores::Myket) return {"ACTION_VIEW", "myket://comment?id=" + Device::BundleId()};
  return {"ACTION_EDIT", "bazaar://details?id=" + Device::BundleId(), "com.farsitel.bazaar"};
}

}  // namespace

void RateDialog::OnShow() {
  FillStars();
  submitButton->Clicked.Subscribe(this, &RateDialog::SubmitClicked);
}

Task RateDialog::FillStars() {
  // Locked during the fill, so that the player's drag and the tween don't both move the slider.
  slider->interactable = false;
  co_await Tweens::Value(this, slider->value, fullMarks, 0.75, [this](double stars) {
    slider->SetValue(stars);
  }).Delay(0.5);
  slider->interactable = true;
}

void RateDialog::SubmitClicked() {
  if (slider->value == fullMarks) {
    // Four stars leave no key, so the menu may ask again after its level gap.
    LocalData::Map().PutFloat(RateKey, fullMarks);
    LocalData::Save();
    Intents::StartActivity(RatingIntent(BuildSetting::Instance().selectedStoreList));
  }
  Close();
}
