#pragma once

#include <deque>

#include "app/dialogs/Dialog.h"

enum class DialogShowOption { ReplaceCurrent, OnTop, Queue };

// Keeps the open dialogs as a stack, of which only the top one takes input, and defers queued shows.
class DialogManager : public Component {
  Q_OBJECT
  TEMPLATED(DialogManager)

 public:
  // Fills the dialog at the start of its show step. That may be much later: Bind what it captures.
  template <class T>
  using OnSpawned = std::function<void(std::type_identity_t<T>*)>;

  REF(QQuickItem, dialogPanel)
  // Keeps taps from the scene while any dialog is open.
  REF(QQuickItem, rayCaster)
  VALUE(QStringList, dialogTemplates, {})

  Event<Dialog*> DialogOpened;
  Event<Dialog*> DialogClosed;

  static DialogManager& Instance();

  // Each form gives none when the show is deferred or there is nothing to show.
  template <class T>
  T* ShowDialog(DialogShowOption option, OnSpawned<T> onSpawned = {}) {
    return ShowDialog<T>(nullptr, option, std::move(onSpawned));
  }

  // Falls back on `dialogObject` when no T is open and T is not among the templates.
  template <class T>
  T* ShowDialog(T* dialogObject, DialogShowOption option, OnSpawned<T> onSpawned = {}) {
    const auto fill = [onSpawned](Dialog* dialog) {
      if (onSpawned) onSpawned(static_cast<T*>(dialog));
    };
    return static_cast<T*>(Open({T::staticMetaObject.className(), dialogObject, fill}, option));
  }

  // By its class's name, for a dialog of a folder that the caller may not include.
  Dialog* ShowDialog(const char* type, DialogShowOption option, OnSpawned<Dialog> onSpawned = {});

  template <class T>
  T* GetOpenedDialog() const {
    return static_cast<T*>(GetOpenedDialog(T::staticMetaObject.className()));
  }
  Dialog* GetOpenedDialog(const char* type) const;

  template <class T>
  void CloseDialog() {
    CloseDialog(GetOpenedDialog<T>());
  }
  Task CloseDialog(Dialog* dialog);
  void CloseCurrentDialog(bool checkBinding);
  void CloseAllDialogs();

  bool IsShowing() const { return isWorking || !openedDialogs.isEmpty(); }

 private:
  struct Request {
    QByteArray type;
    Ref<Dialog> dialogObject;
    OnSpawned<Dialog> onSpawned;
  };

  void OnCreated() override;
  // Before the dialogs are destroyed with it, so that their close hooks find them whole.
  void OnDisabled() override { CloseAllDialogs(); }

  Dialog* Open(const Request& request, DialogShowOption option);
  Dialog* FindDialogObject(const QByteArray& type);
  Dialog* Adopt(Dialog* dialogObject);
  Dialog* Copy(const QString& type);
  Task Arrange(Ref<Dialog> dialog, DialogShowOption option);
  Task SpawnAnimation(Ref<Dialog> dialog);
  // A replaced dialog's close runs no queued show.
  Task RemoveAnimation(Ref<Dialog> dialog, bool runsQueued);
  void ShowQueued();
  void Rearrange();
  // The scene takes no tap while a dialog shows, also one on its way out that no longer takes taps itself.
  void BlockTaps();

  // Bottom first.
  QList<Ref<Dialog>> openedDialogs;
  std::deque<Request> queuedActions;
  bool isWorking = false;
  int leaving = 0;
};
