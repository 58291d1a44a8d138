import QtQuick

// A gentle beat that draws the eye: `Pulse on scale { running: button.visible }`.
SequentialAnimation {
    id: root

    property int period: 1100
    property real peak: 1.06
    property real rest: 1

    loops: Animation.Infinite

    NumberAnimation {
        duration: root.period / 2
        easing.type: Easing.InOutSine
        from: root.rest
        to: root.peak
    }
    NumberAnimation {
        duration: root.period / 2
        easing.type: Easing.InOutSine
        from: root.peak
        to: root.rest
    }
}
