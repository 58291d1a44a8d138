#pragma once

#include "dicegrid/model/RuleModifier.h"
#include "platform/runtime/Animator.h"
#include "platform/ui/Picture.h"

// The bomb on a box's current layer, if there is one.
class BombController : public Component {
  Q_OBJECT
  TEMPLATED(BombController)

 public:
  REF(Picture, bombIcon)
  REF(Animator, animator)
  REF(QQuickItem, bombObject)
  REF(QQuickItem, sparkParticle)
  VALUE(QString, normalSprite, {})
  VALUE(QString, selectSprite, {})
  VALUE(QString, highlightSprite, {})
  VALUE(QString, explodeClip, {})
  VALUE(QString, wickClip, {})

  void Initialize(const std::vector<RuleModifierPtr>& ruleModifiers);
  void SetLayer(int layerIndex);
  void SetSelectedMode(bool selected);
  void Highlight(bool highlight);
  void ActivateWickEffect(bool activate);

  Bomb* CurrentBomb() const { return currentBomb; }
  // Those of every layer.
  const std::vector<std::shared_ptr<Bomb>>& Bombs() const { return bombs; }

  // The fuse has begun to run out, and then the blast itself.
  Event<Bomb*> BombExploding;
  Event<Bomb*> BombExploded;

 private:
  void OnCreated() override { animator->OnMoment("StartExplode", this, &BombController::StartExplode); }
  void OnDestroyed() override { ActivateWickEffect(false); }
  void UpdateUI();
  void OnBombUpdated(Bomb* bomb);
  void StartExplode();

  std::vector<std::shared_ptr<Bomb>> bombs;
  Bomb* currentBomb = nullptr;
  bool highlighted = false;
  bool burning = false;
};
