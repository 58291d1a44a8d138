import QtQuick
import Dornel.Platform

// A round button with a picture. However small it is drawn, it takes a finger's tap.
Button {
    id: root
    color: Theme.blue
    height: width
    radius: width / 2
    width: 116

    containmentMask: Item {
        height: width
        width: Math.max(root.width, Theme.touch)
        x: (root.width - width) / 2
        y: x
    }
}
