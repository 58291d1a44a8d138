/*
 * Fits a world into its camera's rectangle at each late frame, and keeps a shared list of cameras
 * from which Main picks. Render copies the camera's part of the window into its target texture,
 * and CameraCanvas follows the rectangle of its camera.
 */
#include "platform/camera/Camera.h"

#include <QPainter>
#include <QQuickWindow>

#include "platform/runtime/Shared.h"
#include "platform/runtime/Space.h"

namespace {

struct Cameras {
  std::vector<Ref<Camera>> newestFirst;
};

}  // namespace

Camera* Camera::Main() {
  for (const auto& camera : Shared<Cameras>().newestFirst) {
    if (camera && camera->isVisible() && !camera->targetTexture) return camera;
  }
  return nullptr;
}

void Camera::Render() {
  FitWorld();
  if (targetTexture->pixels.isNull()) targetTexture->Create();
  const QImage screen = window()->grabWindow();
  // The grab is in device pixels, the view in logical ones: at a ratio of 2, a view at 10, 20 is
  // read from 20, 40 and at twice its size.
  const double ratio = window()->effectiveDevicePixelRatio();
  const QRectF view = mapRectToScene(boundingRect());
  QPainter(&targetTexture->pixels)
      .drawImage(targetTexture->pixels.rect(), screen, QRectF(view.topLeft() * ratio, view.size() * ratio));
}

void Camera::componentComplete() {
  // Before any component of its scene is created, because those ask for the main camera.
  auto& cameras = Shared<Cameras>().newestFirst;
  std::erase_if(cameras, [](const auto& camera) { return !camera; });
  cameras.insert(cameras.begin(), this);
  RequestLateFrames();
  Component::componentComplete();
}

void Camera::OnLateFrame() { FitWorld(); }

void Camera::FitWorld() {
  if (!world || orthographicSize <= 0) return;
  // A height of 960 with an orthographicSize of 960 gives 960 / 2 / 960 = 0.5, so 1920 world units
  // fill the height.
  world->setScale(height() / 2 / orthographicSize);
  Space::SetCenter(world, Space::Center(this));
}

void CameraCanvas::OnLateFrame() {
  if (!worldCamera) return;
  // An item's position counts from its parent, so the view is mapped into the parent's
  // coordinates.
  const QRectF view = worldCamera->mapRectToItem(parentItem(), worldCamera->boundingRect());
  setPosition(view.topLeft());
  setSize(view.size());
}
