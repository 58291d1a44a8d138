import QtQuick
import Dornel.Platform
import Dornel.Foundation

ToggleButtonMode1Logic {
    implicitHeight: Theme.touch
    implicitWidth: Theme.touch
    onObj: box.tick
    opacity: interactable ? 1 : 0.6

    TickBox {
        id: box
    }
}
