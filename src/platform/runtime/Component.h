#pragma once

#include <QQuickItem>

#include "platform/runtime/Event.h"
#include "platform/runtime/Properties.h"
#include "platform/runtime/Task.h"

// Base of every screen element with logic. It is enabled while it and all its ancestors are visible.
class Component : public QQuickItem, public Owner {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  explicit Component(QQuickItem* parent = nullptr) : QQuickItem(parent) {}
  ~Component() override;

  // Holds back the components made while it lives, so that all are complete before the first is created.
  class Batch {
   public:
    Batch();
    ~Batch();
  };

  // Creates all the components among `items`, then enables the visible ones.
  static void BeginAll(const QList<QQuickItem*>& items);
  // Disables them all, then destroys them all.
  static void EndAll(const QList<QQuickItem*>& items);

 protected:
  // Once, hidden or not, after the components below it.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  // Once, before the first frame in which it is enabled.
  virtual void OnStarted() {}
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}

  // Each runs while the component is enabled, once it has asked for it.
  virtual void OnFrame() {}
  virtual void OnFixedStep() {}
  virtual void OnLateFrame() {}
  void RequestFrames();
  void RequestFixedSteps();
  void RequestLateFrames();

  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  friend class ComponentStarter;

  void FollowVisibility();
  void SetLive(bool live);
  template <void (Component::*step)()>
  void WhileRunning();

  bool hasBeenCreated = false;
  bool isLive = false;
  bool hasStarted = false;
  bool isEnding = false;
};

// The item itself or the first below it that is a T; none otherwise.
template <class T>
T* FindComponent(QQuickItem* root) {
  if (auto* self = qobject_cast<T*>(root)) return self;
  for (QQuickItem* item : Subtree(root)) {
    if (auto* found = qobject_cast<T*>(item)) return found;
  }
  return nullptr;
}
