import QtQuick
import Dornel.Platform
import Dornel.Realtime

RealtimeTurnIndicatorLogic {
    height: 88
    playerIndicator: player
    rivalIndicator: rival
    width: 580

    RealtimeTurnItemAnimation {
        id: player
        color: Theme.green
        objectName: "playerTurn"
        pointsRight: true
    }
    RealtimeTurnItemAnimation {
        id: rival
        color: Theme.red
        objectName: "rivalTurn"
    }
}
