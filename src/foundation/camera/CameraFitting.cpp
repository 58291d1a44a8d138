/*
 * Sizes a camera's texture and orthographic view from the screen's resolution, and hands a canvas
 * the main camera again whenever a scene loads.
 */
#include "foundation/camera/CameraFitting.h"

#include "foundation/utility/Statics.h"
#include "platform/runtime/Scenes.h"

namespace {

constexpr float tallestRatio = 1.7777778F;

QSize ScreenSize() {
  const qint64 resolution = Statics::GetResolution();
  // The width sits in the low 32 bits and the height in the high 32, so the cast drops one and the
  // shift the other.
  return {static_cast<int>(resolution), static_cast<int>(resolution >> 32)};
}

}  // namespace

void CameraAspectFitter::OnStarted() {
  RenderTexture& texture = *cam->targetTexture;
  texture.Release();
  texture.width = ScreenSize().width();
  texture.height = ScreenSize().height();
  texture.Create();
  // Drawn last, so that the picture is made at the new size.
  cam->Render();
}

void CameraAspectFitter::OnDestroyed() {
  if (cam.get() && cam->targetTexture) cam->targetTexture->Release();
}

void CameraResizer::OnStarted() {
  Camera& camera = Require(qobject_cast<Camera*>(parentItem()), "the resizer's camera");
  const QSize screen = ScreenSize();
  const int halfWidth = screen.width() / 2;
  const int halfHeight = screen.height() / 2;
  const bool isTall = static_cast<float>(screen.height()) / static_cast<float>(screen.width()) > tallestRatio;
  // At 1000 by 2000 the ratio is 2, so the size is 500 * 1.7777778, about 889, instead of 1000.
  camera.orthographicSize =
      isTall ? static_cast<float>(halfWidth) * tallestRatio : static_cast<float>(halfHeight);
}

void SingletonCanvas::OnCreated() {
  Scenes::Loaded.Subscribe(this, [this] { canvas->worldCamera = Camera::Main(); });
}
