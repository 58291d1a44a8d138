import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Social
import Dornel.Tournament

LeaderboardItemLogic {
    id: root
    avatar: avatar
    bgImage: background
    height: 132
    objectName: localPlayer ? "ownRow" : "row"
    playerBackground: Theme.paleTurquoise
    positionImage: medal
    positionText: rank
    resourceItems: [firstPrize, secondPrize]
    ribbonImage: ribbon
    scoreText: score

    defaultRankSprites: RankSprites {
        background: Theme.ivory
    }
    itemSpriteMaps: [
        RankSprites {
            background: Theme.lightGold
            positionSprite: "icons/medal_gold"
            rank: 1
            ribbonSprite: "icons/crown"
        },
        RankSprites {
            background: Theme.silver
            positionSprite: "icons/medal_silver"
            rank: 2
        },
        RankSprites {
            background: Theme.bronze
            positionSprite: "icons/medal_bronze"
            rank: 3
        }
    ]

    Plate {
        id: background
        anchors.fill: parent
        lip: 6
        radius: 28
        rim: root.localPlayer ? 6 : 0
        rimColor: Theme.tile
        shadow: root.localPlayer ? 10 : 0
    }
    Picture {
        id: medal
        height: 112
        width: 112
        x: root.width - width - 10
        y: 12
    }
    Label {
        id: rank
        anchors.horizontalCenter: medal.horizontalCenter
        color: Theme.ink
        height: 104
        objectName: "rank"
        weight: Font.Black
        width: 96
        y: 12
    }
    Avatar {
        id: avatar
        nameText: name
        width: 112
        x: medal.x - width - 4
        y: 8
    }
    Picture {
        id: ribbon
        height: 58
        rotation: 28
        width: 58
        x: avatar.x + 66
        y: -12
    }
    Label {
        id: name
        align: Qt.AlignRight
        color: Theme.ink
        fontSize: Theme.smallText
        height: 54
        objectName: "name"
        width: avatar.x - x - 18
        x: 320
        y: 10
    }
    Label {
        id: score
        align: Qt.AlignRight
        color: Theme.lapis
        height: 58
        objectName: "score"
        weight: Font.Black
        width: name.width
        x: name.x
        y: 60
    }
    Row {
        x: 16
        y: 6

        Prize {
            id: firstPrize
        }
        Prize {
            id: secondPrize
        }
    }
    ProfileLeaderboardItemClickController {
        avatar: avatar
        objectName: "openProfile"
    }

    component Prize: ResourceItem {
        color: Theme.ink
        fontSize: Theme.tinyText
        height: 116
        objectName: "prize"
        vertical: true
        width: 148
    }
}
