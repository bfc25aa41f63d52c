pragma Singleton
import QtQuick

// The colours, sizes and text styles of the whole client.
QtObject {
    readonly property color ground: "#12151c"
    readonly property color surface: "#1c212b"
    readonly property color surfaceRaised: "#272e3b"
    readonly property color surfaceSunken: "#151921"
    readonly property color outline: "#394253"
    readonly property color divider: "#2b3240"
    readonly property color scrim: "#b8070910"
    readonly property color hover: "#14ffffff"
    readonly property color press: "#29ffffff"
    readonly property color shade: "#40000000"
    // A picture tile under the pointer.
    readonly property color tileOver: "#ffffff"

    readonly property color text: "#eef1f6"
    readonly property color textMuted: "#a6b0c0"
    readonly property color textFaint: "#838ea1"
    readonly property color textOnFill: "#ffffff"

    readonly property color accent: "#4c9aff"
    readonly property color accentSoft: "#294c9aff"
    readonly property color gold: "#ffc857"
    readonly property color success: "#4cd08a"
    readonly property color warning: "#ffa14a"
    readonly property color danger: "#ff6b6b"

    // Button faces: deep enough to carry white captions.
    readonly property color greenFill: "#1f8551"
    readonly property color blueFill: "#2b6fd6"
    readonly property color orangeFill: "#bd5a14"

    // The tab bar: light enough to carry its dark orange captions.
    readonly property color tabBar: "#d3cabf"
    readonly property color tabSelected: "#fffdfa"
    readonly property color tabCaption: "#993300"
    readonly property color tabCaptionSelected: "#d04400"

    // A channel's title in the grid.
    readonly property color channelTitle: "#ffffff"
    readonly property color channelTitleLocked: "#999999"

    // The captions of the selected chat tab and of the menu row under the pointer.
    readonly property color textOnChatTab: "#333333"
    readonly property color textOnMenuRow: "#992200"

    // The light page on which logs are printed.
    readonly property color page: "#f4f1ea"
    readonly property color textOnPage: "#000000"

    readonly property int spacingSmall: 4
    readonly property int spacing: 8
    readonly property int spacingLarge: 12
    readonly property int padding: 16
    readonly property int radius: 8
    readonly property int radiusLarge: 14
    readonly property int controlHeight: 40
    readonly property int touchSize: 44
    readonly property int iconSize: 20
    readonly property real disabledOpacity: 0.5

    readonly property string fontFamily: "Roboto"
    readonly property int fontSmall: 12
    readonly property int fontBase: 14
    readonly property int fontMid: 16
    readonly property int fontBig: 20
    readonly property int fontHuge: 28

    // Keyed by the constants of StyleName.
    readonly property var textStyles: ({
        small: { size: fontSmall, weight: Font.Normal, color: text },
        smallText: { size: fontSmall, weight: Font.Normal, color: textMuted },
        base: { size: fontBase, weight: Font.Medium, color: text },
        baseText: { size: fontBase, weight: Font.Normal, color: text },
        baseTextYellow: { size: fontBase, weight: Font.Medium, color: gold },
        baseTextPassiv: { size: fontBase, weight: Font.Normal, color: textMuted },
        baseTextGray: { size: fontBase, weight: Font.Normal, color: textFaint },
        middle: { size: fontMid, weight: Font.Medium, color: text },
        midText: { size: fontMid, weight: Font.Normal, color: text },
        midTextPassiv: { size: fontMid, weight: Font.Normal, color: textMuted },
        midLevel: { size: fontMid, weight: Font.Bold, color: gold },
        legionLevel: { size: fontMid, weight: Font.Bold, color: accent },
        h1: { size: fontBig, weight: Font.Medium, color: text },
        big: { size: fontBig, weight: Font.Normal, color: text },
        bigTextPassiv: { size: fontBig, weight: Font.Normal, color: textMuted },
        bigLevel: { size: fontHuge, weight: Font.Bold, color: gold },
        big2: { size: fontHuge, weight: Font.Medium, color: text }
    })

    // A deep colour keeps its hue, but is raised to stand out from the dark surfaces.
    function raised(deep: color): color {
        return deep.hsvValue < 0.75 ? Qt.lighter(deep, 1.6) : deep;
    }
}
