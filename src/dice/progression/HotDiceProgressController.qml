import QtQuick
import Dornel.Dice

HotDiceProgressControllerLogic {
    property alias effectAnimator: animation.effectAnimator

    hotDiceSliderController: figures
    resourceItem: bar.reward

    HotDiceBar {
        id: bar
        anchors.centerIn: parent
        scale: 0
    }
    HotDiceSliderController {
        id: figures
        hotDiceAnimationController: animation
        slider: bar.slider
        sliderText: bar.caption
    }
    HotDiceAnimationController {
        id: animation
        progressBarCanvasGroup: bar
        sliderBG: bar.fill
        sliderGlow: bar.glow
    }
}
