/*
 * Turns an ease type into a plain function from the share of time to the share of the way. Most
 * families are written once, as their In curve, and the templates Out and InOut derive the other
 * two forms from it, so a table entry is an ordinary pointer without state. Bounce is the
 * exception: its Out form is written by hand and its In form comes from applying Out to that.
 */
#include "foundation/tween/EaseFunction.h"

#include <cmath>
#include <map>
#include <numbers>

#include "platform/runtime/Errors.h"

namespace {

using EaseFunction::Curve;
constexpr float pi = std::numbers::pi_v<float>;

float Linear(float x) { return x; }
float Sin(float x) { return 1 - std::cos(x * pi / 2); }
float Quad(float x) { return x * x; }
float Cubic(float x) { return x * x * x; }
float Quart(float x) { return x * x * x * x; }
// At 0 the power would still be 2^-10, about 0.001, so the start is pinned to 0.
float Expo(float x) { return x == 0 ? 0 : std::exp2(10 * x - 10); }
float Circ(float x) { return 1 - std::sqrt(1 - x * x); }

float Overshoot(float x, float amount) { return ((amount + 1) * x - amount) * x * x; }
float Back(float x) { return Overshoot(x, 1.70158F); }
// Half as long a way needs a stronger pull to overshoot as far.
float HalfBack(float x) { return Overshoot(x, 1.70158F * 1.525F); }

float Spring(float x, float period) {
  // Both ends are pinned: at 0 the formula leaves a small remainder, and at 1 the sine of a
  // quarter period gives 1 only up to rounding.
  if (x == 0 || x == 1) return x;
  return -std::exp2(10 * x - 10) * std::sin((10 * x - 10 - period / 4) * 2 * pi / period);
}
float Elastic(float x) { return Spring(x, 3); }
float HalfElastic(float x) { return Spring(x, 4.5F); }

float BounceOut(float x) {
  constexpr float beat = 1 / 2.75F;
  // 7.5625 is 2.75 squared, so an arc climbs by exactly 1 over one beat. The second arc is entered
  // half a beat from its middle, which gives 0.25 + 0.75 = 1, so neighbouring arcs meet at 1
  // without a jump.
  const auto arc = [x](float middle, float floor) { return 7.5625F * Quad(x - middle * beat) + floor; };
  if (x < beat) return arc(0, 0);
  if (x < 2 * beat) return arc(1.5F, 0.75F);
  if (x < 2.5F * beat) return arc(2.25F, 0.9375F);
  return arc(2.625F, 0.984375F);
}

// Each family is its In curve: mirrored for Out, and both at half size for InOut.
template <Curve in>
float Out(float x) {
  // Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
  return 1 - in(1 - x);
}

template <Curve in>
float InOut(float x) {
  // The halves meet at 0.5, as in(1) is 1. Quad at 0.75 gives 1 - 0.25 / 2 = 0.875.
  return x < 0.5F ? in(2 * x) / 2 : 1 - in(2 - 2 * x) / 2;
}

}  // namespace

Curve EaseFunction::Get(EaseType type) {
  static const std::map<EaseType, Curve> easeFunctions{
      {EaseType::Linear, Linear},
      {EaseType::SinIn, Sin},
      {EaseType::SinInOut, InOut<Sin>},
      {EaseType::SinOut, Out<Sin>},
      {EaseType::QuadIn, Quad},
      {EaseType::QuadInOut, InOut<Quad>},
      {EaseType::QuadOut, Out<Quad>},
      {EaseType::CubicIn, Cubic},
      {EaseType::CubicInOut, InOut<Cubic>},
      {EaseType::CubicOut, Out<Cubic>},
      {EaseType::QuartIn, Quart},
      {EaseType::QuartInOut, InOut<Quart>},
      {EaseType::QuartOut, Out<Quart>},
      {EaseType::ExpoIn, Expo},
      {EaseType::ExpoInOut, InOut<Expo>},
      {EaseType::ExpoOut, Out<Expo>},
      {EaseType::CircIn, Circ},
      {EaseType::CircInOut, InOut<Circ>},
      {EaseType::CircOut, Out<Circ>},
      {EaseType::BackIn, Back},
      {EaseType::BackInOut, InOut<HalfBack>},
      {EaseType::BackOut, Out<Back>},
      {EaseType::ElasticIn, Elastic},
      {EaseType::ElasticInOut, InOut<HalfElastic>},
      {EaseType::ElasticOut, Out<Elastic>},
      {EaseType::BounceIn, Out<BounceOut>},
      {EaseType::BounceInOut, InOut<Out<BounceOut>>},
      {EaseType::BounceOut, BounceOut},
  };
  const auto entry = easeFunctions.find(type);
  if (entry == easeFunctions.end()) throw Failure(QString("ease %1 not found").arg(static_cast<int>(type)));
  return entry->second;
}
