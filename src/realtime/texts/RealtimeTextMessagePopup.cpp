/*
 * Runs a bubble's whole life in one coroutine: text, wait, hiding and, last, its destruction.
 */
#include "realtime/texts/RealtimeTextMessagePopup.h"

#include "platform/runtime/Wait.h"

Task RealtimeTextMessagePopup::InitTextMessagePopup(QString text) {
  messageRtlText->text = text;
  co_await Wait(lifeTimeDuration);
  popupAnimation->Hide();
  co_await Wait(popupAnimation->hideSeconds + 0.2);
  Destroy(this);
}
