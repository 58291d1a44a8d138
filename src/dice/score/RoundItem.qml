import QtQuick
import Dornel.Platform
import Dornel.Dice

RoundItemLogic {
    id: root

    // Boards without multipliers have nothing to float up.
    property bool floatsMultiplier: true

    currentRoundMultiplierArrowHolder: arrow
    extraDiceObject: extraDiceMark
    height: 72
    highlights: [highlight, arrowHolder]
    multiplierEffect: floatsMultiplier ? effect : null
    numberText: multiplierText
    objectName: "round"
    playedBackground: played
    resetRoundObject: resetRoundMark
    roundNumberLabel: multiplierChip
    scoreText: score
    timeoutIcon: timeoutMark
    tumbikBackground: lost
    untumbikObject: untumbikMark
    width: parent ? parent.width : 0

    component Face: Plate {
        anchors.fill: parent
        lip: 5
        radius: 22
        visible: false
    }
    component Mark: Picture {
        height: 46
        scale: visible ? 1 : 3
        visible: false
        width: 46

        Behavior on scale  {
            NumberAnimation {
                duration: Theme.slow
                easing.type: Easing.OutBounce
            }
        }
    }

    Face {
        color: Theme.deep
        visible: true
    }
    Face {
        id: played
        color: Theme.parchment
    }
    Face {
        id: lost
        color: Qt.darker(Theme.red, 1.35)
    }
    Face {
        id: highlight
        color: Theme.saffron
        gloss: true
        rim: 4
        rimColor: Theme.lightGold
    }
    Plate {
        id: badge
        color: highlight.visible ? Theme.red : played.visible || lost.visible ? Theme.walnut : Theme.tile
        height: 50
        radius: 25
        width: 50
        x: root.width - width - 10
        y: 8

        Label {
            anchors.fill: parent
            fontSize: Theme.tinyText
            objectName: "roundNumber"
            text: root.roundNumber
        }
    }
    Label {
        id: score
        align: Qt.AlignRight
        anchors.right: badge.left
        anchors.rightMargin: 16
        color: lost.visible ? Theme.ivory : Theme.ink
        fontSize: lost.visible ? Theme.smallText : Theme.buttonText
        height: root.height - 4
        objectName: "roundScore"
        transformOrigin: Item.Right
        weight: Font.Black
        width: badge.x - 24 - marks.x - marks.width

        onTextChanged: pop.restart()

        NumberAnimation on scale  {
            id: pop
            duration: Theme.normal
            from: 1.35
            running: false
            to: 1
        }
    }
    Row {
        id: marks
        spacing: -6
        x: multiplierChip.visible ? multiplierChip.x + multiplierChip.width + 6 : 12
        y: 10

        Mark {
            id: resetRoundMark
            art: "powerups/reset_round"
            objectName: "usedResetRound"
        }
        Mark {
            id: untumbikMark
            art: "powerups/untumbik"
            objectName: "usedUntumbik"
        }
        Mark {
            id: extraDiceMark
            art: "powerups/extra_dice"
            objectName: "usedExtraDice"
        }
        Mark {
            id: timeoutMark
            art: "icons/clock"
            objectName: "timedOut"
        }
    }
    Plate {
        id: multiplierChip
        color: Theme.purple
        gloss: true
        height: 50
        radius: 18
        width: multiplierText.implicitWidth + (arrow.visible ? 56 : 28)
        x: 10
        y: 8

        Label {
            id: multiplierText
            anchors.verticalCenter: parent.verticalCenter
            fontSize: Theme.smallText
            objectName: "multiplier"
            weight: Font.Black
            x: parent.width - width - 14
        }
        Item {
            id: arrowHolder
            visible: false

            Picture {
                id: arrow
                art: "score/rise"
                height: 34
                visible: false
                width: 34
                x: 6
                y: 8

                Pulse on scale  {
                    peak: 1.25
                    running: arrow.visible
                }
            }
        }
    }
    RoundItemMultiplierEffect {
        id: effect
        anchors.centerIn: parent
        multiplierEffect: sparks

        multiplierTextTemplate: Component {
            Label {
                color: Theme.lightGold
                fontSize: Theme.hugeText
                objectName: "flyingMultiplier"
                weight: Font.Black
            }
        }

        Burst {
            id: sparks
            count: 8
            particleSize: 44
            spread: 130
        }
    }
}
