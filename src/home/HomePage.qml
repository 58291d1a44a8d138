import QtQuick
import Dornel.Platform
import Dornel.Foundation
import Dornel.Tournament
import Dornel.Shop
import Dornel.Home

MenuPage {
    objectName: "homePage"

    Picture {
        anchors.fill: parent
        art: "backgrounds/teahouse"
        fill: Picture.Cover
    }
    // The day's extras: offers, the piggy bank, gifts. Each is about 200 by 220. A lone one crowns the arch;
    // two stand on either side of its peak, their timers well apart.
    Row {
        id: extras
        anchors.horizontalCenter: parent.horizontalCenter
        height: 230
        spacing: 120
        y: 30

        MenuOfferButton {
        }
        MiniPiggyController {
        }
    }
    HomeBannerManager {
        id: featured
        anchors.bottom: play.top
        anchors.margins: Theme.gap
        anchors.top: extras.bottom
        width: parent.width
    }
    // The free match, with its win streak.
    Column {
        id: play
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 50
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        MainFreePlayButton {
        }
    }
}
