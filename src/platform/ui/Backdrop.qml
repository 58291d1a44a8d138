import QtQuick
import Dornel.Platform

// The tiled wall behind a scene.
Picture {
    anchors.fill: parent
    art: "backgrounds/tiles"
    fill: Picture.Tile
}
