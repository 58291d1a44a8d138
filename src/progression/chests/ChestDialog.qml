import QtQuick
import Dornel.Platform
import Dornel.Progression

ChestDialogLogic {
    id: root
    chestDialogAnimation: chestAnimation
    chestDialogRewardsAnimator: rewards
    chestObjectMaps: [tutorial, bronze, silver, golden]
    // Leaving by the back key would hide what the chest held.
    keyBinded: refused
    objectName: "ChestDialog"

    // Rows of three, each centred and filled from the right.
    component Slot: Item {
        required property int index
        readonly property int row: Math.floor(index / 3)
        readonly property int used: parent.slotsInUse

        x: 540 + 320 * ((Math.min(3, used - 3 * row) - 1) / 2 - index % 3)
        y: used > 3 ? 480 + 330 * row : 640
    }

    ChestDialogAnimation {
        id: chestAnimation
        continueButton: continueButton
        mainAnimator: animator
    }
    Animations {
        id: animator

        property bool opened
        property bool ready

        signal jump
        signal open

        onJump: ready = true
        onOpen: opened = true
    }
    SequentialAnimation {
        running: root.shown

        PauseAnimation {
            duration: 240
        }
        AnimationMoment {
            animator: animator
            name: "SpawnChest"
        }
        PauseAnimation {
            duration: 700
        }
        AnimationMoment {
            animator: animator
            name: "WaitToOpenChest"
        }
    }
    SequentialAnimation {
        running: animator.ready && !root.shown

        AnimationMoment {
            animator: animator
            name: "CloseChest"
        }
    }
    Celebration {
        shown: root.shown
        title: [tutorial, bronze, silver, golden].find(chest => chest.visible)?.caption ?? ""

        Rays {
            anchors.centerIn: chests
            opacity: animator.opened ? 1 : animator.ready ? 0.5 : 0
            width: 1150

            Behavior on opacity  {
                NumberAnimation {
                    duration: Theme.slow
                }
            }
        }
        Item {
            id: chests
            anchors.horizontalCenter: parent.horizontalCenter
            height: width
            width: 640
            y: animator.opened ? 990 : 600

            ChestObjectMap {
                id: tutorial
                caption: "صندوق خوش‌آمد"
                resourceType: "tutorialChest"
            }
            ChestObjectMap {
                id: bronze
                caption: "صندوق برنزی"
                resourceType: "bronzeChest"
            }
            ChestObjectMap {
                id: silver
                caption: "صندوق نقره‌ای"
                resourceType: "silverChest"
            }
            ChestObjectMap {
                id: golden
                caption: "صندوق طلایی"
                resourceType: "goldenChest"
            }

            Behavior on y  {
                NumberAnimation {
                    duration: 300
                    easing.type: Easing.InOutQuad
                }
            }
        }
        // Any tap opens the chest; this gives the action a named control.
        BareButton {
            anchors.fill: chests
            objectName: "openChest"
            silent: true
            visible: hint.visible && !root.refused
        }
        Label {
            id: hint
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.lightGold
            fontSize: Theme.titleText
            objectName: root.refused ? "refusal" : "hint"
            text: root.refused ? "الان باز نشد؛ صندوقت محفوظه" : "بزن تا باز بشه!"
            visible: animator.ready && !animator.opened
            weight: Font.Black
            y: 1400

            Pulse on scale  {
                running: hint.visible
            }
        }
        ChestDialogRewardsAnimator {
            id: rewards
            anchors.fill: parent
            resourceItemTemplate: "PrizeItem"
            rewardPositions: [slot0, slot1, slot2, slot3, slot4, slot5]
            spawnPoint: mouth

            Item {
                id: mouth
                x: 540
                y: 1270
            }
            Slot {
                id: slot0
                index: 0
            }
            Slot {
                id: slot1
                index: 1
            }
            Slot {
                id: slot2
                index: 2
            }
            Slot {
                id: slot3
                index: 3
            }
            Slot {
                id: slot4
                index: 4
            }
            Slot {
                id: slot5
                index: 5
            }
        }
        Button {
            id: continueButton
            anchors.horizontalCenter: parent.horizontalCenter
            fontSize: Theme.titleText
            height: 160
            objectName: "continue"
            text: "ادامه"
            visible: scale > 0
            width: 500
            y: 1680
        }
    }
}
