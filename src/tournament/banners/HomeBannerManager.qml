import QtQuick
import Dornel.Platform
import Dornel.Foundation
import Dornel.Tournament

HomeBannerManagerLogic {
    id: root
    carousel: carousel
    // The outer banners must not reach into the neighbouring pages.
    clip: true

    Item {
        anchors.centerIn: parent
        height: 720
        scale: Math.min(1.1, root.height / height)
        width: root.width / scale

        Carousel {
            id: carousel
            advance.delay: 5
            anchors.fill: parent
            distanceBetweenItems: 730
            moveToNextItemDuration: 0.35
            objectName: "carousel"
            showIndicator: false
            startFromFirstItem: true
            visible: !root.empty
        }
        HomeBannerEffects {
            anchors.fill: parent
            bannersParticle: sparkles
            input: carousel.input
            visible: !root.empty

            Burst {
                id: sparkles
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -40
                count: 6
                fall: -50
                loops: true
                particleSize: 44
                seconds: 3.2
                spread: 380
            }
        }
        NoTournaments {
            anchors.centerIn: parent
            visible: root.empty
        }
    }
}
