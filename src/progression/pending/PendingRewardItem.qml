import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Progression

PendingRewardItemLogic {
    id: root
    claimButton: claim
    height: 250
    objectName: "pendingReward"
    resourceListController: goods
    title: title
    width: parent ? parent.width : 0

    Plate {
        anchors.fill: parent
        color: Theme.ivory
        lip: 8
        radius: 28
        rim: 4
        rimColor: Theme.darkGold
    }
    Picture {
        id: icon
        art: root.isTournamentReward ? "icons/trophy" : "icons/gift"
        height: width
        width: 76
        x: parent.width - width - 24
        y: 16
    }
    Label {
        id: title
        align: Qt.AlignRight
        color: Theme.ink
        height: 76
        objectName: "rewardTitle"
        weight: Font.Black
        width: icon.x - 40
        x: 24
        y: 16
    }
    ResourceListController {
        id: goods
        align: Qt.AlignRight
        anchors.verticalCenter: claim.verticalCenter
        color: Theme.ink
        height: 96
        spacing: 32
        width: parent.width - x - 28
        x: claim.x + claim.width + Theme.gap
    }
    Button {
        id: claim
        objectName: "claim"
        text: "دریافت"
        width: 260
        x: 24
        y: 94
    }
}
