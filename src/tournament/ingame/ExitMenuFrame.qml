import QtQuick
import Dornel.Platform
import Dornel.App

// The look of both exit menus. What is put in `summary` stands above the buttons.
DialogFrame {
    readonly property alias animator: animator
    readonly property alias backToMenuButton: back
    readonly property alias playAgainButton: again
    readonly property alias priceButton: price
    property alias summary: summary.data

    shown: animator.show
    title: "یه نفس تازه کن"

    Column {
        id: summary
        spacing: Theme.gap
        width: parent.width

        Animations {
            id: animator

            property bool show
        }
    }
    Label {
        color: Theme.fadedInk
        fontSize: Theme.smallText
        height: 110
        objectName: "exitHint"
        text: "اگر بیرون بری، بازیت همین‌جا می‌مونه و تا پایان مسابقه می‌تونی ادامه‌اش بدی."
        width: parent.width
        wrap: true
    }
    Button {
        id: again
        height: 160
        objectName: "playAgain"
        width: parent.width

        Picture {
            id: retry
            anchors.verticalCenter: parent.verticalCenter
            art: "icons/retry"
            height: 84
            width: 84
            x: parent.width - width - 48
        }
        Label {
            anchors.right: retry.left
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            fontSize: Theme.buttonText
            objectName: "caption"
            text: "بازی از اول"
            weight: Font.Black
        }
        PriceButton {
            id: price
            anchors.verticalCenter: parent.verticalCenter
            x: 40
        }
    }
    Button {
        id: back
        color: Theme.leave
        icon: "icons/exit"
        objectName: "backToMenu"
        text: "بازگشت به خانه"
        width: parent.width
    }
}
