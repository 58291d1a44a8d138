pragma Singleton
import QtQuick

QtObject {
    // Tilework
    readonly property color night: "#07262E"
    readonly property color deep: "#0B4650"
    readonly property color tile: "#0F6F78"
    readonly property color turquoise: "#1FB5B0"
    readonly property color paleTurquoise: "#8FE8D8"
    readonly property color slate: "#46585C"
    readonly property color lapis: "#1E4FA3"
    // Metals
    readonly property color saffron: "#F5B324"
    readonly property color lightGold: "#FFE08A"
    readonly property color darkGold: "#B5761A"
    readonly property color silver: "#E2EAF0"
    readonly property color bronze: "#F5C9A0"
    // Table and paper
    readonly property color walnut: "#5B3620"
    readonly property color darkWalnut: "#33190C"
    readonly property color felt: "#17714A"
    readonly property color ivory: "#FFF6E0"
    readonly property color parchment: "#F3E2BC"
    readonly property color sand: "#E0C793"
    readonly property color ink: "#3A2412"
    readonly property color fadedInk: "#7C6242"
    // Paint
    readonly property color green: "#3DAE4B"
    readonly property color red: "#C9303E"
    readonly property color blue: "#2B86D3"
    readonly property color purple: "#7D4BC2"
    readonly property color grey: "#8B9496"
    readonly property color scrim: "#C403141A"
    readonly property color outline: "#241206"
    // What a colour says: a button's action, and the words of a text that stand out
    readonly property color confirm: green
    readonly property color leave: red
    readonly property color inform: blue
    readonly property color emphasis: red
    // Type
    readonly property string fontFamily: "Vazirmatn"
    readonly property int tinyText: 28
    readonly property int smallText: 34
    readonly property int bodyText: 42
    readonly property int buttonText: 48
    readonly property int titleText: 56
    readonly property int hugeText: 84
    // Sizes, in design units
    readonly property int touch: 130
    readonly property int gap: 24
    readonly property int margin: 40
    readonly property int radius: 36
    // Timings, in milliseconds
    readonly property int quick: 120
    readonly property int normal: 250
    readonly property int slow: 500
}
