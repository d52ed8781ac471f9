import QtQuick 2.15
import QtTest 1.15

// The test case of a controls document, run once the window shows, with what several documents
// read of a control: its tooltip, and how well a colour reads on a fill.
TestCase {
    when: windowShown

    function tipOf(text) {
        for (var i = 0; i < text.data.length; ++i)
            if (text.data[i].toolTipOpacityTimer !== undefined)
                return text.data[i]
        return null
    }
    function luminance(c) {
        var f = function (v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
        return 0.2126 * f(c.r) + 0.7152 * f(c.g) + 0.0722 * f(c.b)
    }
    function contrastOn(color, fill) {
        var c = Qt.darker(color, 1.0), b = Qt.darker(fill, 1.0)
        var shown = Qt.rgba(c.r * c.a + b.r * (1 - c.a), c.g * c.a + b.g * (1 - c.a), c.b * c.a + b.b * (1 - c.a), 1)
        var l1 = luminance(shown), l2 = luminance(b)
        return (Math.max(l1, l2) + 0.05) / (Math.min(l1, l2) + 0.05)
    }
}
