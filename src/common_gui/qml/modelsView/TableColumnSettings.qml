import QtQuick 2.15
import QtQuick.Controls 1.4 as C1
import customItems 1.0
import "TableViewLogic.js" as Logic

// A table's columns: which are shown (the user's saved choice, else the table's defaults, else
// all) and in what order (the user's moves, else the table's first columns), kept as the user
// changes them.
QtObject {
    id: settings
    // The table whose columns these are.
    property Item view: null
    // One column of the table.
    readonly property Component columnComponent: Component {
        C1.TableViewColumn { movable: true }
    }

    // Builds the table's columns from the saved visibility and order, and the settings dialog's list.
    function initColumns() {
        // A table named later (a page that names it when opened) keeps no layout until then.
        var named = view.name !== ""
        var stored = named ? GuiConfig.loadColumnsViewParameters(view.name) : []
        var defaults = (typeof viewParamsData !== "undefined" && viewParamsData.params) ? viewParamsData.params[view.name] : undefined
        var params = []
        for (var i = 0; i < view.columns.length; ++i) {
            var v = stored && stored.length > 0 ? stored[i] : (defaults !== undefined ? defaults[i] : true)
            params.push(v === undefined ? true : !!v)
        }
        view.viewParams = params
        view.columnsPositionsMap = Logic.positionsOrDefault(named ? GuiConfig.loadColumnsPositions(view.name) : ({}), view.firstColumns, view.columns.length)
        view.__columnsReady = false
        while (view.columnCount > 0)
            view.removeColumn(0)
        var placed = []
        for (var pos = 0; pos < view.columns.length; ++pos) {
            var n = pos
            for (var key in view.columnsPositionsMap) {
                if (view.columnsPositionsMap[key] === pos && placed.indexOf(Number(key.substring(3))) === -1) {
                    n = Number(key.substring(3))
                    break
                }
            }
            if (placed.indexOf(n) !== -1 || n >= view.columns.length) {
                for (n = 0; placed.indexOf(n) !== -1; ++n) {}
            }
            placed.push(n)
            view.addColumn(columnComponent.createObject(view, {
                role: "col" + n,
                title: view.columns[n],
                visible: view.viewParams[n],
                width: String(view.columns[n]).length * GuiConfig.style.itemTextSize * 0.6 + GuiConfig.style.itemHeight
            }))
        }
        view.settingsModel.clear()
        for (var c = 0; c < view.columns.length; ++c)
            view.settingsModel.append({ label: view.columns[c], value: view.viewParams[c] === undefined ? true : view.viewParams[c], id: c })
        view.__columnsReady = true
    }

    // The column that shows model column n, null if none.
    function columnOfRole(n) {
        for (var i = 0; i < view.columnCount; ++i)
            if (view.getColumn(i).role === "col" + n)
                return view.getColumn(i)
        return null
    }

    // Shows or hides a column; a table loaded by query reloads for it.
    function setColumnVisible(id, checked) {
        var params = view.viewParams.slice()
        params[id] = checked
        view.viewParams = params
        var column = columnOfRole(id)
        if (column)
            column.visible = checked
        if (view.fields.length > 0) {
            view.updateQuery()
            view.setSQLFilter(view.appliedFilters, view.appliedReverseFilters)
            if (!checked)
                view.columnHidden(id)
        }
    }

    // Called by the headers when a column moved: every changed position is stored at once.
    function recordColumnPositions() {
        if (!view.__columnsReady)
            return
        var map = view.columnsPositionsMap
        for (var i = 0; i < view.columnCount; ++i) {
            var role = view.getColumn(i).role
            if (map[role] !== i) {
                map[role] = i
                GuiConfig.saveColumnPosition(view.name, Number(role.substring(3)), i)
            }
        }
        view.columnsPositionsMap = map
    }

    // The model columns in shown order with their visibility.
    function shownColumns() {
        var out = []
        for (var i = 0; i < view.columnCount; ++i) {
            var c = view.getColumn(i)
            out.push({ column: Number(c.role.substring(3)), visible: c.visible })
        }
        return out
    }
}
