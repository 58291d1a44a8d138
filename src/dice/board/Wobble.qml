import QtQuick

// Rocks an item from side to side, and ends each swing upright.
SequentialAnimation {
    id: root

    property real angle: 5
    property int period: 300
    required property Item target

    loops: Animation.Infinite

    NumberAnimation {
        duration: root.period / 4
        easing.type: Easing.OutSine
        property: "rotation"
        target: root.target
        to: root.angle
    }
    NumberAnimation {
        duration: root.period / 2
        easing.type: Easing.InOutSine
        property: "rotation"
        target: root.target
        to: -root.angle
    }
    NumberAnimation {
        duration: root.period / 4
        easing.type: Easing.InSine
        property: "rotation"
        target: root.target
        to: 0
    }
}
