#pragma once

#include <QHash>

#include "platform/runtime/Component.h"

// The logic's handle on a template's animations; `Animations` in QML. Its parameters are the properties
// that the template declares on it and its triggers the signals, both with a small first letter.
class Animator : public Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(Animations)

 public:
  void SetBool(const QString& name, bool value) { SetParameter(name, value); }
  void SetInteger(const QString& name, int value) { SetParameter(name, value); }
  void SetFloat(const QString& name, double value) { SetParameter(name, value); }
  bool GetBool(const QString& name) const;
  void SetTrigger(const QString& name);

  // Calls `handler` each time an animation passes the AnimationMoment of that name, drawn or not.
  template <class Self, class Handler>
  void OnMoment(const QString& name, Self* owner, Handler handler) {
    moments[name].Subscribe(owner, handler);
  }

  Q_INVOKABLE void reach(const QString& moment);

 private:
  void SetParameter(const QString& name, const QVariant& value);
  QByteArray ParameterName(const QString& name) const;

  std::map<QString, Event<>> moments;
};
