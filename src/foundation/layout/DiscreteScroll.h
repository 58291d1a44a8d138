#pragma once

#include <QQmlComponent>

#include "platform/ui/ScrollView.h"

// Makes a horizontal scroll view settle on whole pages, and shows which one with a row of dots.
class DiscreteScroll : public Component {
  Q_OBJECT
  TEMPLATED(DiscreteScroll)

 public:
  REF(ScrollView, scrollView)
  REF(QQuickItem, content)
  REF(QQmlComponent, dotTemplate)
  // A child of `dotBox`.
  REF(QQuickItem, currentDot)
  REF(QQuickItem, dotBox)
  VALUE(QSizeF, itemSize, {})

  void AddItem(QQuickItem* page);
  void Clear();

 protected:
  void OnCreated() override;
  void OnFrame() override;

 private:
  int count = 0;
  bool wasReleased = false;
};
