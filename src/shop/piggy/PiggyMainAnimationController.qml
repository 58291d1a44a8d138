import QtQuick
import Dornel.Platform
import Dornel.Shop

PiggyMainAnimationControllerLogic {
    id: root

    property int amount
    property bool broken
    readonly property alias claimButton: claim
    property bool full

    animator: moments
    hammerBreak: spill
    hammerShine: sparks
    visible: moments.isPiggyPurchased

    Animations {
        id: moments

        property bool isPiggyPurchased
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.night
        opacity: 0.94
    }
    Item {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -120

        Rays {
            anchors.centerIn: parent
            visible: root.broken
            width: 1200
        }
        Picture {
            id: piggy
            anchors.centerIn: parent
            art: root.broken ? "shop/piggy_broken" : root.full ? "shop/piggy_full" : "shop/piggy"
            height: 620
            transformOrigin: Item.Bottom
            width: 720
        }
        Picture {
            id: hammer
            art: "shop/hammer"
            height: 420
            transformOrigin: Item.BottomRight
            visible: !root.broken
            width: 420
            x: 20
            y: -560
        }
        Burst {
            id: sparks
            y: -180
        }
        Burst {
            id: spill
            art: "shop/ruby_die"
            count: 26
            fall: 500
            particleSize: 110
            seconds: 1.5
            spread: 620
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.lightGold
            fontSize: 130
            objectName: "won"
            text: root.amount + " تاس"
            visible: root.broken
            weight: Font.Black
            y: 310
        }
        Button {
            id: claim
            anchors.horizontalCenter: parent.horizontalCenter
            height: 150
            objectName: "claim"
            text: "بردار"
            visible: false
            width: 440
            y: 560
        }
    }
    SequentialAnimation {
        running: moments.isPiggyPurchased

        Cue {
            name: "PlayBreakMusic"
        }
        SequentialAnimation {
            loops: 3

            NumberAnimation {
                duration: 420
                easing.type: Easing.OutQuad
                property: "rotation"
                target: hammer
                to: 30
            }
            Cue {
                name: "PlayHammerWhooshSFX"
            }
            NumberAnimation {
                duration: 130
                easing.type: Easing.InQuad
                from: 30
                property: "rotation"
                target: hammer
                to: -28
            }
            Cue {
                name: "PlayHammerZarbatSFX"
            }
            Cue {
                name: "PlayHammerShineParticle"
            }
            NumberAnimation {
                duration: 180
                easing.type: Easing.OutBack
                from: 0.88
                property: "scale"
                target: piggy
                to: 1
            }
        }
        PropertyAction {
            property: "broken"
            target: root
            value: true
        }
        Cue {
            name: "PlayBreakSFX"
        }
        Cue {
            name: "PlayHammerParticle"
        }
        NumberAnimation {
            duration: 900
            easing.type: Easing.OutElastic
            from: 1.25
            property: "scale"
            target: piggy
            to: 1
        }
        PropertyAction {
            property: "visible"
            target: claim
            value: true
        }
    }

    component Cue: AnimationMoment {
        animator: moments
    }
}
