import QtQuick
import Dornel.Platform

// A word on a starburst, stuck on a banner's corner.
Picture {
    property alias text: caption.text

    art: "tournament/sticker"
    height: width
    rotation: -14
    width: 150

    Label {
        id: caption
        anchors.centerIn: parent
        fontSize: parent.width * 0.23
        objectName: "caption"
        weight: Font.Black
        width: parent.width * 0.74
    }
}
