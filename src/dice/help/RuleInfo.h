#pragma once

#include "platform/runtime/Templates.h"

// The scrolling list of the scoring patterns.
class RuleInfo : public Component {
  Q_OBJECT
  TEMPLATED(RuleInfo)

 public:
  REF(QQmlComponent, ruleInfoItemTemplate)
  REF(QQuickItem, content)

 private:
  void OnStarted() override;
};
