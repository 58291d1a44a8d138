import QtQuick
import Dornel.Dice

// Put the button inside.
BackButtonGameNavbarControllerLogic {
    id: root

    default property alias content: holder.data

    canvas: holder
    height: width
    width: 116

    Item {
        id: holder
        height: root.height
        width: root.width
    }
}
