import QtQuick
import Dornel.Platform

// Fills the sides of a window that is wider than the canvas.
Backdrop {
    anchors.fill: undefined
    transformOrigin: Item.TopLeft

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
}
