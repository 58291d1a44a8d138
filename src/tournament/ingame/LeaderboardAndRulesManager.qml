import QtQuick
import Dornel.Platform
import Dornel.Dice
import Dornel.Tournament

LeaderboardAndRulesManagerLogic {
    id: root

    readonly property alias leaderboard: leaderboard

    implicitHeight: 620
    implicitWidth: 500
    leaderboardContent: leaderboard
    leaderboardTab: standingsTab
    ruleContent: rules
    ruleTab: rulesTab

    component Tab: ToggleLogic {
        id: tab

        property string icon

        height: 104
        width: (parent.width - 28) / 2

        // The panel leaves too little height for a finger, so the tab also takes taps just above it.
        containmentMask: Item {
            height: Theme.touch
            width: tab.width
            y: tab.height - height
        }

        Plate {
            color: tab.isOn ? Theme.saffron : Theme.deep
            gloss: tab.isOn
            height: 76
            lip: 6
            radius: 26
            width: parent.width - 12
            x: 6
            y: 20
        }
        Picture {
            id: picture
            art: tab.icon
            height: 50
            width: 50
            x: parent.width - width - 18
            y: 30
        }
        Label {
            color: tab.isOn ? Theme.ink : Theme.ivory
            fontSize: Theme.smallText
            height: 70
            text: tab.text
            width: picture.x - x - 4
            x: 16
            y: 20
        }
    }

    Panel {
        anchors.fill: parent
        color: Theme.tile
    }
    ToggleGroup {
        id: tabs
    }
    Tab {
        id: standingsTab
        group: tabs
        icon: "icons/trophy"
        isOn: true
        objectName: "leaderboardTab"
        text: "رتبه‌ها"
        x: root.width / 2
    }
    Tab {
        id: rulesTab
        group: tabs
        icon: "rules/five"
        objectName: "rulesTab"
        text: "امتیازها"
        x: 14
    }
    Well {
        anchors.bottomMargin: 26
        anchors.fill: parent
        anchors.margins: 20
        anchors.topMargin: 106
        color: Theme.night

        InGameLeaderboard {
            id: leaderboard
            anchors.fill: parent
            anchors.margins: 10
        }
        RuleInfo {
            id: rules
            anchors.fill: leaderboard
            visible: false
        }
    }
}
