import QtQuick
import Dornel.Platform

// Fills the sides of a window that is wider than the canvas, carrying on the canvas's own tiles.
Item {
    id: root

    // Where the canvas begins, in this item's units.
    property real canvasX
    // A tile's width as it is painted, in whole pixels, so that the seams fall where the canvas has them.
    readonly property real tile: Math.round(270 * scale) / scale

    clip: true
    transformOrigin: Item.TopLeft

    Backdrop {
        anchors.fill: undefined
        height: parent.height
        width: parent.width - x
        x: root.canvasX - Math.ceil(root.canvasX / root.tile) * root.tile
    }
}
