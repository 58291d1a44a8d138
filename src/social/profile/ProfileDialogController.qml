import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Social

ProfileDialogControllerLogic {
    id: root

    component Skin: BareButton {
        property alias caption: caption.text
        readonly property alias count: count
        readonly property alias picture: picture

        height: 200
        width: (parent.width - Theme.gap) / 2

        Panel {
            anchors.fill: parent
            color: Theme.tile
            shadow: 6
        }
        Picture {
            id: picture
            anchors.right: parent.right
            anchors.rightMargin: 20
            height: 160
            width: 160
            y: 16
        }
        Label {
            id: caption
            fontSize: Theme.smallText
            width: picture.x - x
            x: 16
            y: 30
        }
        Label {
            id: count
            color: Theme.lightGold
            fontSize: Theme.titleText
            objectName: "cards"
            text: "0"
            weight: Font.Black
            width: caption.width
            x: 16
            y: 86
        }
    }
    component Statistic: Item {
        property alias art: icon.art
        property alias caption: caption.text
        readonly property alias value: value

        height: 76
        width: parent.width

        Picture {
            id: icon
            anchors.right: parent.right
            height: 60
            width: 60
            y: 8
        }
        Label {
            id: caption
            align: Qt.AlignRight
            color: Theme.ink
            fontSize: 38
            height: parent.height
            width: icon.x - x - 16
            x: 160
        }
        Label {
            id: value
            align: Qt.AlignLeft
            color: Theme.lapis
            fontSize: Theme.buttonText
            height: parent.height
            objectName: "value"
            text: "0"
            weight: Font.Black
            width: 150
        }
    }

    avatar: portrait.image
    closeButton: frame.closeButton
    cupsCollection: cupSkin.picture
    dicesCollection: diceSkin.picture
    editButton: editButton
    globalStatDate: statDate
    globalStatDateObject: statDateRow
    level: portrait.levelText
    objectName: "ProfileDialogController"
    totalCupCounts: cupSkin.count
    totalDiceCounts: diceSkin.count
    userCreatedDate: age
    userId: userId
    username: username
    waitPopup: waitPopup
    totalHotDice: totalHotDice.value
    normalGameMaxHotDice: normalGameMaxHotDice.value
    normalGameWithoutTumbik: normalGameWithoutTumbik.value
    realtimeWinCount: realtimeWinCount.value
    maxRealtimeWinStreak: maxRealtimeWinStreak.value
    diceGridCompletedGame: diceGridCompletedGame.value
    diceGridMaxSavedDice: diceGridMaxSavedDice.value

    DialogFrame {
        id: frame
        shown: root.shown
        title: root.isOwnCard ? "پروفایل من" : "پروفایل"

        panel.transform: Scale {
            origin.x: frame.panel.width / 2
            origin.y: frame.panel.height / 2
            xScale: root.cardScale
            yScale: root.cardScale
        }

        Item {
            height: 240
            width: parent.width

            Avatar {
                id: portrait
                anchors.right: parent.right
                objectName: "portrait"
                width: parent.height
            }
            Column {
                width: portrait.x - Theme.margin
                y: 10

                Label {
                    id: username
                    align: Qt.AlignRight
                    clip: true
                    color: Theme.ink
                    fontSize: 60
                    height: 96
                    objectName: "name"
                    weight: Font.Black
                    width: parent.width
                }
                Label {
                    id: userId
                    align: Qt.AlignRight
                    color: Theme.lapis
                    fontSize: Theme.smallText
                    height: 56
                    objectName: "userId"
                    width: parent.width
                }
                Row {
                    anchors.right: parent.right
                    spacing: 12

                    Label {
                        id: age
                        color: Theme.fadedInk
                        fontSize: Theme.smallText
                        objectName: "age"
                    }
                    Label {
                        color: Theme.fadedInk
                        fontSize: Theme.smallText
                        text: "سابقه بازی:"
                    }
                }
            }
        }
        Row {
            spacing: Theme.gap
            width: parent.width

            Skin {
                id: cupSkin
                caption: "کارت لیوان"
                objectName: "cupSkin"
                picture.art: "icons/tab_collections"
            }
            Skin {
                id: diceSkin
                caption: "کارت تاس"
                objectName: "diceSkin"
                picture.art: "icons/tab_collections"
            }
        }
        Well {
            height: statistics.height + 2 * statistics.y
            width: parent.width

            Column {
                id: statistics
                width: parent.width - 2 * x
                x: 32
                y: 18

                Statistic {
                    id: totalHotDice
                    art: "icons/flame"
                    caption: "همه تاس‌های داغ"
                    objectName: "totalHotDice"
                }
                Statistic {
                    id: normalGameMaxHotDice
                    art: "icons/star"
                    caption: "بیشترین تاس داغ در یک بازی"
                    objectName: "normalGameMaxHotDice"
                }
                Statistic {
                    id: normalGameWithoutTumbik
                    art: "icons/check"
                    caption: "بازی‌های بدون سوختن"
                    objectName: "normalGameWithoutTumbik"
                }
                Statistic {
                    id: realtimeWinCount
                    art: "icons/trophy"
                    caption: "بردهای رودررو"
                    objectName: "realtimeWinCount"
                }
                Statistic {
                    id: maxRealtimeWinStreak
                    art: "icons/crown"
                    caption: "رکورد برد پیاپی"
                    objectName: "maxRealtimeWinStreak"
                }
                Statistic {
                    id: diceGridCompletedGame
                    art: "icons/flag"
                    caption: "جدول‌های کامل‌شده"
                    objectName: "diceGridCompletedGame"
                }
                Statistic {
                    id: diceGridMaxSavedDice
                    art: "icons/medal_gold"
                    caption: "بیشترین تاس در یک جدول"
                    objectName: "diceGridMaxSavedDice"
                }
                Row {
                    id: statDateRow
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 12

                    Label {
                        id: statDate
                        color: Theme.fadedInk
                        fontSize: Theme.tinyText
                        objectName: "statisticsDate"
                    }
                    Label {
                        color: Theme.fadedInk
                        fontSize: Theme.tinyText
                        text: "آمار از تاریخ"
                    }
                }
            }
        }
        Button {
            id: editButton
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.inform
            icon: "icons/edit"
            objectName: "editProfile"
            text: "ویرایش"
            visible: root.isOwnCard
            width: 460
        }
        Button {
            id: chatButton
            anchors.horizontalCenter: parent.horizontalCenter
            color: chatOpener.isGlobalChatEnabled ? Theme.confirm : Theme.grey
            icon: "icons/chat"
            objectName: "chat"
            text: "گفتگو"
            visible: !root.isOwnCard
            width: 460
        }
    }
    // Inside the panel, so that the card can be closed while it waits.
    WaitPopup {
        id: waitPopup
        anchors.margins: 44
        radius: Theme.radius
        anchors.topMargin: 100
        parent: frame.panel
    }
    ProfileDialogEventController {
        cupButton: cupSkin
        diceButton: diceSkin
        profileDialogController: root
    }
    ProfileDialogChatButton {
        id: chatOpener
        button: chatButton
        profileDialogController: root
    }
}
