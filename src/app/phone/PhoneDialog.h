#pragma once

#include "app/dialogs/DialogManager.h"
#include "app/dialogs/WaitPopup.h"
#include "platform/runtime/Animator.h"

// What the three dialogs of phone registration share. Each hears the server only while it is shown.
class PhoneDialog : public Dialog {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  REF(WaitPopup, waitIndicator)
  REF(Animator, animator)

 protected:
  void OnShow() override { animator->SetBool("show", true); }
  void OnClose() override;

  void ShowBusy() { waitIndicator->Show("در حال بارگذاری"); }
  static void Tell(const QString& message, DialogShowOption option = DialogShowOption::OnTop,
                   const QString& title = "خطا");

  // Owns the subscriptions to the server's replies.
  Owner listening;
};
