import QtQuick
import Dornel.Platform

// Steps a strip of banners; it sits at the strip's left edge unless `pointsRight`.
IconButton {
    id: root

    property bool pointsRight

    anchors.verticalCenter: parent.verticalCenter
    color: Theme.saffron
    objectName: pointsRight ? "right" : "left"
    width: 96
    x: pointsRight ? parent.width - width - Theme.gap : Theme.gap

    Picture {
        anchors.centerIn: parent
        art: "icons/next"
        height: root.iconSize
        mirror: !root.pointsRight
        width: root.iconSize
    }
}
