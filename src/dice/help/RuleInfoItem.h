/*
 * Declares a help row and its dice. RuleInfo builds the picture map and passes it to each
 * RuleInfoItem, which makes one RuleInfoDice per face.
 */
#pragma once

#include <map>

#include "dice/help/RuleInfoData.h"
#include "platform/runtime/Templates.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

struct DiceValueSprite {
  // Also the key under which RuleInfo files this entry in the map.
  DiceValue value;
  QString sprite;
};

class RuleInfoDice : public Picture {
  Q_OBJECT
  QML_ELEMENT

 public:
  void Initialize(const QString& sprite) { art = sprite; }
};

// One scoring pattern: its dice and what they are worth.
class RuleInfoItem : public Component {
  Q_OBJECT
  TEMPLATED(RuleInfoItem)

 public:
  REF(Label, titleText)
  REF(Label, scoreText)
  REF(QQmlComponent, ruleInfoDiceTemplate)
  REF(QQmlComponent, seperatorTemplate)
  REF(QQuickItem, container)

  void Initialize(const RuleInfoData& ruleInfoData, const std::map<DiceValue, DiceValueSprite>& sprites);
};
