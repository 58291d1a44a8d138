#pragma once

#include "home/counters/TimedResourceDialog.h"

// Explains one power-up, with the time left while it is unlimited.
class MenuPowerupInfoDialog : public TimedResourceDialog {
  Q_OBJECT
  TEMPLATED(MenuPowerupInfoDialog)

 public:
  STATE(QString, about, {})

  static void Show(ResourceType resourceType, ResourceType unlimitedResourceType, const QString& about) {
    DialogManager::Instance().ShowDialog<MenuPowerupInfoDialog>(DialogShowOption::OnTop, [=](auto* dialog) {
      dialog->about = about;
      if (!dialog->CountDown(unlimitedResourceType)) dialog->Describe(resourceType);
    });
  }
};
