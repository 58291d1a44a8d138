import QtQuick
import Dornel.Platform
import Dornel.Tournament

// Stands where the banners would.
Panel {
    color: Theme.deep
    height: 660
    objectName: "noTournaments"
    radius: 52
    rim: 10
    width: 800

    TournamentArtwork {
        height: 440
        radius: 40
        width: parent.width - 2 * x
        x: 14
        y: 14
    }
    Label {
        color: Theme.lightGold
        fontSize: Theme.buttonText
        objectName: "title"
        text: "فعلاً مسابقه‌ای برپا نیست"
        weight: Font.Black
        width: parent.width
        y: 476
    }
    Label {
        fontSize: Theme.smallText
        objectName: "message"
        text: "یک چای بریز؛ مسابقه‌ی بعدی در راه است!"
        width: parent.width
        y: 560
    }
}
