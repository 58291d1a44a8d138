import QtQuick
import Dornel.Platform

// A claimed hot-dice bonus that flies up into the total on which this item is centred.
Animations {
    id: root

    property int bonus

    signal show

    onShow: {
        amount.text = "+" + bonus;
        flight.restart();
    }

    Label {
        id: amount
        anchors.centerIn: parent
        color: Theme.lightGold
        fontSize: Theme.hugeText
        objectName: "claimedBonus"
        visible: flight.running
        weight: Font.Black
    }
    SequentialAnimation {
        id: flight

        ParallelAnimation {
            NumberAnimation {
                duration: Theme.slow
                easing.type: Easing.InBack
                from: 260
                property: "anchors.verticalCenterOffset"
                target: amount
                to: 0
            }
            NumberAnimation {
                duration: Theme.slow
                easing.type: Easing.InQuad
                from: 1.3
                property: "scale"
                target: amount
                to: 0.6
            }
        }
        AnimationMoment {
            animator: root
            name: "AddBonusToScore"
        }
    }
}
