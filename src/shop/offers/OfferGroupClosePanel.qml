import QtQuick
import Dornel.Platform
import Dornel.Shop

OfferGroupClosePanelLogic {
    id: root
    backtoOfferButtons: [back, frame.closeButton]
    exitButton: exit
    objectName: "OfferGroupClosePanel"

    DialogFrame {
        id: frame
        shown: root.shown
        title: "مطمئنی؟"

        Label {
            color: Theme.ink
            fontSize: Theme.buttonText
            height: 240
            objectName: "message"
            text: "اگه بری، این پیشنهاد از دست می‌ره و دیگه برنمی‌گرده."
            width: parent.width
            wrap: true
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Button {
                id: exit
                color: Theme.leave
                objectName: "exit"
                text: "نمی‌خوام"
            }
            Button {
                id: back
                objectName: "back"
                text: "برگرد"
            }
        }
    }
}
