/*
 * Makes a new toast on the manager's canvas for each call. The static calls go through the
 * instance that OnCreated records, so the manager must exist before the first of them.
 */
#include "app/dialogs/ToastMessageManager.h"

#include "app/dialogs/ToastMessage.h"
#include "platform/runtime/Templates.h"

namespace {

Ref<ToastMessageManager> instance;

}  // namespace

void ToastMessageManager::Show(const QString& message) {
  Instantiate<ToastMessage>(instance->toastMessageTemplate, instance->canvas)->Show(message);
}

void ToastMessageManager::Show(const QString& message, const QQuickItem& place) {
  auto* toast = Instantiate<ToastMessage>(instance->toastMessageTemplate, instance->canvas);
  // The middle of the place's height, in the canvas's coordinates because the canvas is the
  // toast's parent.
  toast->placeY = instance->canvas->mapFromItem(&place, {0, place.height() / 2}).y();
  toast->placed = true;
  toast->Show(message);
}

void ToastMessageManager::OnCreated() { instance = this; }
