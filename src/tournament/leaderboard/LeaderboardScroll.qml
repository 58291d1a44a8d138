import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Tournament

LeaderboardScrollLogic {
    id: root

    readonly property real inset: 12

    bottomAnchor: bottomAnchor
    indicator: indicator
    itemContainer: rows
    leaderScroll: scroll
    objectName: "leaderboard"
    places: places
    topAnchor: topAnchor

    dotObj: Follower {
        height: root.gapHeight
        objectName: "gap"
        width: topAnchor.width

        Picture {
            anchors.fill: parent
            art: "tournament/gap"
        }
    }
    itemTemplate: LeaderboardItem {
        width: topAnchor.width
    }

    Well {
        anchors.fill: parent
        anchors.margins: -4
        color: Theme.deep
    }
    ScrollView {
        id: scroll
        anchors.fill: parent

        content: Item {
            height: places.height
            width: root.width

            Column {
                id: places
                padding: root.inset
                spacing: 10
            }
            Item {
                id: rows
                anchors.fill: parent
            }
        }
    }
    Item {
        id: topAnchor
        height: 132
        width: root.width - 2 * x
        x: root.inset
        y: root.inset
    }
    Item {
        id: bottomAnchor
        height: topAnchor.height
        width: topAnchor.width
        x: root.inset
        y: root.height - height - root.inset
    }
    WaitPopup {
        id: indicator
    }
}
