import QtQuick
import Dornel.Platform
import Dornel.App

QuvestoTutorialLogic {
    id: root

    component Step: Well {
        property alias art: picture.art
        property alias text: caption.text

        height: 210
        width: parent.width

        Picture {
            id: picture
            anchors.right: parent.right
            anchors.rightMargin: 30
            height: 150
            width: 150
            y: 30
        }
        Label {
            id: caption
            align: Qt.AlignRight
            color: Theme.ink
            height: parent.height
            objectName: "step"
            width: picture.x - 2 * x
            wrap: true
            x: 30
        }
    }

    closeButton: frame.closeButton
    continueBtn: continueButton
    objectName: "QuvestoTutorial"
    tutorialParts: [win, keep, spend]

    DialogFrame {
        id: frame
        shown: root.shown
        title: "سکه کوئستو"

        Step {
            id: win
            art: "icons/trophy"
            text: "در تورنمنت‌ها رتبه بیاور و سکه کوئستو جایزه بگیر."
        }
        Step {
            id: keep
            art: "social/platform_coin"
            text: "سکه‌هایت در حساب کوئستوی تو جمع می‌شوند."
        }
        Step {
            id: spend
            art: "icons/gift"
            text: "از صفحه دوستان به فروشگاه کوئستو برو و خرجشان کن."
        }
        Button {
            id: continueButton
            anchors.horizontalCenter: parent.horizontalCenter
            objectName: "continue"
            text: "فهمیدم"
        }
    }
}
