import QtQuick
import Dornel.Platform
import Dornel.Tournament

TournamentPageManagerLogic {
    id: root
    content: banners
    leaderboard: leaderboard

    ScrollView {
        anchors.fill: parent
        objectName: "tournamentList"

        content: Column {
            width: root.width

            Item {
                height: 200
                width: parent.width

                Ribbon {
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "مسابقه‌ها"
                }
            }
            Column {
                id: banners
                bottomPadding: 70
                spacing: 34
                x: Theme.margin
            }
        }
    }
    NoTournaments {
        anchors.centerIn: parent
        visible: root.empty
    }
    LeaderboardDialog {
        id: leaderboard
        isTemplate: false
    }
}
