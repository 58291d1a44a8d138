/*
 * Keeps the state of a grid of boxes in which each box has layers with a score of their own. Bank
 * writes a score into the box's current layer, then moves the combos on and sets off bombs, which
 * push the boxes around them to their next layer. PlayedScores and RuleModifiers give that state
 * back in the form that the constructor takes.
 */
#include "standin/dice/Grid.h"

#include <algorithm>

namespace standin {
namespace {

bool IsCombo(const SFSObject& state) { return state.ContainsKey("current"); }

void StepCombo(SFSObject& state) {
  const std::vector<int> bounds = state.GetSFSArray("score").Ints();
  const int step = state.GetInt("step");
  const int next = std::clamp(state.GetInt("current") + step, bounds.at(0), bounds.at(1));
  // The step turns round at either bound. With bounds 1 and 3 the combo goes 1, 2, 3, 2, 1.
  state.PutInt("current", next).PutInt("step", next == bounds[0] || next == bounds[1] ? -step : step);
}

}  // namespace

Grid::Grid(const SFSObject& entry, std::vector<SFSObject> modifiers, const SFSArray& playedScores)
    : columns(entry.GetInt("column_count")), modifiers(std::move(modifiers)) {
  const SFSArray rules = entry.GetSFSArray("rules");
  for (int index = 0; index < rules.Size(); ++index) {
    Box& box = boxes.emplace_back();
    box.diceNeeded = rules.GetSFSArray(index).Ints();
    if (index < playedScores.Size()) {
      box.layer = playedScores.GetSFSObject(index).GetInt("layer");
      box.scores = playedScores.GetSFSObject(index).GetSFSArray("scores").Ints();
    }
    // Layers without a saved score count as unplayed, and there is one score for each layer.
    box.scores.resize(box.diceNeeded.size(), unplayed);
  }
}

bool Grid::IsOpen(int index) const {
  return index >= 0 && index < std::ssize(boxes) && boxes[index].Score() == unplayed;
}

bool Grid::IsComplete() const {
  return std::ranges::none_of(boxes, [](const Box& box) { return box.Score() == unplayed; });
}

// To be read before Bank, which moves the combos on.
int Grid::Multiplier(int index) const {
  for (const SFSObject& modifier : modifiers) {
    const SFSObject state = modifier.GetSFSObject("state");
    if (IsCombo(state) && state.GetInt("position") == index) return state.GetInt("current");
  }
  return 1;
}

void Grid::Bank(int index, int score) {
  Box& box = boxes.at(index);
  // Kept because Explode may raise box.layer. Otherwise a second bomb on this box, one layer
  // further, could go off in the same bank.
  const int layer = box.layer;
  if (score > 0) box.scores[layer] = score;
  for (SFSObject& modifier : modifiers) {
    SFSObject state = modifier.GetSFSObject("state");
    if (IsCombo(state)) {
      StepCombo(state);
    } else if (state.GetInt("position") == index && state.GetInt("layer") == layer &&
               !state.GetBool("used")) {
      Explode(index);
      // On a last layer it stays, as the client's does.
      state.PutBool("used", box.layer != layer);
    }
    modifier.PutSFSObject("state", state);
  }
}

void Grid::Explode(int index) {
  for (int other = 0; other < std::ssize(boxes); ++other) {
    // Rows and columns are compared separately, so with 3 columns box 2 does not touch box 3,
    // which starts the next row. The box itself counts as near.
    const bool near =
        std::abs(other % columns - index % columns) <= 1 && std::abs(other / columns - index / columns) <= 1;
    if (Box& box = boxes[other]; near && box.layer + 1 < std::ssize(box.scores)) ++box.layer;
  }
}

SFSArray Grid::PlayedScores() const {
  SFSArray records;
  for (const Box& box : boxes) {
    SFSArray scores;
    for (const int score : box.scores) scores.AddInt(score);
    records.AddSFSObject(SFSObject().PutInt("layer", box.layer).PutSFSArray("scores", scores));
  }
  return records;
}

SFSArray Grid::RuleModifiers() const {
  SFSArray records;
  for (const SFSObject& modifier : modifiers) records.AddSFSObject(modifier);
  return records;
}

}  // namespace standin
