import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Progression

CollectionPanelLogic {
    id: root
    animator: animator
    backButton: backButton
    cardCountProgressText: cardCountProgressText
    contentScroll: contentScroll
    duplicateCardIcon: duplicateCardIcon
    duplicateProgress: duplicateProgress
    duplicateProgressText: duplicateProgressText
    resourceItem: resourceItem
    rewardHolder: rewardHolder
    rowGap: covers.spacing
    setCompleteObject: setCompleteObject
    wildCardButton: wildCardButton
    wildCardIcon: wildCardIcon
    wildCardResourceItem: wildCardResourceItem

    Animations {
        id: animator

        signal punch

        onPunch: {
            punching.restart();
            sparks.Play();
        }
    }
    SequentialAnimation {
        id: punching

        NumberAnimation {
            duration: Theme.normal
            easing.type: Easing.OutQuad
            property: "scale"
            target: rewardHolder
            to: 2.2
        }
        NumberAnimation {
            duration: Theme.normal
            easing.type: Easing.OutBack
            property: "scale"
            target: rewardHolder
            to: 1
        }
    }
    ScrollView {
        id: contentScroll
        anchors.bottom: parent.bottom
        anchors.top: header.bottom
        anchors.topMargin: -12
        width: parent.width

        content: Grid {
            id: covers
            columns: 2
            layoutDirection: Qt.RightToLeft
            leftPadding: 48
            padding: 36
            rightPadding: 48
            spacing: 32
            topPadding: spacing
            width: root.width
        }
    }
    Panel {
        id: header
        color: root.modeConverted ? Qt.darker(Theme.purple, 1.5) : Theme.walnut
        height: 220
        visible: root.hasCollection
        width: parent.width - 2 * x
        x: Theme.gap

        Item {
            anchors.fill: parent
            visible: !root.modeConverted

            Label {
                align: Qt.AlignRight
                fontSize: 38
                height: 70
                text: "ست‌های کامل"
                width: 260
                x: parent.width - width - Theme.margin
                y: 18
            }
            Label {
                id: cardCountProgressText
                align: Qt.AlignRight
                color: Theme.lightGold
                height: 70
                objectName: "completeSets"
                reversedGroups: true
                weight: Font.Black
                width: 200
                x: parent.width - width - 280
                y: 18
            }
            Slider {
                id: duplicateProgress
                color: Theme.turquoise
                height: 68
                width: 470
                x: 430
                y: 108

                Label {
                    id: duplicateProgressText
                    anchors.fill: parent
                    objectName: "currency"
                    reversedGroups: true
                    weight: Font.Black
                }
            }
            Picture {
                id: duplicateCardIcon
                anchors.verticalCenter: duplicateProgress.verticalCenter
                height: 104
                width: 104
                x: duplicateProgress.x - 86
            }
            Item {
                id: rewardHolder
                anchors.verticalCenter: duplicateProgress.verticalCenter
                height: 112
                width: 112
                x: duplicateProgress.x + duplicateProgress.width - 8

                Picture {
                    id: wildCardIcon
                    anchors.fill: parent
                    objectName: "barWildCard"
                }
                ResourceItem {
                    id: resourceItem
                    anchors.fill: parent
                    fontSize: Theme.smallText
                    objectName: "barReward"
                }
            }
            Burst {
                id: sparks
                anchors.centerIn: rewardHolder
            }
        }
        Item {
            anchors.fill: parent
            visible: root.modeConverted

            Label {
                height: parent.height - 40
                text: "کارت‌های ویژه را به کدام ست اضافه کنیم؟"
                width: backButton.x - x - Theme.gap
                wrap: true
                x: 350
                y: 16
            }
            IconButton {
                id: backButton
                color: Theme.leave
                icon: "icons/close"
                objectName: "leaveWildCards"
                x: parent.width - width - 36
                y: 48
            }
        }
        Button {
            id: wildCardButton
            color: Theme.purple
            height: 168
            objectName: "wildCards"
            radius: 32
            width: 290
            x: 26
            y: 22

            UserResourceItem {
                id: wildCardResourceItem
                width: 230
                x: 32
                y: 12
            }
            Label {
                fontSize: Theme.smallText
                height: 56
                text: "کارت ویژه"
                weight: Font.Black
                width: parent.width
                y: 94
            }
        }
    }
    Panel {
        id: setCompleteObject
        anchors.centerIn: parent
        anchors.verticalCenterOffset: covered ? (root.height - height) / 2 - Theme.margin : 0
        height: 300
        objectName: "allSetsComplete"
        width: header.width

        // Makes way for the set that has just been completed.
        readonly property bool covered: contentScroll.content.height > 100

        Picture {
            anchors.verticalCenter: parent.verticalCenter
            art: "icons/trophy"
            height: 200
            width: 200
            x: parent.width - width - 50
        }
        Label {
            color: Theme.ink
            fontSize: Theme.buttonText
            height: parent.height
            text: "آفرین! همه‌ی ست‌های باز را کامل کرده‌ای."
            width: parent.width - 330
            wrap: true
            x: 50
        }
    }

    coverItemTemplate: CollectionCoverItem {
    }
}
