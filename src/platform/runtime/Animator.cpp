/*
 * Maps the names that the logic uses to QML members by lowering the first letter, so "IsOpen"
 * finds `isOpen`. A name that the template does not declare throws a Failure.
 */
#include "platform/runtime/Animator.h"

#include <QQmlProperty>

#include "platform/runtime/FrameLoop.h"

namespace {

QByteArray QmlName(const QString& name) { return (name.left(1).toLower() + name.mid(1)).toUtf8(); }

}  // namespace

bool Animator::GetBool(const QString& name) const { return property(ParameterName(name)).toBool(); }

void Animator::SetTrigger(const QString& name) {
  if (!QMetaObject::invokeMethod(this, QmlName(name))) throw Failure("the animator has no trigger " + name);
}

void Animator::reach(const QString& moment) {
  // Later in this frame, so that the logic may restart or destroy the animation that called.
  FrameLoop::LateFrame.SubscribeOnce(this, [this, moment] {
    // Looked up only when the late phase runs, so a handler added earlier in the frame still
    // counts. If the animator is gone by then, the subscription has ended with it.
    const auto found = moments.find(moment);
    if (found == moments.end()) throw Failure("nothing handles the animation moment " + moment);
    found->second.Raise();
  });
}

void Animator::SetParameter(const QString& name, const QVariant& value) {
  setProperty(ParameterName(name), value);
}

QByteArray Animator::ParameterName(const QString& name) const {
  QByteArray qmlName = QmlName(name);
  // Checked first, because setProperty would quietly create a dynamic property under an undeclared
  // name and no animation would react.
  if (metaObject()->indexOfProperty(qmlName) < 0) throw Failure("the animator has no parameter " + name);
  return qmlName;
}
