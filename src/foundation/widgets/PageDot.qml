import QtQuick
import Dornel.Platform

// A page's mark under a strip of pages.
Plate {
    property bool current

    color: current ? Theme.saffron : Theme.night
    gloss: current
    height: 28
    radius: 14
    rim: 3
    rimColor: current ? Theme.lightGold : Theme.turquoise
    width: 28
}
