import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Home

UnlimitedTicketIconLogic {
    button: button
    height: Theme.touch
    icon: counter.image
    objectName: "ticketIcon"
    timer: counter.timer
    timerText: counter.amountText
    width: 200

    BareButton {
        id: button
        anchors.fill: parent

        // For its look only: the ticket follows the flight, not the holding.
        UserResourceItem {
            id: counter
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.lightGold
            fontSize: Theme.smallText
            width: parent.width
        }
    }
}
