import QtQuick
import Dornel.Platform

LabelLogic {
    color: Theme.ivory
    fontFamily: Theme.fontFamily
    fontSize: Theme.bodyText
    outline: Theme.outline
}
