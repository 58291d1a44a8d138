/*
 * Puts up the dialogs that halt the game: three that offer a reload, two that offer support or
 * quitting, and one warning to acknowledge. The reload offers go through OfferReload, which keeps
 * a shared reference to the open dialog, while the others call Show directly. RunOrReload wraps a
 * step from elsewhere, such as a server event, and turns its failure into the unexpected error.
 */
#include "app/link/FatalMessages.h"

#include "app/dialogs/MessageDialog.h"
#include "app/scenes/SceneLoader.h"
#include "app/startup/GameManager.h"

namespace {

MessageDialog* Show(const QString& title, const QString& message,
                    const std::vector<MessageButtonData>& buttons) {
  MessageDialog* dialog = MessageDialog::Show(message, title, buttons, DialogShowOption::OnTop, false, false);
  if (dialog) dialog->independent = true;
  return dialog;
}

// The reload on offer. A second offer would only cover it: a flood of bad pushes stacks no pile of them.
struct OfferedReload {
  Ref<MessageDialog> dialog;
};

void OfferReload(const QString& title, const QString& message,
                 const std::vector<MessageButtonData>& buttons) {
  Ref<MessageDialog>& offered = Shared<OfferedReload>().dialog;
  // When Show gives no dialog the reference stays empty, so the next error tries again.
  if (!offered) offered = Show(title, message, buttons);
}

MessageButtonData ReloadButton(const QString& text) {
  return {text, CLR::Green, [] { Shared<SceneLoader>().ReloadGame(); }, false};
}

MessageButtonData QuitButton() { return {"خروج", CLR::Red, GameManager::QuitApplication, false}; }

void ShowWithSupport(const QString& message, std::function<void()> openSupport) {
  Show("خطا", message, {QuitButton(), {"پشتیبانی", CLR::Green, std::move(openSupport), false}});
}

}  // namespace

void FatalMessages::ShowConnectionError() {
  OfferReload("قطع ارتباط", "لطفا از اتصال دستگاه خود به اینترنت مطمئن شوید.", {ReloadButton("تلاش دوباره")});
}

void FatalMessages::ShowUnexpectedError() {
  OfferReload("خطا", "خطای غیر منتظره رخ داد. لطفا برای شروع مجدد بازی روی دکمه زیر کلیک کنید!",
              {ReloadButton("شروع دوباره")});
}

void FatalMessages::ShowDownloadError() {
  OfferReload("خطا", "در دانلود دیتا ها مشکلی پیش آمده. دوباره تلاش کنید.",
              {QuitButton(), ReloadButton("تلاش دوباره")});
}

void FatalMessages::ShowRestrictedAccount(std::function<void()> openSupport) {
  ShowWithSupport("اکانت شما به دلیل حذف و نصب بیش از حد محدود شده است! برای بررسی به پشتیبانی مراجعه کنید.",
                  std::move(openSupport));
}

void FatalMessages::ShowBanned(std::function<void()> openSupport) {
  ShowWithSupport("اکانت شما به دلیل نقض قوانین و تخلف مسدود شده است! برای بررسی به پشتیبانی مراجعه کنید.",
                  std::move(openSupport));
}

void FatalMessages::ShowTooManyAccounts(std::function<void()> goOn) {
  Show("اخطار",
       "شما به حداکثر تعداد دفعات مجاز حذف و نصب رسیدید. در صورت تکرار، با محدودیت اکانت مواجه خواهید شد!",
       {{"باشه", CLR::Green, [goOn = std::move(goOn)] { RunOrReload(goOn); }, true}});
}

void FatalMessages::RunOrReload(const std::function<void()>& step) {
  // A coroutine that the step starts catches its own errors, but the step has failed all the same.
  bool caught = false;
  // Declared after `caught`, so it is destroyed first: the listener below writes to that local and
  // must not outlive it.
  const Owner watching;
  Errors::Caught.Subscribe(&watching, [&] { caught = true; });
  // Guarded has to come first, because it runs the step and `caught` tells nothing before that. An
  // error that surfaces after this call has returned is not noticed here.
  if (!Guarded(step) || caught) ShowUnexpectedError();
}
