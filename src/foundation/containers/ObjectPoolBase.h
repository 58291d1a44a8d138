/*
 * Lends out copies of a template through a pool, creating them on the current stage's canvas, and
 * lets subscribers follow objects that are given back or destroyed.
 */
#pragma once

#include "platform/runtime/ObjectPool.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/Templates.h"

// Base of a data asset that pools copies of a template.
template <class T>
class ObjectPoolBase {
 public:
  explicit ObjectPoolBase(QQmlComponent* objectTemplate, size_t poolDefaultCapacity = 10,
                          size_t poolMaxSize = 10000)
      : pool({.create =
                  [objectTemplate] { return Instantiate<T>(objectTemplate, &Stage::Current().Canvas()); },
              .onDestroy = [this](T* object) { DestroyObject(object); }},
             poolDefaultCapacity, poolMaxSize) {}
  // The pool's destroy callback holds `this`, so a copied pool would go on calling the object it
  // was copied from.
  ObjectPoolBase(const ObjectPoolBase&) = delete;

  T* GetObject() { return pool.Get(); }

  void ReleaseObject(T* object) {
    pool.Release(object);
    OnReleaseObjectEvent.Raise(object);
  }

  void ClearPool() { pool.Clear(); }

  Event<T*> OnDestroyObjectEvent;
  Event<T*> OnReleaseObjectEvent;

 private:
  void DestroyObject(T* object) {
    // Raised first, so that subscribers get the object before it is destroyed.
    OnDestroyObjectEvent.Raise(object);
    Destroy(object);
  }

  ObjectPool<T> pool;
};
