/*
 * Scores a set of dice and finds those that may be kept. Both paths first try the patterns of six
 * dice, then groups of three or more, and last the single ones and fives. Work is done on counts
 * per face, where index 0 stands for face 1.
 */
#include "dice/rules/Rule.h"

#include <algorithm>
#include <functional>
#include <numeric>

#include "platform/runtime/Errors.h"

namespace Rule {
namespace {

constexpr int smallestGroup = 3;

// The patterns that take all six dice; 0 for any other set.
int PatternScore(const Faces& faces) {
  if (faces.size() != diceCount) return 0;
  // Sorting drops the faces and leaves the shape: 2 2 3 3 5 5 becomes 2, 2, 2, 0, 0, 0.
  const FaceCounts sizes = Sort(Counts(faces));
  const bool straight = sizes[0] == 1;
  const bool threePairs = sizes[0] == 2 && sizes[2] == 2;
  const bool fourAndPair = sizes[0] == 4 && sizes[1] == 2;
  if (straight || threePairs || fourAndPair) return 1500;
  // With six dice, a second group of three implies that the first is also three.
  const bool twoTriplets = sizes[1] == 3;
  return twoTriplets ? 2500 : 0;
}

}  // namespace

void CheckFace(int value) {
  if (value < 1 || value > faceCount) throw Failure(QString("A die cannot show %1").arg(value));
}

int FaceIndex(int value) {
  CheckFace(value);
  return value - 1;
}

FaceCounts Counts(const Faces& faces) {
  FaceCounts counts{};
  for (const int value : faces) ++counts[FaceIndex(value)];
  return counts;
}

FaceCounts Sort(FaceCounts counts) {
  std::ranges::sort(counts, std::greater());
  return counts;
}

int MaxIndex(const FaceCounts& counts) {
  return static_cast<int>(std::ranges::max_element(counts) - counts.begin());
}

int OfAKind(int faceIndex, int count) {
  if (count < smallestGroup || count > diceCount) return 0;
  // Four of a kind gives 1000, five 2000 and six 3000, whatever the face.
  return count == smallestGroup ? ThreeOfAKindScores.at(faceIndex) : 1000 * (count - smallestGroup);
}

int FirstIndex(const Faces& faces, int faceIndex) {
  const auto found = std::ranges::find(faces, faceIndex + 1);
  if (found == faces.end()) throw Failure(QString("No die shows %1").arg(faceIndex + 1));
  return static_cast<int>(found - faces.begin());
}

int ScoreOf(int value) {
  if (value == 1) return 100;
  return value == 5 ? 50 : 0;
}

int CalculateScore(const Faces& faces) {
  // RuleBoxScore needs ascending values, so a sorted copy lets callers pass any order.
  Faces ascending = faces;
  std::ranges::sort(ascending);
  const Boxes boxes = RuleBoxScore(ascending);
  // 1 1 1 5 gives 800 + 50 = 850, but one more 2 makes it 0. A pattern has no singles and passes.
  if (std::ranges::count(boxes.singles, 0) > 0) return 0;
  return std::accumulate(boxes.singles.begin(), boxes.singles.end(), boxes.group ? boxes.group->score : 0);
}

// An empty set is not a tumbik, though it has nothing to keep either.
bool IsTumbik(const Faces& faces) { return !faces.empty() && SavablePositions(faces).empty(); }

Boxes RuleBoxScore(const Faces& faces) {
  if (const int pattern = PatternScore(faces)) return {Boxes::Group{0, diceCount, pattern}, {}};

  Boxes boxes;
  Faces singles = faces;
  const FaceCounts counts = Counts(faces);
  if (const int face = MaxIndex(counts); counts[face] >= smallestGroup) {
    // Start and count describe one unbroken stretch of the row, which holds only for sorted faces.
    boxes.group = {FirstIndex(faces, face), counts[face], OfAKind(face, counts[face])};
    std::erase(singles, face + 1);
  }
  for (const int value : singles) boxes.singles.push_back(ScoreOf(value));
  return boxes;
}

std::vector<int> SavablePositions(const Faces& faces) {
  std::vector<int> positions(faces.size());
  std::iota(positions.begin(), positions.end(), 0);
  // Needed first: in 2 2 3 3 4 4 no die would score by itself.
  if (PatternScore(faces) > 0) return positions;

  const FaceCounts counts = Counts(faces);
  const auto inGroup = [&](int position) { return counts[FaceIndex(faces[position])] >= smallestGroup; };
  std::erase_if(positions, [&](int position) { return !inGroup(position) && ScoreOf(faces[position]) == 0; });
  // Stable, so row order survives within both parts: 5 2 2 2 1 gives positions 1, 2, 3, 0, 4.
  std::stable_partition(positions.begin(), positions.end(), inGroup);
  return positions;
}

}  // namespace Rule
