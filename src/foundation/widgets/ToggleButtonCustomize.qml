import QtQuick
import Dornel.Platform
import Dornel.Foundation

ToggleButtonCustomizeLogic {
    implicitHeight: Theme.touch
    implicitWidth: Theme.touch
    onObj: box.tick

    TickBox {
        id: box
    }
}
