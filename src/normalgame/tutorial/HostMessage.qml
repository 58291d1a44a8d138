import QtQuick
import Dornel.Platform

// What the tea-house's host has to say.
Panel {
    id: root

    readonly property alias label: label
    readonly property alias portrait: portrait

    height: 240
    radius: 48
    rim: 8
    width: 1020

    Item {
        id: portrait
        anchors.verticalCenter: parent.verticalCenter
        height: 210
        width: 210
        x: root.width - width - 12

        Picture {
            anchors.fill: parent
            anchors.margins: 14
            art: "tutorial/host"
        }
        Picture {
            anchors.fill: parent
            art: "ui/avatar_frame"
        }
    }
    Label {
        id: label
        anchors.bottomMargin: 34
        anchors.fill: parent
        anchors.leftMargin: 36
        anchors.rightMargin: portrait.visible ? portrait.width + 30 : 36
        anchors.topMargin: 16
        color: Theme.ink
        colorSpans: true
        objectName: "hostText"
        wrap: true
    }
}
