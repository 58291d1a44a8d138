/*
 * Declares the view that LadderUntumbik fills and listens to. The caller runs Initialize first,
 * then picks a mode, sets the icon and, for unlimited time, starts the timer. Button clicks come
 * back through the two events.
 */
#pragma once

#include <QEasingCurve>

#include "app/dialogs/Dialog.h"
#include "foundation/time/TickTimer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

// The ladder offer's dialog. It steps aside while an exit dialog is up.
class UntumbikDialogView : public Dialog {
  Q_OBJECT
  TEMPLATED(UntumbikDialogView)

 public:
  // In seconds, for the scaling from 0 to full size on each activation.
  VALUE(double, openDialogDuration, 0.35)
  VALUE(QEasingCurve, openDialogEase, QEasingCurve::OutBack)
  REF(Label, scoreText)
  REF(QQuickItem, untumbikMainHolderTransform)
  REF(Label, costText)
  REF(Label, timerText)
  REF(Label, roundText)
  REF(Label, untumbikRemainedText)
  REF(Label, unTumbikAmountText)
  REF(QQuickItem, unTumbikAmountHolder)
  REF(TickTimer, timer)
  REF(Picture, resourceImage)
  REF(QQuickItem, unlimitedHolder)
  REF(QQuickItem, buttonDisableObject)
  REF(Button, untumbikButton)
  REF(Button, bankButton)
  // The round text is a multiplier, not the round's number.
  STATE(bool, multiplied, false)

  void Initialize(const QString& score, const QString& round, const QUrl& sprite, const QString& costAmount,
                  const QString& userResourceAmount, const QString& usesLeft);
  // Switches between the timer with its unlimited mark and the cost; the icon has to be set
  // separately.
  void ChangeResourceMode(bool isUnlimited);
  // Also reveals the holder, which Initialize hides.
  void SetUntumbikAmount(const QString& amount);
  void SetIcon(const QUrl& sprite) { resourceImage->source = sprite; }
  void StartTimer(int seconds) { timer->StartTimer(seconds); }
  void OnFinishedTumbikChances();

  void ActivateDialog();
  // Hides without closing, so texts, timer and subscriptions remain for ActivateDialog to show
  // again.
  void DeactivateDialog() { setVisible(false); }

  // Neither click closes the dialog; that is left to the subscriber.
  Event<> OnUntumbikClick;
  Event<> OnBankClick;

 private:
  void OnCreated() override;
  void OnShow() override;
  void OnClose() override;
  void OnUntumbikClicked() { OnUntumbikClick.Raise(); }
  void OnBankClicked() { OnBankClick.Raise(); }
  void OnSecondChange(int seconds);
};
