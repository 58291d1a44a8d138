#include "app/dialogs/DialogManager.h"

#include "platform/runtime/Input.h"
#include "platform/runtime/Scenes.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/Templates.h"
#include "platform/runtime/Wait.h"

namespace {

Ref<DialogManager> instance;

// QML names the class of a template's root after its file.
QString TemplateName(const Dialog* dialog) {
  return QString(dialog->metaObject()->className()).section('_', 0, 0);
}

bool StopsTheGame(const Ref<Dialog>& dialog) {
  return dialog && dialog->independent && dialog->inherits("MessageDialog");
}

}  // namespace

DialogManager& DialogManager::Instance() { return *instance; }

void DialogManager::OnCreated() {
  instance = this;
  Scenes::ActiveChanged.Subscribe(this, &DialogManager::CloseAllDialogs);
  Input::BackReleased.Subscribe(this, [this] {
    if (!isWorking) CloseCurrentDialog(true);
  });
  Stage::Current().Resized.Subscribe(this, [this] {
    for (Dialog* dialog : openedDialogs) dialog->setSize(Stage::Current().Canvas().size());
  });
}

Dialog* DialogManager::ShowDialog(const char* type, DialogShowOption option, OnSpawned<Dialog> onSpawned) {
  return Open({type, nullptr, std::move(onSpawned)}, option);
}

Dialog* DialogManager::GetOpenedDialog(const char* type) const {
  for (const Ref<Dialog>& dialog : openedDialogs) {
    if (dialog && dialog->inherits(type)) return dialog;
  }
  return nullptr;
}

Task DialogManager::CloseDialog(Dialog* dialog) {
  if (!dialog || !openedDialogs.removeOne(dialog)) co_return;
  co_await RemoveAnimation(dialog, true);
}

void DialogManager::ShowQueued() {
  // One per close, and it takes the place of whatever is still open, even a list that a reward covered.
  if (queuedActions.empty()) return;
  const Request next = std::move(queuedActions.front());
  queuedActions.pop_front();
  Open(next, DialogShowOption::ReplaceCurrent);
}

void DialogManager::CloseCurrentDialog(bool checkBinding) {
  if (openedDialogs.isEmpty() || (checkBinding && !openedDialogs.last()->keyBinded)) return;
  CloseDialog(openedDialogs.last());
}

void DialogManager::CloseAllDialogs() {
  for (const Ref<Dialog>& dialog : QList(openedDialogs)) {
    if (!dialog || dialog->independent || !openedDialogs.removeOne(dialog)) continue;
    if (dialog->shown) dialog->BeginClose();
    Destroy(dialog);
  }
  queuedActions.clear();
  Rearrange();
}

Dialog* DialogManager::Open(const Request& request, DialogShowOption option) {
  if (option == DialogShowOption::Queue) {
    if (!openedDialogs.isEmpty()) {
      queuedActions.push_back(request);
      return nullptr;
    }
    option = DialogShowOption::OnTop;
  }
  Dialog* dialog = FindDialogObject(request.type);
  if (!dialog && request.dialogObject) dialog = Adopt(request.dialogObject);
  if (!dialog) return nullptr;
  if (request.dialogObject) dialog->setVisible(false);
  dialog->spawn = request.onSpawned;
  Arrange(dialog, option);
  return dialog;
}

Dialog* DialogManager::FindDialogObject(const QByteArray& type) {
  for (qsizetype i = openedDialogs.size() - 1; i >= 0; --i) {
    if (!openedDialogs[i]->inherits(type)) continue;
    return i == openedDialogs.size() - 1 ? Copy(TemplateName(openedDialogs[i]))
                                         : openedDialogs.takeAt(i).get();
  }
  return dialogTemplates.contains(type) ? Copy(type) : nullptr;
}

Dialog* DialogManager::Adopt(Dialog* dialogObject) {
  if (dialogObject->isTemplate) return Copy(TemplateName(dialogObject));
  Reparent(dialogObject, dialogPanel);
  dialogObject->setPosition({});
  dialogObject->setScale(1);
  dialogObject->setSize(dialogPanel->size());
  return dialogObject;
}

Dialog* DialogManager::Copy(const QString& type) {
  return Instantiate<Dialog>(
      Templates::Get(type), dialogPanel,
      {{"isTemplate", true}, {"width", dialogPanel->width()}, {"height", dialogPanel->height()}});
}

Task DialogManager::Arrange(Ref<Dialog> dialog, DialogShowOption option) {
  // A message that stops the game is neither replaced nor covered: what opens after it may wait for ever.
  qsizetype place = openedDialogs.size();
  while (place > 0 && StopsTheGame(openedDialogs[place - 1])) --place;
  dialog->setZ(static_cast<double>(place + 1));
  for (qsizetype above = place; above < openedDialogs.size(); ++above)
    openedDialogs[above]->setZ(static_cast<double>(above + 2));
  const bool replaces = option != DialogShowOption::OnTop && place > 0;
  const Ref<Dialog> replaced = replaces ? openedDialogs.takeAt(--place) : Ref<Dialog>();
  openedDialogs.insert(place, dialog);
  if (replaces) co_await RemoveAnimation(replaced, false);
  // It may have been closed while the other one was leaving.
  if (dialog && openedDialogs.contains(dialog)) co_await SpawnAnimation(dialog);
}

Task DialogManager::SpawnAnimation(Ref<Dialog> dialog) {
  isWorking = true;
  const double seconds = dialog->showTime;
  // What lies under it takes no tap from now on, not even one that passes through it on its way out.
  for (const Ref<Dialog>& below : openedDialogs) {
    if (below == dialog) break;
    if (below) below->setEnabled(false);
  }
  dialog->setVisible(true);
  dialog->setEnabled(true);
  BlockTaps();
  Guarded([&] { dialog->Show(); });
  co_await Wait(seconds);
  if (dialog) DialogOpened.RaiseGuarded(dialog);
  // One closed in the meantime may still be leaving: its close settles the stack once it has gone.
  if (!dialog || openedDialogs.contains(dialog)) Rearrange();
  isWorking = false;
}

Task DialogManager::RemoveAnimation(Ref<Dialog> dialog, bool runsQueued) {
  isWorking = true;
  const double seconds = dialog->closeTime;
  dialog->BeginClose();
  ++leaving;
  BlockTaps();
  co_await Wait(seconds);
  --leaving;

  // A scene's own dialog may have been shown again in the meantime.
  const bool leaves = dialog && !openedDialogs.contains(dialog);
  if (leaves) dialog->setVisible(false);
  if (leaves && !dialog->isTemplate) Reparent(dialog, Scenes::Active() ? Scenes::Active() : parentItem());
  if (dialog) dialog->CloseComplete();
  if (leaves && dialog->isTemplate) Destroy(dialog);
  Rearrange();
  isWorking = false;
  // Before the news, so that no listener takes the stack for idle while another dialog follows.
  if (runsQueued) ShowQueued();
  if (dialog.get()) DialogClosed.RaiseGuarded(dialog);
}

void DialogManager::Rearrange() {
  openedDialogs.removeIf([](const Ref<Dialog>& dialog) { return !dialog; });
  BlockTaps();
  for (int order = 0; Dialog * dialog : openedDialogs) {
    dialog->setZ(++order);
    dialog->setEnabled(order == openedDialogs.size());
  }
}

void DialogManager::BlockTaps() { rayCaster->setVisible(!openedDialogs.isEmpty() || leaving > 0); }
