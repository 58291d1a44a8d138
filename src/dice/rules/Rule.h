#pragma once

#include <array>
#include <optional>
#include <vector>

// The scoring rules. A set of dice is a vector of records, of on-screen dice or of plain values.
namespace Rule {

constexpr int diceCount = 6;
constexpr int faceCount = 6;

using Faces = std::vector<int>;
// Index 0 counts the ones.
using FaceCounts = std::array<int, faceCount>;

constexpr std::array<int, faceCount> ThreeOfAKindScores = {800, 200, 300, 400, 500, 600};

// How the score of a row splits up for display.
struct Boxes {
  struct Group {
    int start = 0;
    int count = 0;
    int score = 0;
    bool operator==(const Group&) const = default;
  };

  std::optional<Group> group;
  // One for each die outside the group, in row order.
  std::vector<int> singles;
};

// Throws for a value that no die shows.
void CheckFace(int value);
int FaceIndex(int value);
FaceCounts Counts(const Faces& faces);
// Largest first.
FaceCounts Sort(FaceCounts counts);
int MaxIndex(const FaceCounts& counts);
int OfAKind(int faceIndex, int count);
int FirstIndex(const Faces& faces, int faceIndex);
int ScoreOf(int value);

// One die that scores nothing spoils the set.
int CalculateScore(const Faces& faces);
// True when not one of the dice could be kept.
bool IsTumbik(const Faces& faces);
// Expects ascending values.
Boxes RuleBoxScore(const Faces& faces);
// The positions of the dice that may be kept, the groups before the singles.
std::vector<int> SavablePositions(const Faces& faces);

template <class Die>
Faces FacesOf(const std::vector<Die>& dice) {
  Faces faces;
  for (const Die& die : dice) faces.push_back(FaceOf(die));
  return faces;
}

template <class Die>
int CalculateScore(const std::vector<Die>& dice) {
  return CalculateScore(FacesOf(dice));
}

template <class Die>
bool IsTumbik(const std::vector<Die>& dice) {
  return IsTumbik(FacesOf(dice));
}

template <class Die>
Boxes RuleBoxScore(const std::vector<Die>& dice) {
  return RuleBoxScore(FacesOf(dice));
}

template <class Die>
std::vector<Die> GetSavableDices(const std::vector<Die>& dice) {
  std::vector<Die> savable;
  for (const int position : SavablePositions(FacesOf(dice))) savable.push_back(dice[position]);
  return savable;
}

}  // namespace Rule
