/*
 * Compares the scoring rules with a separate brute-force scorer on every throw of one to six dice.
 * HandTable lists the scoring hands and searches for the best way to use up a set of dice, while
 * NextThrow steps through the throws. Each throw checks the score, the positions worth saving and
 * the tumbik flag together. Fixed examples then cover the split into a group and singles, the
 * empty throw and impossible faces.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <string>

#include "dice/rules/Rule.h"
#include "platform/runtime/Errors.h"

namespace {

using Rule::Faces;

// A second opinion that shares nothing with the rules: the best way to cover the dice with listed hands.
class HandTable {
 public:
  HandTable() {
    hands = {{"1", 100}, {"5", 50}, {"123456", 1500}};
    // The loops keep a < b < c, so each key comes out sorted, which the subset search in Score
    // relies on.
    for (char a = '1'; a <= '6'; ++a) {
      hands[std::string(3, a)] = a == '1' ? 800 : (a - '0') * 100;
      // The face does not matter here: four of a kind give 1000, five 2000 and six 3000.
      for (int count = 4; count <= 6; ++count) hands[std::string(count, a)] = (count - 3) * 1000;
      for (char b = a + 1; b <= '6'; ++b) {
        hands[{a, a, a, b, b, b}] = 2500;
        hands[{a, a, a, a, b, b}] = hands[{a, a, b, b, b, b}] = 1500;
        for (char c = b + 1; c <= '6'; ++c) hands[{a, a, b, b, c, c}] = 1500;
      }
    }
  }

  // Returns 0 unless every die is used by some hand, so "15" gives 150 but "12" gives 0, as the 2
  // is left over. Where hands compete, the best total wins: "1111" is 1000 as four of a kind, not
  // 900 as a triple and a single. Results are remembered by their sorted text, so the argument
  // must be in ascending order.
  int Score(const std::string& ascending) {
    if (const auto known = scores.find(ascending); known != scores.end()) return known->second;
    int best = 0;
    for (const auto& [hand, points] : hands) {
      if (!std::ranges::includes(ascending, hand)) continue;
      std::string rest;
      std::ranges::set_difference(ascending, hand, std::back_inserter(rest));
      if (rest.empty() || Score(rest) > 0) best = std::max(best, points + Score(rest));
    }
    return scores[ascending] = best;
  }

  // Of the dice whose bits are set.
  int Score(const Faces& faces, unsigned chosen) {
    std::string text;
    for (size_t i = 0; i < faces.size(); ++i) {
      if (chosen >> i & 1) text += static_cast<char>('0' + faces[i]);
    }
    std::ranges::sort(text);
    return Score(text);
  }

 private:
  std::map<std::string, int> hands;
  std::map<std::string, int> scores;
};

// Counts like an odometer with the first die turning fastest: {6, 1} becomes {1, 2}. After all
// sixes it wraps to all ones and returns false, which ends the loop.
bool NextThrow(Faces& faces) {
  for (int& face : faces) {
    if (++face <= 6) return true;
    face = 1;
  }
  return false;
}

TEST(RuleTest, AgreesWithAnIndependentScorerOnEveryThrow) {
  HandTable table;
  int throws = 0;
  for (size_t count = 1; count <= 6; ++count) {
    Faces faces(count, 1);
    do {
      ++throws;
      const unsigned all = (1U << count) - 1;
      unsigned keepable = 0;
      // Tries every non-empty choice of dice. A die is keepable if it belongs to at least one
      // choice that scores with nothing left over.
      for (unsigned chosen = 1; chosen <= all; ++chosen) {
        if (table.Score(faces, chosen) > 0) keepable |= chosen;
      }
      unsigned savable = 0;
      // Adding instead of setting bits means that a position listed twice carries into another bit
      // and fails the comparison.
      for (const int position : Rule::SavablePositions(faces)) savable += 1U << position;

      ASSERT_EQ(Rule::CalculateScore(faces), table.Score(faces, all)) << testing::PrintToString(faces);
      ASSERT_EQ(savable, keepable) << testing::PrintToString(faces);
      ASSERT_EQ(Rule::IsTumbik(faces), keepable == 0) << testing::PrintToString(faces);
    } while (NextThrow(faces));
  }
  // 6 + 36 + 216 + 1296 + 7776 + 46656, which proves that no throw was skipped.
  EXPECT_EQ(throws, 55986);
}

TEST(RuleTest, SplitsARowIntoAGroupAndSingles) {
  using Group = Rule::Boxes::Group;
  // A group is its first position, its length and its points. Singles list only the dice outside
  // it, in order, with 0 for a die worth nothing: in 1 3 4 4 4 5 the fours start at position 2 and
  // the singles give 100, 0 and 50.
  const std::tuple<Faces, std::optional<Group>, std::vector<int>> cases[] = {
      {{}, {}, {}},
      {{1, 1, 5}, {}, {100, 100, 50}},
      {{2, 2, 2, 5}, Group{0, 3, 200}, {50}},
      {{1, 3, 4, 4, 4, 5}, Group{2, 3, 400}, {100, 0, 50}},
      {{1, 5, 5, 5, 5, 5}, Group{1, 5, 2000}, {100}},
      {{1, 2, 3, 4, 5, 6}, Group{0, 6, 1500}, {}},
  };
  for (const auto& [faces, group, singles] : cases) {
    SCOPED_TRACE(testing::PrintToString(faces));
    EXPECT_EQ(Rule::RuleBoxScore(faces).group, group);
    EXPECT_EQ(Rule::RuleBoxScore(faces).singles, singles);
  }
}

TEST(RuleTest, NoDiceAreNoTumbikAndImpossibleFacesAreErrors) {
  EXPECT_EQ(Rule::CalculateScore(Faces{}), 0);
  // An empty throw scores 0 like a tumbik, but must not count as one.
  EXPECT_FALSE(Rule::IsTumbik(Faces{}));
  EXPECT_THROW(Rule::CalculateScore(Faces{1, 0}), Failure);
  EXPECT_THROW(Rule::IsTumbik(Faces{7}), Failure);
}

}  // namespace
