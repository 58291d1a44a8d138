/*
 * Holds one value and tells subscribers when it changes. Writes, resets and sums all end in
 * SetValue, which drops a value equal to the held one unless the options ask for every write, and
 * which stores before it raises, so that a subscriber reading Value() finds the new one.
 */
#pragma once

#include <QString>
#include <QVector3D>
#include <cmath>
#include <type_traits>

#include "platform/runtime/Event.h"

// A variable that screens share without knowing each other. Each asset is a type of its own:
//   struct OpponentUserId : IntVariable {};   Shared<OpponentUserId>().SetValue(7);
template <class T>
class VariableDataAsset {
 public:
  struct Options {
    bool raiseEventEvenIfValueIsTheSame = false;
    bool setDefaultValue = false;
    T defaultValue{};
  };

  VariableDataAsset() = default;
  explicit VariableDataAsset(Options options) : options(std::move(options)) {}

  const T& Value() const { return value; }

  void SetValue(T newValue) {
    if (!options.raiseEventEvenIfValueIsTheSame && Holds(newValue)) return;
    value = newValue;
    OnValueChanged.Raise(newValue);
  }

  void SetValueFrom(const VariableDataAsset& variable) { SetValue(variable.Value()); }
  void ResetValueToDefault() { SetValue(StartValue()); }

  Event<T> OnValueChanged;

 private:
  // `defaultValue` counts only with `setDefaultValue`.
  T StartValue() const { return options.setDefaultValue ? options.defaultValue : T{}; }

  bool Holds(const T& other) const {
    if constexpr (std::is_floating_point_v<T>) {
      // NaN differs from itself, so without this a repeated NaN would be announced as a change.
      if (std::isnan(value) && std::isnan(other)) return true;
    }
    return value == other;
  }

  Options options;
  // Initialized from `options`, which therefore has to stay declared above it.
  T value = StartValue();
};

// Its sums wrap around.
template <class T>
class IntegerVariable : public VariableDataAsset<T> {
 public:
  using VariableDataAsset<T>::VariableDataAsset;

  // Unsigned sums avoid signed overflow, which is undefined: for an int, 2147483647 + 1 becomes
  // -2147483648.
  void AddValue(int n) { this->SetValue(static_cast<T>(Unsigned(this->Value()) + Unsigned(n))); }
  void SubtractValue(int n) { this->SetValue(static_cast<T>(Unsigned(this->Value()) - Unsigned(n))); }

 private:
  using Unsigned = std::make_unsigned_t<T>;
};

using BoolVariable = VariableDataAsset<bool>;
using IntVariable = IntegerVariable<int>;
using LongVariable = IntegerVariable<qint64>;
using FloatVariable = VariableDataAsset<float>;
using StringVariable = VariableDataAsset<QString>;
using Vector3Variable = VariableDataAsset<QVector3D>;
