import QtQuick
import Dornel.Platform

// The look of a dialog: a dimmed screen and a titled panel that pops in while `shown` is set.
// What is put inside is stacked in a column, and the panel grows with it.
Item {
    id: root

    readonly property alias caption: ribbon.caption
    readonly property alias closeButton: closeButton
    property alias color: panel.color
    default property alias content: column.data
    readonly property alias contentWidth: column.width
    readonly property alias panel: panel
    property alias panelWidth: panel.width
    property bool shown
    property alias spacing: column.spacing
    property alias title: ribbon.text

    anchors.fill: parent
    opacity: shown ? 1 : 0

    Scrim {
    }
    Panel {
        id: panel
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 24
        height: column.y + column.height + 72
        lip: 14
        radius: 56
        rim: 12
        scale: root.shown ? 1 : 0.75
        shadow: 22
        width: 940

        Repeater {
            model: 2

            Picture {
                required property int index

                art: "ui/corner"
                height: 84
                rotation: index ? 180 : 270
                width: 84
                x: index ? panel.width - width - 14 : 14
                y: panel.height - height - 28
            }
        }
        Column {
            id: column
            spacing: Theme.gap
            width: panel.width - 2 * x
            x: 56
            y: 112
        }
        Ribbon {
            id: ribbon
            anchors.horizontalCenter: parent.horizontalCenter
            y: -66
        }
        IconButton {
            id: closeButton
            color: Theme.leave
            icon: "icons/close"
            objectName: "close"
            x: panel.width - width + 26
            y: -38
        }

        Behavior on scale  {
            NumberAnimation {
                duration: Theme.normal
                easing.type: Easing.OutBack
            }
        }
    }

    Behavior on opacity  {
        NumberAnimation {
            duration: Theme.quick
        }
    }
}
