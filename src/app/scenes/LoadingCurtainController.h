#pragma once

#include "platform/runtime/Animator.h"

// The doors that close over a scene switch, and the blocker that keeps taps out meanwhile.
class LoadingCurtainController : public Component {
  Q_OBJECT
  TEMPLATED(LoadingCurtainController)

 public:
  REF(Animator, animator)
  REF(QQuickItem, raycastBlocker)
  VALUE(QString, clipIn, {})
  VALUE(QString, clipOut, {})

  Event<> OnFadeIn;
  Event<> OnFadeOut;

 protected:
  void OnCreated() override;

 private:
  void SetCovered(bool covered, bool withUI);
  void OnCurtainIn();
  void OnCurtainOut();
};
