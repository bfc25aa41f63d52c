pragma Singleton
import QtQuick

// The names of the theme's text styles, for a label's `styleName`.
QtObject {
    readonly property string smallText: "smallText"
    readonly property string baseText: "baseText"
    readonly property string baseTextYellow: "baseTextYellow"
    readonly property string baseTextPassiv: "baseTextPassiv"
    readonly property string legionLevel: "legionLevel"
    readonly property string bigTextPassiv: "bigTextPassiv"
    readonly property string bigLevel: "bigLevel"
    readonly property string midText: "midText"
    readonly property string midTextPassiv: "midTextPassiv"
    readonly property string midLevel: "midLevel"
    readonly property string baseTextGray: "baseTextGray"
    readonly property string h1: "h1"
    readonly property string middle: "middle"
    readonly property string base: "base"
    readonly property string small: "small"
    readonly property string big: "big"
    readonly property string big2: "big2"
}
