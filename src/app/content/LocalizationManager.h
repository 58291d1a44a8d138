#pragma once

#include "platform/runtime/Component.h"

// Turns the server's words, such as resource names, into Persian with a downloaded table.
class LocalizationManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // The key itself when the table has no text for it.
  static QString GetValue(const QString& key);

 protected:
  void OnStarted() override;

 private:
  void ReadTable();
};
