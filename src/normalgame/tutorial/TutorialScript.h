#pragma once

#include "platform/runtime/Component.h"
#include "platform/sfs/SFSObject.h"

// The running tutorial's stand-in for the server, and its way in and out.
class TutorialScript : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // The replies in assets/tutorial, in the order in which the steps ask for them.
  VALUE(QStringList, texts, {})

  // None when no tutorial is running, or when the replies have run out, which ends it.
  static std::optional<SFSObject> Response();
  static void FinishTutorial();
  // Plays the tutorial once more.
  static void LoadTutorial();

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  int responseIndex = 0;
};
