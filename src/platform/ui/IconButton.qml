import QtQuick
import Dornel.Platform

// A round button with a picture.
Button {
    id: root
    color: Theme.inform
    height: width
    radius: width / 2
    width: 116
}
