/*
 * Opens a message box through DialogManager and fills it when its show step begins. Init sets the
 * text, the buttons and whether the player may dismiss it, and AddButton turns each entry into a
 * button with its click actions.
 */
#include "app/dialogs/MessageDialog.h"

#include "platform/runtime/Templates.h"

MessageDialog* MessageDialog::Show(const QString& message, const std::optional<QString>& title,
                                   const std::vector<MessageButtonData>& buttons, DialogShowOption showOption,
                                   bool resizeDialog, bool closable) {
  // Captures by value, since a queued show runs after the caller's arguments are gone.
  return DialogManager::Instance().ShowDialog<MessageDialog>(showOption, [=](MessageDialog* dialog) {
    dialog->Init(message, title, buttons, resizeDialog, closable);
  });
}

MessageDialog* MessageDialog::ShowSimpleMessage(const QString& message, const std::optional<QString>& title,
                                                const MessageButtonData& button, DialogShowOption showOption,
                                                bool resizeDialog) {
  return Show(message, title, {button}, showOption, resizeDialog, false);
}

// OnCreated subscribes this in place of the base's Close, so the close button obeys closable.
void MessageDialog::CloseClicked() {
  if (closable) Close();
}

void MessageDialog::Init(const QString& message, const std::optional<QString>& title,
                         const std::vector<MessageButtonData>& buttons, bool resizeDialog, bool mayClose) {
  messageTxt->text = message;
  titleText = title.value_or("پیام");
  // A message open below the top one is brought up again instead of copied, and still has its
  // earlier buttons.
  for (QQuickItem* earlier : buttonHolder->childItems()) Destroy(earlier);
  for (const MessageButtonData& data : buttons) AddButton(data);
  closable = mayClose;
  // The back key follows the same rule as the close button.
  keyBinded = mayClose;
  fitter = resizeDialog;
}

void MessageDialog::AddButton(const MessageButtonData& data) {
  std::vector<std::function<void()>> actions;
  if (data.buttonAction) actions.push_back(data.buttonAction);
  // An action without closeAfterAction leaves the dialog open.
  if (!data.buttonAction || data.closeAfterAction) actions.emplace_back([this] { Close(); });
  Instantiate<MessageButton>(buttonTemplate, buttonHolder)->Initialize(data.text, data.color, actions);
}
