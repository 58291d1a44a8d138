import QtQuick
import Dornel.Platform
import Dornel.App

LoadingCurtainControllerLogic {
    id: root
    animator: animations
    clipIn: "curtain_in"
    clipOut: "curtain_out"
    raycastBlocker: blocker

    Animations {
        id: animations

        property bool load
    }
    Layered {
        height: root.height
        sortingLayer: Layered.Curtain
        width: root.width

        Item {
            id: doors

            property real closed: 0

            anchors.fill: parent
            objectName: "curtain"
            visible: closed > 0

            Repeater {
                model: 2

                Picture {
                    required property int index

                    art: "backgrounds/curtain"
                    fill: Picture.Stretch
                    height: doors.height
                    mirror: index === 1
                    width: doors.width / 2
                    x: index ? doors.width - width * doors.closed : width * (doors.closed - 1)
                }
            }

            states: State {
                name: "closed"
                when: animations.load

                PropertyChanges {
                    closed: 1
                    target: doors
                }
            }
            transitions: [
                Transition {
                    to: "closed"

                    SequentialAnimation {
                        NumberAnimation {
                            duration: Theme.slow
                            easing.type: Easing.OutCubic
                            property: "closed"
                        }
                        AnimationMoment {
                            animator: animations
                            name: "OnCurtainIn"
                        }
                    }
                },
                Transition {
                    from: "closed"

                    SequentialAnimation {
                        NumberAnimation {
                            duration: Theme.slow
                            easing.type: Easing.InCubic
                            property: "closed"
                        }
                        AnimationMoment {
                            animator: animations
                            name: "OnCurtainOut"
                        }
                    }
                }
            ]
        }
        PointerArea {
            id: blocker
            anchors.fill: parent
            objectName: "touchBlocker"
            visible: false
        }
    }
}
