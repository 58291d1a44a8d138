import QtQuick
import Dornel.Platform
import Dornel.App

PhoneAccountDialogLogic {
    animator: animator
    changeButton: changeButton
    closeButton: frame.closeButton
    deleteButton: deleteButton
    loginButton: loginButton
    objectName: "PhoneAccountDialog"
    okButton: okButton
    phoneText: phoneText
    registerButton: registerButton
    registeredHolder: registered
    unregisteredHolder: unregistered
    waitIndicator: waitIndicator

    Animations {
        id: animator

        property bool show
    }
    DialogFrame {
        id: frame
        shown: animator.show
        title: "حساب کاربری"

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            art: "icons/phone"
            height: width
            width: 190
        }
        Column {
            id: unregistered
            objectName: "unregistered"
            spacing: Theme.gap
            width: parent.width

            Label {
                color: Theme.ink
                height: 170
                objectName: "hint"
                text: "شماره موبایلت رو ثبت کن تا با عوض کردن گوشی، پیشرفت و جایزه‌هات از دست نره."
                width: parent.width
                wrap: true
            }
            Button {
                id: registerButton
                objectName: "register"
                text: "ثبت شماره موبایل"
                width: parent.width
            }
            Button {
                id: loginButton
                color: Theme.inform
                objectName: "login"
                text: "ورود به حساب قبلی"
                width: parent.width
            }
        }
        Column {
            id: registered
            objectName: "registered"
            spacing: Theme.gap
            width: parent.width

            Label {
                color: Theme.ink
                height: 80
                objectName: "hint"
                text: "حسابت با این شماره محفوظه:"
                width: parent.width
            }
            Well {
                height: Theme.touch
                width: parent.width

                Label {
                    id: phoneText
                    anchors.fill: parent
                    color: Theme.ink
                    fontSize: Theme.titleText
                    objectName: "phone"
                    weight: Font.Black
                }
            }
            Row {
                spacing: Theme.gap

                Button {
                    id: deleteButton
                    color: Theme.leave
                    icon: "icons/trash"
                    objectName: "delete"
                    text: "حذف"
                    width: changeButton.width
                }
                Button {
                    id: changeButton
                    color: Theme.inform
                    icon: "icons/edit"
                    objectName: "change"
                    text: "تغییر"
                    width: (frame.contentWidth - Theme.gap) / 2
                }
            }
            Button {
                id: okButton
                objectName: "ok"
                text: "باشه"
                width: parent.width
            }
        }
    }
    WaitPopup {
        id: waitIndicator
    }
}
