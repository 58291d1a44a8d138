/*
 * Fades the toast in, holds it, fades it out and then destroys it, so each toast is shown once.
 */
#include "app/dialogs/ToastMessage.h"

#include "foundation/tween/Tween.h"

Task ToastMessage::Show(QString message) {
  messageText->text = message;
  const auto fade = [this](float opacity) { setOpacity(opacity); };
  co_await Tween::Create(this, 0, 1, fade, fadeDuration).Ease(EaseType::ExpoOut).Task();
  co_await Tween::Delay(this, duration);
  co_await Tween::Create(this, 1, 0, fade, fadeDuration).Task();
  Destroy(this);
}
