import QtQuick
import Dornel.Platform
import Dornel.App

EnterPhoneDialogLogic {
    id: root
    animator: animator
    closeButton: frame.closeButton
    objectName: "EnterPhoneDialog"
    phoneInput: phoneInput
    submitButton: submitButton
    waitIndicator: waitIndicator

    Animations {
        id: animator

        property bool show
    }
    DialogFrame {
        id: frame
        shown: animator.show
        title: root.isLogin ? "ورود به حساب" : "ثبت شماره"

        Label {
            color: Theme.ink
            height: 170
            objectName: "hint"
            text: "شماره موبایلت رو بنویس تا کد تایید رو برات پیامک کنیم."
            width: parent.width
            wrap: true
        }
        TextField {
            id: phoneInput
            align: Qt.AlignHCenter
            objectName: "phoneInput"
            placeholder: "09123456789"
            width: parent.width
        }
        Button {
            id: submitButton
            icon: "icons/send"
            objectName: "submit"
            text: "ارسال کد"
            width: parent.width
        }
    }
    WaitPopup {
        id: waitIndicator
    }
}
