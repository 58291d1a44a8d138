#pragma once

#include <QObject>
#include <QQmlEngine>

// In a template: `ease: EaseFunction.BackOut`.
namespace EaseFunction {
Q_NAMESPACE
QML_ELEMENT

enum class EaseType {
  Linear,
  SinIn,
  SinInOut,
  SinOut,
  QuadIn,
  QuadInOut,
  QuadOut,
  CubicIn,
  CubicInOut,
  CubicOut,
  QuartIn,
  QuartInOut,
  QuartOut,
  ExpoIn,
  ExpoInOut,
  ExpoOut,
  CircIn,
  CircInOut,
  CircOut,
  BackIn,
  BackInOut,
  BackOut,
  ElasticIn,
  ElasticInOut,
  ElasticOut,
  BounceIn,
  BounceInOut,
  BounceOut,
};
Q_ENUM_NS(EaseType)

// From the share of the time that has passed to the share of the way.
using Curve = float (*)(float x);

// Throws a Failure for a value that names no curve.
Curve Get(EaseType type);

}  // namespace EaseFunction

using EaseType = EaseFunction::EaseType;
