import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Social

// A picture with a line under it, for a place that has nothing else to show.
Column {
    property alias art: picture.art
    readonly property alias caption: caption

    anchors.centerIn: parent
    spacing: Theme.gap
    width: parent.width - 2 * Theme.margin

    Picture {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        height: 300
        width: 400
    }
    Label {
        id: caption
        objectName: "notice"
        width: parent.width
        wrap: true
    }
}
