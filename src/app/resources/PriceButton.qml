import QtQuick
import Dornel.Platform
import Dornel.App

// A tag to put on a button's face; the button takes the tap.
PriceButtonLogic {
    id: root

    // Switch it off to show the price straight on the button.
    property bool backed: true

    freeTextObject: freeText
    implicitHeight: 76
    implicitWidth: 250
    objectName: "price"
    priceHolder: priceHolder
    resourceItem: cost
    ticketHolder: ticket
    unlimitedResourceItem: ticket

    Item {
        id: priceHolder
        anchors.fill: parent

        Plate {
            anchors.fill: parent
            color: Theme.night
            opacity: 0.5
            radius: height / 2
            sunken: true
            visible: root.backed
        }
        ResourceItem {
            id: cost
            anchors.centerIn: parent
            height: root.height * 0.84
            objectName: "cost"
            vertical: false
            visible: false
            width: root.width - root.height * 0.3
        }
        Label {
            id: freeText
            anchors.fill: cost
            color: Theme.lightGold
            fontSize: root.height * 0.54
            objectName: "free"
            text: "رایگان"
            weight: Font.Black
        }
    }
    // The countdown is written as large as the price, and the pill ends before the ticket's ∞ badge.
    UserResourceItem {
        id: ticket
        anchors.fill: parent
        color: Theme.ink
        fontSize: Math.min(height * 0.56, Theme.buttonText)
        objectName: "ticket"
        pill.color: Theme.lightGold
        pill.gloss: true
        pill.sunken: false
        pill.width: width - height * 0.7
        visible: false
    }
}
