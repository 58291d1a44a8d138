import QtQuick
import Dornel.Platform
import Dornel.Dice

TutorialInfoDialog {
    objectName: "PiggyTutorial"
    title: "قلک چیه؟"

    TutorialSection {
        art: "shop/piggy"
        text: "با هر بازی چند تاس یاقوتی توی قلکت می‌افته."
    }
    TutorialSection {
        art: "shop/hammer"
        text: "وقتی به نشانه رسید، می‌تونی با تخفیف بشکنیش و همه رو برداری."
    }
    TutorialSection {
        art: "icons/clock"
        text: "حواست به زمان باشه! قلک فقط چند روز مهمون توئه."
    }
}
