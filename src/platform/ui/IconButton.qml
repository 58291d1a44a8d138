import QtQuick
import Dornel.Platform

// A round button with a picture.
Button {
    id: root
    color: Theme.blue
    height: width
    radius: width / 2
    width: 116
}
