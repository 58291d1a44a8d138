import QtQuick
import Dornel.Platform

// A gold-rimmed card; parchment unless it is given another colour.
Plate {
    color: Theme.parchment
    lip: 8
    radius: Theme.radius
    rim: 6
    rimColor: Theme.saffron
    shadow: 12
}
