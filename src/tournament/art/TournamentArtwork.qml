import QtQuick
import Dornel.Platform
import Dornel.Tournament

TournamentArtworkLogic {
    id: root

    // Shows built-in pictures while it has none from a pack.
    property bool fallsBack: true
    property bool grey
    property real heroCenter: width / 2
    property real heroHeight: height
    property alias radius: scene.radius

    hero: hero
    scene: scene

    RoundedPicture {
        id: scene
        anchors.fill: parent
        art: root.fallsBack ? "tournament/plain_scene" : ""
        fill: Picture.Cover
        grey: root.grey
        objectName: "scene"
    }
    Picture {
        id: hero
        anchors.bottom: parent.bottom
        art: root.fallsBack ? "tournament/plain_hero" : ""
        height: root.heroHeight
        objectName: "hero"
        width: height * 1.25
        x: root.heroCenter - width / 2
    }
}
