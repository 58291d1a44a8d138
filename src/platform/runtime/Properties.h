#pragma once

#include <QQmlEngine>
#include <QQmlListProperty>
#include <functional>

#include "platform/runtime/Items.h"

// A value that tells its template when it is assigned.
template <class T>
class Observed {
 public:
  Observed(std::function<void()> changed, T value) : changed(std::move(changed)), value(std::move(value)) {}
  Observed(const Observed&) = delete;

  Observed& operator=(const Observed& other) { return *this = other.value; }
  Observed& operator=(const T& next) {
    if (value == next) return *this;
    value = next;
    changed();
    return *this;
  }

  operator const T&() const { return value; }
  const T& operator*() const { return value; }
  const T* operator->() const { return &value; }

 private:
  std::function<void()> changed;
  T value;
};

// What a class shares with its template, one line each, in the class's public section.
// clang-format off

// After Q_OBJECT, for a class with a template: the root object of Name.qml is NameLogic.
#define TEMPLATED(Name) QML_NAMED_ELEMENT(Name##Logic)

// An object that the template must provide.
#define REF(Type, name) \
  Q_PROPERTY(Type* name MEMBER name NOTIFY name##Changed REQUIRED) \
  Q_SIGNAL void name##Changed(); \
  Ref<Type> name;

#define OPTIONAL_REF(Type, name) \
  Q_PROPERTY(Type* name MEMBER name NOTIFY name##Changed) \
  Q_SIGNAL void name##Changed(); \
  Ref<Type> name;

// A list of objects that live as long as the template.
#define REFS(Type, name) \
  Q_PROPERTY(QQmlListProperty<Type> name READ name##List CONSTANT) \
  QQmlListProperty<Type> name##List() { return {this, &name}; } \
  QList<Type*> name;

// A setting that the template may give, with its default.
#define VALUE(Type, name, initial) \
  Q_PROPERTY(Type name MEMBER name NOTIFY name##Changed) \
  Q_SIGNAL void name##Changed(); \
  Type name = initial;

// A value that the logic assigns and the template binds to.
#define STATE(Type, name, initial) \
  Q_PROPERTY(Type name MEMBER name WRITE name##Assign NOTIFY name##Changed) \
  Q_SIGNAL void name##Changed(); \
  void name##Assign(const Type& next) { name = next; } \
  Observed<Type> name{[this] { Q_EMIT name##Changed(); }, initial};

// clang-format on
