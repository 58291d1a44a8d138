import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Tournament

InGameLeaderboardLogic {
    id: root

    // The first five rows always fit.
    readonly property int rowHeight: Math.min(80, height / 5 - 6)

    bottomAnchorOutside: outside
    itemContainer: rows
    leaderboardScroll: scroll
    objectName: "inGameLeaderboard"
    waitingPopup: waiting

    bottomAnchor: Component {
        Item {
            height: root.rowHeight
            width: root.width
        }
    }
    dotObj: Component {
        FollowerInGameLeaderboard {
            height: root.rowHeight
            objectName: "rankGap"
            width: root.width

            Picture {
                anchors.centerIn: parent
                art: "ui/divider"
                height: parent.height
                width: parent.width * 0.9
            }
        }
    }
    itemTemplate: Component {
        InGameLeaderboardItem {
            height: root.rowHeight
        }
    }

    ScrollView {
        id: scroll
        anchors.fill: parent

        content: Column {
            spacing: 6
            width: scroll.width
        }

        Item {
            id: rows
            parent: scroll.content.parent
        }
    }
    Item {
        id: outside
        x: -2 * root.width
    }
    WaitPopup {
        id: waiting
        visible: true
    }
}
