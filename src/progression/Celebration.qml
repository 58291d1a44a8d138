import QtQuick
import Dornel.Platform

// The look of a dialog that takes the whole screen. What is put inside lies on a 1080 by 1920 stage.
Item {
    id: root

    default property alias content: stage.data
    property bool shown
    property alias title: ribbon.text

    anchors.fill: parent
    opacity: shown ? 1 : 0

    Rectangle {
        anchors.fill: parent

        gradient: Gradient {
            GradientStop {
                color: Theme.night
                position: 0
            }
            GradientStop {
                color: Theme.deep
                position: 0.55
            }
            GradientStop {
                color: Theme.night
                position: 1
            }
        }
    }
    Item {
        id: stage
        anchors.centerIn: parent
        height: 1920
        width: 1080

        Ribbon {
            id: ribbon
            anchors.horizontalCenter: parent.horizontalCenter
            width: 860
            y: 90
            z: 1
        }
    }

    Behavior on opacity  {
        NumberAnimation {
            duration: Theme.quick
        }
    }
}
