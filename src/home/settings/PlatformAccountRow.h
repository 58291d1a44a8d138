#pragma once

#include "app/webplatform/PlatformPageOpener.h"
#include "foundation/widgets/ToggleButtons.h"

// The settings' row that shows whether the account is linked to the web platform, and opens its profile page.
class PlatformAccountRow : public Component {
  Q_OBJECT
  TEMPLATED(PlatformAccountRow)

 public:
  REF(Button, profileButton)
  REF(ToggleButtonCustomize, quvestoAccountToggle)

  PlatformAccountRow();

  // It listens only between these two, while its dialog is shown.
  void Begin();
  void End();

 private:
  void OnCreated() override;
  void OpenProfilePage();
  void Refresh();
  void OnLoginWithQuvestoID(int quvestoId);

  PlatformPageOpener opener;
  Owner whileShown;
};
