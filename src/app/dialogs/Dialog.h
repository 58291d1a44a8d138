#pragma once

#include "foundation/channels/VariableDataAsset.h"
#include "platform/ui/Button.h"

// Base of every pop-up. It covers the canvas and keeps taps from what lies under it.
class Dialog : public PointerArea {
  Q_OBJECT
  TEMPLATED(Dialog)

 public:
  VALUE(double, showTime, 0.25)
  VALUE(double, closeTime, 0.15)
  // False for a dialog that a scene holds, hidden, and shows again and again.
  VALUE(bool, isTemplate, true)
  VALUE(bool, keyBinded, true)
  // Survives a change of scene.
  VALUE(bool, independent, false)
  OPTIONAL_REF(Button, closeButton)
  // From the start of the show step to the start of the close step.
  STATE(bool, shown, false)

  // The close step has finished. Not raised when a change of scene takes the dialog away.
  Event<> Closed;

  void Close();

 protected:
  void OnCreated() override;
  // After the opener has filled the dialog.
  virtual void OnShow() {}
  // At the start of the close step, or just before a change of scene destroys the dialog.
  virtual void OnClose() {}

 private:
  friend class DialogManager;

  void Show();
  void BeginClose();
  void CloseComplete() { Closed.RaiseGuarded(); }

  std::function<void(Dialog*)> spawn;
};

// Shares an open dialog between components.
using DialogDataAsset = VariableDataAsset<QPointer<Dialog>>;
