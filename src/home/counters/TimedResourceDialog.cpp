/*
 * Fills the dialog with a resource's name and picture, and ties a timer to it whose ticks rewrite
 * timerText and whose finish closes it. When CountDown() returns false it has changed nothing, so
 * the caller can describe another resource or close.
 */
#include "home/counters/TimedResourceDialog.h"

#include "app/content/LocalizationManager.h"
#include "app/resources/ResourceItem.h"
#include "foundation/utility/Statics.h"
#include "home/counters/TimeLeft.h"

void TimedResourceDialog::OnCreated() {
  Dialog::OnCreated();
  timer->Finish.Subscribe(this, &Dialog::Close);
  timer->SecondChange.Subscribe(this,
                                [this](int seconds) { timerText = Statics::SecToStringWithDetail(seconds); });
}

void TimedResourceDialog::Describe(ResourceType type) {
  title = LocalizationManager::GetValue(NameOf(type));
  picture = ResourcePicture(type);
}

bool TimedResourceDialog::CountDown(ResourceType type) {
  if (!Shared<User>().HasUnlimitedResource(type)) return false;
  Describe(type);
  timer->StartTimer(SecondsLeftOf(type));
  return true;
}
