#pragma once

#include "platform/runtime/Component.h"

// One paragraph of a TutorialInfoDialog.
class TutorialSection : public Component {
  Q_OBJECT
  TEMPLATED(TutorialSection)

 public:
  // Of its fade.
  VALUE(double, duration, 0.3)
};
