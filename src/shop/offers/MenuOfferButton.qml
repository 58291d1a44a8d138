import QtQuick
import Dornel.Platform
import Dornel.Foundation
import Dornel.Shop

MenuOfferButtonLogic {
    id: root
    height: 220
    menuOfferButton: open
    tickTimer: ticks
    timerText: countdown.label
    width: 220

    TickTimer {
        id: ticks
    }
    BareButton {
        id: open
        anchors.fill: parent
        objectName: "offerButton"

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            art: "shop/offer"
            height: 180
            width: 180

            Pulse on scale  {
                running: root.visible
            }
        }
        CountdownTag {
            id: countdown
            height: 52
            y: 168
        }
    }
}
