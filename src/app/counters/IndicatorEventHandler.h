/*
 * Keeps the last badge number and tells listeners of each change; the on/off flag is passed along
 * but not kept.
 */
#pragma once

#include "platform/runtime/Event.h"

// The channel behind a tab's red badge.
class IndicatorEventHandler {
 public:
  int Value() const { return value; }

  void ChangeIndicatorValue(bool isIndicatorOn, int next) {
    // Stored first, so a listener that calls Value() gets the new number.
    value = next;
    OnIndicatorValueChanged.Raise(isIndicatorOn, value);
  }

  Event<bool, int> OnIndicatorValueChanged;

 private:
  int value = 0;
};

struct ShopIndicatorEventHandler : IndicatorEventHandler {};
