import QtQuick 2.15

// Stands in for the settings object: the column settings and hints kept in memory, the theme the
// program's own.
QtObject {
    property bool hints: true
    property bool shader: false
    property var savedColumns: []
    property var storedColumns: ({})
    property var storedPositions: ({})
    property var savedPositions: []
    property int perPage: 20
    signal infoHintsChanged(bool value)
    signal themeChanged()
    signal busyIndicatorPercentChanged(int percent)

    // The theme's values: the program's own style object with the built-in dark theme, given by
    // the test driver (qml_test_setup.h).
    property QtObject style

    function setInfoHints(v) { if (v !== hints) { hints = v; infoHintsChanged(v) } }
    function infoHints() { return hints }
    function isUseShader() { return shader }
    function saveColumnsViewParameters(name, values) {
        savedColumns.push([name, values])
        storedColumns[name] = values.slice()
    }
    function loadColumnsViewParameters(name) { return storedColumns[name] ? storedColumns[name].slice() : [] }
    function loadColumnsPositions(name) { return storedPositions[name] ? storedPositions[name] : ({}) }
    function saveColumnPosition(name, column, position) {
        savedPositions.push([name, column, position])
        if (!storedPositions[name]) storedPositions[name] = {}
        storedPositions[name]["col" + column] = position
    }
    function recordsPerPage() { return perPage }
    function updateTablePeriod() { return 1 }
    function timeZone() { return "Europe/Moscow" }
}
