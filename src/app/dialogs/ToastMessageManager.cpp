#include "app/dialogs/ToastMessageManager.h"

#include "app/dialogs/ToastMessage.h"
#include "platform/runtime/Templates.h"

namespace {

Ref<ToastMessageManager> instance;

}  // namespace

void ToastMessageManager::Show(const QString& message) {
  Instantiate<ToastMessage>(instance->toastMessageTemplate, instance->canvas)->Show(message);
}

void ToastMessageManager::OnCreated() { instance = this; }
