import QtQuick
import Dornel.Platform

// A title on a banner.
Picture {
    readonly property alias caption: caption
    property alias text: caption.text

    art: "ui/ribbon"
    height: width * 170 / 760
    width: 760

    Label {
        id: caption
        anchors.horizontalCenter: parent.horizontalCenter
        fontSize: Theme.titleText * parent.width / 760
        height: parent.height * 0.78
        objectName: "title"
        weight: Font.Black
        width: parent.width * 0.68
    }
}
