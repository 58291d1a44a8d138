import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Tournament

InGameLeaderboardLogic {
    id: root

    // Five rows fill the list: the player is kept in view with two above. A taller list gives each row
    // more room for a finger rather than showing a sixth that is cut in half.
    readonly property int rowHeight: Math.floor(height / 5) - rowSpacing
    readonly property int rowSpacing: 6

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
            tapMargin: root.rowSpacing / 2
        }
    }

    ScrollView {
        id: scroll
        anchors.fill: parent

        content: Column {
            spacing: root.rowSpacing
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
