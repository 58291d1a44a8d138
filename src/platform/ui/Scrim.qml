import QtQuick
import Dornel.Platform

// Dims what lies behind an overlay that covers the screen, the window's sides beside the canvas too.
Rectangle {
    id: root

    anchors.fill: parent
    color: Theme.scrim

    // The canvas clips, so the sides get a shade of their own, between their tiles and the canvas.
    Rectangle {
        color: root.color
        height: parent ? parent.height : 0
        opacity: {
            let shown = 1;
            for (let item = root; item; item = item.parent)
                shown *= item.opacity;
            return shown;
        }
        parent: root.Window.contentItem
        visible: root.visible
        width: parent ? parent.width : 0
        z: -0.5
    }
}
