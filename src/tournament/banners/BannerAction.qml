import QtQuick
import Dornel.Platform
import Dornel.App

// What a tap on a banner leads to. It looks like a button, but the banner takes the tap.
Item {
    id: root

    readonly property alias entranceHolder: price
    readonly property alias finishHolder: finish
    readonly property alias prestartHolder: prestart
    readonly property alias runningHolder: running

    Slab {
        id: prestart
        color: Theme.blue
        objectName: "prestart"
        text: "به‌زودی"
    }
    Slab {
        id: running
        color: Theme.green
        objectName: "running"

        Picture {
            id: arrow
            art: "icons/play"
            height: root.height * 0.56
            width: height
            x: root.width - width - 18
            y: root.height * 0.17
        }
        PriceButton {
            id: price
            anchors.verticalCenter: arrow.verticalCenter
            height: root.height * 0.62
            width: arrow.x - x - 8
            x: 16
        }
    }
    Slab {
        id: finish
        color: Theme.purple
        objectName: "finished"
        text: "دیدن نتایج"
    }

    component Slab: Plate {
        id: slab

        property alias text: caption.text

        anchors.fill: parent
        gloss: true
        lip: 10
        radius: height * 0.34
        rim: 4
        rimColor: Qt.darker(color, 1.25)
        shadow: 6

        Label {
            id: caption
            height: slab.height - slab.lip
            objectName: "caption"
            outline: Qt.darker(slab.color, 2.8)
            weight: Font.Black
            width: slab.width
        }
    }
}
