import QtQuick 2.15

CustomDateComboBox {
    id: root
    property int startYear: new Date().getFullYear()
    property bool forPast: false
    model: {
        var out = []
        var n = forPast ? 20 : 40
        for (var i = 0; i < n; ++i)
            out.push(String(forPast ? startYear - i : startYear + i))
        return out
    }
}
