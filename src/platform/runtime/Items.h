#pragma once

#include <QPointer>
#include <QQuickItem>

#include "platform/runtime/Errors.h"

// An item is active when it is visible: setVisible switches it and all below it on and off.
// This tells its own switch, whatever its ancestors' are.
bool IsActiveSelf(const QQuickItem* item);

// False for none, and from the moment that the item or an ancestor is destroyed.
bool IsAlive(const QObject* object);

// Takes the item out of the tree at once and frees it at the frame's end.
void Destroy(QQuickItem* item);
void FreeDestroyedItems();

// The new parent also owns the item.
void Reparent(QQuickItem* item, QQuickItem* parent);
// Keeps the item's place, size and turn on screen.
void ReparentInPlace(QQuickItem* item, QQuickItem* parent);

int SiblingIndex(const QQuickItem* item);
// An index past the end means last, which is drawn on top.
void SetSiblingIndex(QQuickItem* item, int index);

// The item and all below it, children first, with those lifted into layers.
QList<QQuickItem*> Subtree(QQuickItem* root);

// Lets rows, columns and labels take their places now instead of before the next drawing.
void UpdateLayouts();

// A weak reference that throws, instead of crashing, when it is used without a target.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : target(target) {}

  T* get() const { return target.data(); }
  operator T*() const { return get(); }
  T* operator->() const { return &**this; }
  T& operator*() const { return Require(get(), T::staticMetaObject.className()); }
  explicit operator bool() const { return IsAlive(get()); }

 private:
  QPointer<T> target;
};
