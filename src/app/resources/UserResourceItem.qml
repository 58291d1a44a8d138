import QtQuick
import Dornel.Platform
import Dornel.Foundation
import Dornel.App

// A pill with the picture on its right end.
UserResourceItemLogic {
    id: root

    property alias color: amountText.color
    property alias fontSize: amountText.fontSize
    readonly property alias pill: pill

    amountText: amountText
    image: image
    implicitHeight: 84
    implicitWidth: 250
    timer: timer

    TickTimer {
        id: timer
    }
    Plate {
        id: pill
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.night
        height: root.height * 0.8
        radius: height / 2
        rim: 3
        rimColor: Theme.darkGold
        sunken: true
        width: root.width - root.height * 0.3
    }
    Label {
        id: amountText
        fontSize: root.height * 0.5
        height: root.height
        objectName: "amount"
        weight: Font.Black
        width: image.x - x - 4
        x: root.height * 0.2
    }
    Picture {
        id: image
        height: root.height
        objectName: "icon"
        width: height
        x: root.width - width
    }
}
