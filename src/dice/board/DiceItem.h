#pragma once

#include <QColor>
#include <QUrl>
#include <algorithm>
#include <vector>

#include "dice/rules/Dice.h"
#include "platform/runtime/Animator.h"
#include "platform/runtime/Tweens.h"
#include "platform/ui/Button.h"

// One die on screen. It glides to wherever it is placed.
class DiceItem : public Component {
  Q_OBJECT
  TEMPLATED(DiceItem)

 public:
  REF(Button, button)
  REF(Animator, animator)
  REF(QQuickItem, holder)
  REF(QQuickItem, glow)
  REF(QQuickItem, hintHolder)
  REF(QQuickItem, shadowHolder)
  REF(QQuickItem, vibrateObject)
  STATE(int, face, 1)
  // The built-in skin shows until one is set.
  STATE(QUrl, texture, {})
  STATE(QColor, pipColor, {})

  void Initialize(const Dice& record);
  // Turns the die to its record's value.
  void SetSprite();
  // Both reveal the next value and turn to it; only Next counts a roll.
  void Next();
  void NextVal();

  int Index() const { return dice.index; }
  bool HasScore() const;
  int CompareTo(const DiceItem& other) const { return dice.CompareTo(other.dice); }
  QString ToString() const { return dice.ToString(); }

  // What a tap does. Code may call it also while the die takes no taps.
  void Clicked() { Click.Raise(this); }
  void SetInteractable(bool interactable) { button->interactable = interactable; }

  // `parent` is a place of the die's own size; its scale becomes the die's.
  void SetParent(QQuickItem* parent);
  bool IsSettling() const { return settling; }
  // The hops and spins of a throw.
  void Tumble() { animator->SetTrigger("tumble"); }
  void Vibrate(bool vibrate);
  void SetGlow(bool value);
  void SetCover(const QUrl& cover, const QColor& pips);

  void EnableHint(bool enable) { hintEnabled = enable; }
  void ResetHint();
  // After the delay the hint shows only if it is enabled by then.
  void ShowHint(bool activate, double delay = 0);

  Dice dice;
  Event<DiceItem*> Click;

 protected:
  void OnCreated() override;
  void OnFrame() override;

 private:
  Tweener hintTween;
  bool hintEnabled = false;
  bool settling = false;
};

using DiceItems = std::vector<DiceItem*>;

inline int FaceOf(const DiceItem* item) { return item->dice.value; }

inline bool Contains(const DiceItems& items, const DiceItem* item) {
  return std::ranges::find(items, item) != items.end();
}
