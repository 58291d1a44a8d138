#pragma once

#include "app/dialogs/DialogManager.h"
#include "app/dialogs/MessageButton.h"
#include "platform/runtime/Animator.h"
#include "platform/ui/Label.h"

struct MessageButtonData {
  QString text;
  CLR color = CLR::Red;
  // Without one the button just closes the dialog.
  std::function<void()> buttonAction;
  bool closeAfterAction = false;
};

// The app's message box: a title, a text and coloured buttons.
class MessageDialog : public Dialog {
  Q_OBJECT
  TEMPLATED(MessageDialog)

 public:
  REF(QQmlComponent, buttonTemplate)
  REF(QQuickItem, buttonHolder)
  REF(Label, messageTxt)
  REF(Animator, animator)
  STATE(QString, titleText, {})
  // The panel follows the text's height, instead of the text shrinking to the standard panel.
  STATE(bool, fitter, false)
  STATE(bool, closable, false)

  // Gives none when the show is deferred.
  static MessageDialog* Show(const QString& message, const std::optional<QString>& title,
                             const std::vector<MessageButtonData>& buttons,
                             DialogShowOption showOption = DialogShowOption::OnTop, bool resizeDialog = false,
                             bool closable = false);
  static MessageDialog* ShowSimpleMessage(const QString& message, const std::optional<QString>& title,
                                          const MessageButtonData& button,
                                          DialogShowOption showOption = DialogShowOption::OnTop,
                                          bool resizeDialog = false);

  void CloseClicked();

 private:
  void OnCreated() override { closeButton->Clicked.Subscribe(this, &MessageDialog::CloseClicked); }
  void OnShow() override { animator->SetBool("show", true); }
  void OnClose() override { animator->SetBool("show", false); }

  void Init(const QString& message, const std::optional<QString>& title,
            const std::vector<MessageButtonData>& buttons, bool resizeDialog, bool mayClose);
  void AddButton(const MessageButtonData& data);
};
