import QtQuick
import Dornel.Platform
import Dornel.App

TypeVerificationCodeDialogLogic {
    animator: animator
    closeButton: frame.closeButton
    codeInput: codeInput
    labelText: labelText
    objectName: "TypeVerificationCodeDialog"
    submitButton: submitButton
    waitIndicator: waitIndicator

    Animations {
        id: animator

        property bool show
    }
    DialogFrame {
        id: frame
        shown: animator.show
        title: "کد تایید"

        Label {
            id: labelText
            color: Theme.ink
            height: 170
            objectName: "hint"
            width: parent.width
            wrap: true
        }
        TextField {
            id: codeInput
            digitsOnly: true
            objectName: "codeInput"
            placeholder: "کد پیامک‌شده"
            width: parent.width
        }
        Button {
            id: submitButton
            icon: "icons/check"
            objectName: "submit"
            text: "تایید"
            width: parent.width
        }
    }
    WaitPopup {
        id: waitIndicator
    }
}
