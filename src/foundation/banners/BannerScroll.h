#pragma once

#include <QVector3D>

#include "foundation/banners/AlphaValueModifier.h"
#include "platform/ui/Burst.h"
#include "platform/ui/Button.h"

// An endless strip whose items stand on unseen placeholders and ease to the middle.
// Call AddItem for each item, then PlaceItems.
class BannerScroll : public Component {
  Q_OBJECT
  TEMPLATED(BannerScroll)

 public:
  REF(QQuickItem, contentParent)
  REF(PointerArea, eventTrigger)
  REF(Button, snapToLeftButton)
  REF(Button, snapToRightButton)
  REF(Burst, particle)
  // Neighbours stand half the sum of its two sides apart.
  VALUE(QSizeF, itemSize, QSizeF(700, 800))
  VALUE(QVector3D, itemScaleDeselected, QVector3D(0.8F, 0.8F, 0.8F))
  VALUE(QVector3D, itemScaleSelected, QVector3D(1, 1, 1))
  VALUE(QVector3D, itemRotationDeselected, {})
  VALUE(QVector3D, itemRotationSelected, {})
  VALUE(double, itemAlphaDeselected, 0.75)
  VALUE(double, itemAlphaSelected, 1)
  // Per second of frame time.
  VALUE(double, dragSensitivity, 0.5)

  void AddItem(QQuickItem* item);
  // A lone item just stays in the middle.
  void PlaceItems();
  void SnapToLeft() { SnapBy(-distanceBetweenItems); }
  void SnapToRight() { SnapBy(distanceBetweenItems); }

 protected:
  void OnStarted() override;
  void OnFrame() override;

 private:
  bool IsPlaced() const { return static_cast<bool>(middlePlaceholder); }
  void CreatePlaceholders();
  void OnDrag(QPointF movement);
  void SnapToMiddle();
  void SnapBy(double amount);
  Routine MoveItems(double remaining);
  void Shift(double distance);
  void Wrap(QQuickItem* item) const;
  void Shape(QQuickItem* item, AlphaValueModifier& alpha) const;

  std::vector<Ref<QQuickItem>> items;
  std::vector<Ref<AlphaValueModifier>> alphaValueModifiers;
  std::vector<Ref<QQuickItem>> placeholders;
  Ref<QQuickItem> leftPlaceholderOuter;
  Ref<QQuickItem> leftPlaceholderInner;
  Ref<QQuickItem> middlePlaceholder;
  Ref<QQuickItem> rightPlaceholderInner;
  Ref<QQuickItem> rightPlaceholderOuter;
  double distanceBetweenItems = 0;
};
