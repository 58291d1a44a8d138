#pragma once

#include "platform/camera/RenderTexture.h"
#include "platform/runtime/Component.h"

// An orthographic view: it shows `world`, centred and zoomed, in its own rectangle.
class Camera : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  OPTIONAL_REF(QQuickItem, world)
  OPTIONAL_REF(RenderTexture, targetTexture)
  // Half of the height in view, in the world's units.
  STATE(double, orthographicSize, 960)

  // The newest visible camera that draws to the screen; none when there is none.
  static Camera* Main();

  // Draws what is in view into the target texture.
  void Render();

 protected:
  void componentComplete() override;
  void OnLateFrame() override;

 private:
  void FitWorld();
};

// A surface that covers the view of the camera through which it is drawn.
class CameraCanvas : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  OPTIONAL_REF(Camera, worldCamera)

 protected:
  void OnCreated() override { RequestLateFrames(); }
  void OnLateFrame() override;
};
