import QtQuick
import Dornel.Platform

// A hollow that holds a list or a figure. Give it Theme.night on tiles.
Plate {
    color: Theme.sand
    radius: 28
    sunken: true
}
