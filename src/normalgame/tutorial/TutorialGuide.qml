import QtQuick
import Dornel.Platform
import Dornel.NormalGame

// The dark is under the rules help and the glowing dice; the message and the hand are over them.
TutorialGuideLogic {
    id: root
    backButton: skip
    bottomObject: bubble.portrait
    canvas: canvas
    description: bubble.label
    handObject: hand
    messageTransform: message
    objectName: "tutorial"
    opening: opening
    tapToContinue: catcher
    tapToContinueText: next
    targetButton: targetButton
    topGradientBg: gradient

    Item {
        id: canvas
        anchors.fill: parent
        visible: false

        Layered {
            anchors.fill: parent
            sortingLayer: Layered.Tumbik
            sortingOrder: 5

            PointerArea {
                anchors.fill: parent
                objectName: "tutorialBlocker"
            }
            Rectangle {
                id: gradient
                height: root.board.y + 60
                width: parent.width

                gradient: Gradient {
                    GradientStop {
                        color: Theme.scrim
                        position: 0
                    }
                    GradientStop {
                        color: "transparent"
                        position: 1
                    }
                }
            }
            Opening {
                id: opening
                anchors.fill: parent
            }
            BareButton {
                id: targetButton
                height: opening.opening.height
                objectName: "tutorialTarget"
                silent: true
                width: opening.opening.width
                x: opening.opening.x
                y: opening.opening.y
            }
            BareButton {
                id: catcher
                anchors.fill: parent
                objectName: "tapCatcher"
            }
        }
        Layered {
            anchors.fill: parent
            sortingLayer: Layered.Tumbik
            sortingOrder: 30

            Item {
                id: message
                x: root.width / 2
                y: root.height / 2

                HostMessage {
                    id: bubble
                    anchors.centerIn: parent
                }
                Button {
                    id: next
                    fontSize: Theme.bodyText
                    height: 104
                    objectName: "tapToContinue"
                    text: "ادامه"
                    width: 280
                    x: -width / 2
                    y: bubble.height / 2 - 34

                    Pulse on scale  {
                        running: next.visible
                    }
                }
                Item {
                    x: -bubble.width / 2 + 24
                    y: bubble.height / 2 - 32

                    Layered {
                        sortingLayer: Layered.Dialog

                        Button {
                            id: skip
                            color: Theme.tile
                            fontSize: Theme.smallText
                            height: 100
                            objectName: "skipTutorial"
                            text: "رد کردن"
                            visible: false
                            width: 210
                        }
                    }
                }
            }
            Item {
                id: hand
                rotation: root.pointsAtCup ? 140 : -25

                // The fingertip is on the item's place, or reaches from there to the cup.
                Picture {
                    property real reach: 0

                    art: "icons/hand"
                    height: 170
                    width: 170
                    x: -66
                    y: reach - (root.pointsAtCup ? 140 : 0)

                    Pulse on reach  {
                        peak: 36
                        period: 800
                        rest: 0
                        running: hand.visible
                    }
                }
            }
        }
    }
}
