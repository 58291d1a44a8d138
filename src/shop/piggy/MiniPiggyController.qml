import QtQuick
import Dornel.Platform
import Dornel.Shop

MiniPiggyControllerLogic {
    id: root
    button: open
    height: 220
    piggyTimerText: countdown.label
    width: 220

    BareButton {
        id: open
        anchors.fill: parent
        objectName: "piggy"

        Picture {
            art: root.full ? "shop/piggy_full" : "shop/piggy"
            height: 170
            width: parent.width
            y: -14

            Pulse on scale  {
                running: root.full && root.visible
            }
        }
        PiggyBar {
            height: 24
            value: root.progress
            width: 180
            x: 20
            y: 142
        }
        CountdownTag {
            id: countdown
            height: 52
            y: 168
        }
    }
}
