import QtQuick
import Dornel.Platform
import Dornel.Tournament

LeaderboardInfoDialogLogic {
    id: root
    closeButton: frame.closeButton
    dynamicRankRangeTxt: note
    objectName: "LeaderboardInfoDialog"
    rewardContainer: ranges

    leaderboardInfoRewardManagerTemplate: LeaderboardInfoRewardManager {
        width: frame.contentWidth
    }

    DialogFrame {
        id: frame
        shown: root.shown
        title: "جوایز مسابقه"

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            art: "icons/trophy"
            height: 180
            width: 180
        }
        Label {
            id: note
            color: Theme.ink
            objectName: "note"
            width: parent.width
            wrap: true
        }
        ScrollView {
            height: Math.min(ranges.height, 860)
            width: parent.width

            content: Column {
                id: ranges
                spacing: 14
            }
        }
    }
}
