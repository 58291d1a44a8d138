#pragma once

#include "platform/runtime/Animator.h"

// The art of one kind of chest, with its triggers "Show", "Idle", "Open" and "Close".
class ChestObjectMap : public Component {
  Q_OBJECT
  TEMPLATED(ChestObjectMap)

 public:
  // The name of the chest's ResourceType.
  VALUE(QString, resourceType, {})
  REF(Animator, animator)
};
