#pragma once

#include "platform/camera/Camera.h"

// Gives a camera's texture the screen's resolution and draws it once.
class CameraAspectFitter : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(Camera, cam)

 protected:
  void OnStarted() override;
  void OnDestroyed() override;
};

// Inside a camera: makes a world unit one pixel, but never shows more height than 16:9 would.
class CameraResizer : public Component {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void OnStarted() override;
};

// Draws a canvas through its scene's main camera.
class CameraSetter : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(CameraCanvas, canvas)

 protected:
  void OnCreated() override { canvas->worldCamera = Camera::Main(); }
};

// Draws a canvas of the root scene through the main camera of each scene that is loaded.
class SingletonCanvas : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(CameraCanvas, canvas)

 protected:
  void OnCreated() override;
};
