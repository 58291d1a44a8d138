import QtQuick
import Dornel.Dice

// Give it the screen's width.
HotDiceMatchResultProgressLogic {
    id: root
    hotDiceMatchResultAnimation: animation
    implicitHeight: bar.height
    implicitWidth: 1080
    resourceItem: bar.reward

    HotDiceBar {
        id: bar
        caption.text: "جایزهٔ تاس داغ"
        visible: x < root.width
        x: root.width + 60
    }
    HotDiceMatchResultAnimation {
        id: animation
        progressBar: bar
        slider: bar.slider
        sliderBG: bar.fill
        sliderGlow: bar.glow
    }
}
