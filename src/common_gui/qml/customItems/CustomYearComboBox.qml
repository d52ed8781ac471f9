import QtQuick 2.15

// The year box of a calendar's navigation bar: years counted from this one.
CustomDateComboBox {
    id: root
    // The first year listed.
    property int startYear: new Date().getFullYear()
    // Lists the past twenty years instead of the coming forty.
    property bool forPast: false
    model: {
        var out = []
        var n = forPast ? 20 : 40
        for (var i = 0; i < n; ++i)
            out.push(String(forPast ? startYear - i : startYear + i))
        return out
    }
}
