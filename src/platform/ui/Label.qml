import QtQuick
import Dornel.Platform

LabelLogic {
    color: Theme.ivory
    emphasis: Theme.emphasis
    fontFamily: Theme.fontFamily
    fontSize: Theme.bodyText
    outline: Theme.outline
}
