import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Tournament

LeaderboardInfoRewardManagerLogic {
    id: root
    height: 132
    objectName: "range"
    rankRangeTxt: ranks
    resourceListController: prize

    Plate {
        anchors.fill: parent
        color: Theme.ivory
        lip: 6
        radius: 28
        rim: 3
        rimColor: Theme.sand
    }
    Label {
        id: ranks
        align: Qt.AlignRight
        color: Theme.ink
        height: 126
        objectName: "ranks"
        weight: Font.Black
        width: 380
        x: root.width - width - 32
    }
    ResourceListController {
        id: prize
        align: Qt.AlignLeft
        color: Theme.ink
        height: 80
        width: ranks.x - x - 16
        x: 32
        y: 23
    }
}
