#pragma once

#include "platform/runtime/Event.h"
#include "platform/sfs/SFSObject.h"

enum class RuleModifierType { None, Combo, Bomb };

// Something on one box that changes what a bank into it does.
class IRuleModifier {
 public:
  virtual ~IRuleModifier() = default;

  virtual RuleModifierType GetType() const = 0;
  // Called when its box is chosen.
  virtual int CalculateScore(int userScore) = 0;
  // Called when that choice is taken back.
  virtual int ResetScore() = 0;
  // Called after every bank, into whichever box.
  virtual IRuleModifier& UpdateState() = 0;
  // The index of its box.
  virtual int GetPosition() const = 0;
};

using RuleModifierPtr = std::shared_ptr<IRuleModifier>;

// A multiplier that bounces between two bounds, one step with each bank.
class Combo : public IRuleModifier {
 public:
  explicit Combo(const SFSObject& state);

  RuleModifierType GetType() const override { return RuleModifierType::Combo; }
  int CalculateScore(int userScore) override { return userScore * currentMultiplier; }
  int ResetScore() override { return 0; }
  IRuleModifier& UpdateState() override;
  int GetPosition() const override { return position; }

  void UpdateStep();
  bool IsConstant() const { return minMultiplier == maxMultiplier; }
  bool Increasing() const { return step > 0; }

  int minMultiplier = 0;
  int maxMultiplier = 0;
  int position = 0;
  int currentMultiplier = 0;
  int step = 0;

  Event<> Updated;
};

// What a bomb needs to know of a box on the board.
class IGridBox {
 public:
  virtual ~IGridBox() = default;

  virtual int Index() const = 0;
  virtual int CurrentLayer() const = 0;
};

// Goes off when a bank lands in its box on its layer, and takes the boxes around it a layer deeper.
class Bomb : public IRuleModifier {
 public:
  explicit Bomb(const SFSObject& state);

  RuleModifierType GetType() const override { return RuleModifierType::Bomb; }
  int CalculateScore(int userScore) override;
  int ResetScore() override;
  IRuleModifier& UpdateState() override;
  int GetPosition() const override { return position; }

  // The board adds the bomb's own box and its neighbours, and must outlive the bomb's use.
  void AddBox(IGridBox* box);
  const std::vector<IGridBox*>& NearByBoxes() const { return nearBoxes; }
  // Throws until it has been added.
  IGridBox& OwnedBox() const;

  int position = 0;
  int layer = 0;
  bool used = false;

  // Raised as it goes off.
  Event<Bomb*> Updated;

 private:
  bool selectedFlag = false;
  std::vector<IGridBox*> nearBoxes;
};

namespace RuleModifierFactory {

// None for the kind None; throws for an unknown type id.
RuleModifierPtr CreateRuleModifier(int typeId, const SFSObject& state);

}  // namespace RuleModifierFactory
