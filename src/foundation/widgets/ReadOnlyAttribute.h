#pragma once

#include "platform/runtime/Properties.h"

// Like STATE, but a template can only look at it.
// clang-format off
#define READ_ONLY(Type, name, initial) \
  Q_PROPERTY(Type name READ name##Value NOTIFY name##Changed) \
  Q_SIGNAL void name##Changed(); \
  Type name##Value() const { return name; } \
  Observed<Type> name{[this] { Q_EMIT name##Changed(); }, initial};
// clang-format on
