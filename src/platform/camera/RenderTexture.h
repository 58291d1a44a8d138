#pragma once

#include <QImage>

#include "platform/runtime/Properties.h"

// The picture that a camera draws into. A new size takes effect at the next Create.
class RenderTexture : public QObject {
  Q_OBJECT
  QML_ELEMENT

 public:
  VALUE(int, width, 256)
  VALUE(int, height, 256)

  void Create() { pixels = QImage(width, height, QImage::Format_RGB32); }
  void Release() { pixels = {}; }

  // Null until it is created.
  QImage pixels;
};
