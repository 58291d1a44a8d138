import QtQuick
import Dornel.Platform
import Dornel.Dice
import Dornel.DiceGrid

TutorialInfoDialog {
    title: "جدول رو پر کن!"

    TutorialSection {
        text: "عدد هر خانه می‌گه دست‌کم <em>چند تاس</em> باید کنار بذاری تا امتیاز دورت توش ثبت بشه."

        GridTile {
            anchors.centerIn: parent
            height: 140
            width: 180

            Picture {
                art: "grid/dice"
                height: 130
                width: 80
                x: 20
            }
            Label {
                fontSize: Theme.hugeText
                height: 136
                text: "3"
                weight: Font.Black
                width: 70
                x: 100
            }
        }
    }
    TutorialSection {
        art: "grid/combo"
        text: "خانه‌های <em>ضریب‌دار</em> امتیازت رو چند برابر می‌کنن. فلش می‌گه ضریب دور بعد بالا می‌ره یا پایین."

        Label {
            anchors.fill: parent
            fontSize: 64
            text: "x3"
            weight: Font.Black
        }
    }
    TutorialSection {
        art: "score/heart_broken"
        text: "اگر تاس‌هات به خانه نرسه یا دورت بسوزه، <em>صفر</em> ثبت می‌شه و می‌بازی؛ مگر اینکه جون بخری."
    }
    TutorialSection {
        art: "icons/trophy"
        text: "هر دور یک خانه رو انتخاب و ثبت کن. <em>همه‌ی خانه‌ها</em> که پر بشه، برنده‌ای!"
    }
}
