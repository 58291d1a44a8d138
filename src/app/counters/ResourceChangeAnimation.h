#pragma once

#include "app/counters/ResourceChangeHandler.h"
#include "foundation/currency/CurrencyAnimator.h"
#include "platform/runtime/Component.h"

// One resource that flies: its type's name, where its icons spring up and where they land.
class ResourceAnimationMap : public QObject {
  Q_OBJECT
  QML_ELEMENT

 public:
  VALUE(QString, resourceType, {})
  REF(QQuickItem, resourceSpawnTransform)
  REF(QQuickItem, resourceTargetTransform)
};

// Flies the buffered gains into the home screen's counters whenever the player can see them.
class ResourceChangeAnimation : public Component {
  Q_OBJECT
  TEMPLATED(ResourceChangeAnimation)

 public:
  REFS(ResourceAnimationMap, resourceAnimationMaps)
  REF(QQmlComponent, resourceImageTemplate)
  REF(QQuickItem, resourceParentTransform)
  VALUE(int, maximumVisibleResourceCount, 5)

  void AnimateResources();

 private:
  void OnEnabled() override;
  void OnDisabled() override { listening.DropAll(); }
  void Fly(const ResourceChange& change, const ResourceAnimationMap& route);
  Task FlyUnlessADialogOpens();

  CurrencyAnimationOptions currencyAnimationOptions{.spawnRadius = 200, .scaleOnSpawn = true};
  Owner listening;
  Task waitingGain;
};
