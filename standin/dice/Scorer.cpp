/*
 * Scores a set of dice by counting equal faces; the order of the dice does not matter.
 */
#include "standin/dice/Scorer.h"

#include <algorithm>
#include <map>

namespace standin {
namespace {

int ScoreOfEqual(int face, int count) {
  // Four, five or six alike are worth 1000, 2000 or 3000, whatever the face.
  if (count > 3) return (count - 3) * 1000;
  if (count == 3) return face == 1 ? 800 : face * 100;
  if (face == 1) return count * 100;
  return face == 5 ? count * 50 : 0;
}

std::map<int, int> Tally(const Faces& faces) {
  std::map<int, int> counts;
  for (const int face : faces) ++counts[face];
  return counts;
}

}  // namespace

int ScoreOf(const Faces& faces) {
  static const std::map<std::vector<int>, int> patterns{
      {{1, 1, 1, 1, 1, 1}, 1500}, {{2, 2, 2}, 1500}, {{2, 4}, 1500}, {{3, 3}, 2500}};

  std::vector<int> shape;
  int total = 0;
  bool allCount = true;
  for (const auto& [face, count] : Tally(faces)) {
    const int points = ScoreOfEqual(face, count);
    shape.push_back(count);
    total += points;
    allCount = allCount && points > 0;
  }
  // Tally goes by face, so four 3s and two 5s give 4, 2, which matches its pattern only once
  // sorted.
  std::ranges::sort(shape);
  if (patterns.contains(shape)) return patterns.at(shape);
  return allCount ? total : 0;
}

bool HasScore(const Faces& faces) {
  const auto counts = [](const auto& equal) { return ScoreOfEqual(equal.first, equal.second) > 0; };
  // Both tests are needed: 1 and 2 score 0 together though the 1 counts, and 2, 2, 3, 3, 4, 4
  // counts only as a pattern.
  return ScoreOf(faces) > 0 || std::ranges::any_of(Tally(faces), counts);
}

}  // namespace standin
