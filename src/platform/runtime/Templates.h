#pragma once

#include <QQmlComponent>
#include <QVariantMap>

#include "platform/runtime/Component.h"

namespace Templates {

// The template Name.qml of any of our modules; none when there is no such file.
QQmlComponent* Find(const QString& name);
// The same, but a missing one is an error.
QQmlComponent* Get(const QString& name);

// A copy under `parent`, its components created and enabled. `values` are set before that.
QQuickItem* Instantiate(QQmlComponent* source, QQuickItem* parent, const QVariantMap& values = {});

}  // namespace Templates

// A copy of a template that another template names: REF(QQmlComponent, rowTemplate).
template <class T = QQuickItem>
T* Instantiate(QQmlComponent* source, QQuickItem* parent, const QVariantMap& values = {}) {
  return &Require(qobject_cast<T*>(Templates::Instantiate(source, parent, values)),
                  T::staticMetaObject.className());
}

// A copy of T's own template.
template <class T>
T* Instantiate(QQuickItem* parent, const QVariantMap& values = {}) {
  return Instantiate<T>(Templates::Get(T::staticMetaObject.className()), parent, values);
}

// A component without a template, made by code.
template <class T>
T* AddComponent(QQuickItem* parent) {
  auto* component = new T();
  Reparent(component, parent);
  Component::BeginAll({component});
  return component;
}
