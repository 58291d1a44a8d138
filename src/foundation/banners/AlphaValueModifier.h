#pragma once

#include "platform/runtime/Component.h"

// Fades the pictures and texts of the item that it sits in, each from the opacity that it was given.
class AlphaValueModifier : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Takes the present opacities as the full ones.
  void RecordAlphaValues();
  void ChangeAlphaPercentage(double percentage);
  double CurrentAlphaPercentage() const { return currentAlphaPercentage; }

  // Nothing for an item that draws nothing itself.
  static void UpdateAlphaValue(QQuickItem* item, double opacity);

 protected:
  void OnCreated() override { RecordAlphaValues(); }

 private:
  void Record(QQuickItem* item);

  std::vector<std::pair<Ref<QQuickItem>, double>> alphaValues;
  double currentAlphaPercentage = 1;
};
