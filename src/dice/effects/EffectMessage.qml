import QtQuick
import Dornel.Platform

// A line of advice under an effect.
Plate {
    property alias text: caption.text

    color: Theme.night
    height: 84
    radius: 42
    rim: 4
    rimColor: Theme.saffron
    shadow: 8
    width: caption.implicitWidth + 90

    Label {
        id: caption
        anchors.centerIn: parent
        objectName: "effectMessage"
    }
}
