import QtQuick
import Dornel.Platform
import Dornel.App

// A reward out of a chest. It has a file of its own because a pack of cards outlives the chest's dialog.
ResourceItem {
    fontSize: 64
    height: 310
    objectName: "prize"
    width: 290

    Picture {
        art: "effects/glow"
        height: width
        width: 400
        x: (parent.width - width) / 2
        y: -80
        z: -1
    }
}
