import QtQuick
import Dornel.Platform

// The look of a TimedResourceDialog.
DialogFrame {
    id: root

    property alias about: about.text
    required property Item dialog

    shown: dialog.shown
    title: dialog.title

    Item {
        height: 340
        width: parent.width

        Rays {
            anchors.centerIn: parent
            tint: Theme.saffron
            width: 440
        }
        Picture {
            anchors.centerIn: parent
            height: 270
            source: root.dialog.picture
            width: 270
        }
    }
    Label {
        id: about
        color: Theme.ink
        objectName: "message"
        width: parent.width
        wrap: true
    }
    Well {
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.deep
        height: 100
        radius: 50
        visible: root.dialog.timerText !== ""
        width: 600

        Label {
            anchors.fill: parent
            color: Theme.lightGold
            objectName: "timeLeft"
            text: "زمان باقی‌مانده: " + root.dialog.timerText
        }
    }
}
