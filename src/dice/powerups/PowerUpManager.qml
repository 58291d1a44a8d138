import QtQuick
import Dornel.Dice

PowerUpManagerLogic {
    extraDicePowerUp: extraDice
    implicitHeight: 210
    implicitWidth: 480
    resetRoundPowerUp: resetRound
    untumbikPowerUp: untumbik

    Row {
        anchors.centerIn: parent
        spacing: untumbik.visible ? 4 : 44

        PowerUp {
            id: resetRound
            art: "powerups/reset_round"
            caption: "شروع دوباره"
            name: "resetRound"
        }
        PowerUp {
            id: untumbik
            art: "powerups/untumbik"
            caption: "روال"
            name: "untumbik"
        }
        PowerUp {
            id: extraDice
            art: "powerups/extra_dice"
            caption: "تاس اضافه"
            name: "extraDice"
            sparksLoop: true
        }
    }
}
