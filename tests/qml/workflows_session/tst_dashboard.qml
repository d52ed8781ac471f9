import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/Dashboard"
import "../UserActions.js" as User

// Faults a newcomer met on the dashboard: its RPO selector after a theme or language switch, and
// its axis of tasks per day. The selector is driven as the user does, in the program's root
// document.
SessionCase {
    id: tc
    name: "SessionDashboard"

    Component { id: barChart; BarChartWidget { width: 600 } }

    // After a theme or a language switch (a theme restyles the dashboard where it stands, a
    // language reloads the window, and every Apply of the local settings retranslates) the RPO
    // selector shows the window the chart shows, and changes it.
    function test_rpoSelectorAfterThemeSwitch_data() {
        return [{ tag: "theme", box: "themeBox", value: function () { return GuiConfig.theme() === "dark_theme" ? "default" : "dark" },
                  now: function () { return GuiConfig.theme() }, shown: "week" },
                { tag: "language", box: "langBox", value: function () { return "Ru" },
                  now: function () { return GuiConfig.lang() }, shown: "24 hours" }]
    }
    function test_rpoSelectorAfterThemeSwitch(data) {
        server()
        GuiConfig.setLang("En")
        shell.logIn(Catalogue.user, Catalogue.password)
        var dash = shell.openSection(0)
        var rpo = shell.find(dash, function (i) { return i.objectName === "rpo" })
        verify(rpo)
        waitForRendering(rpo)
        User.pick(tc, rpo.combo, "week")
        tryCompare(rpo.combo, "currentIndex", 4)
        tryCompare(dash, "rpoWindow", 4)

        shell.win().openSettingsPage(1)
        tryVerify(function () { return shell.stack().topPage.pageName === "Local configuration" })
        var local = shell.stack().topPage
        waitForRendering(local)
        var other = data.value()
        User.retype(tc, local[data.box].field, other)
        tryVerify(function () { return local[data.box].currentText.indexOf(other) === 0 }, 5000)
        shell.apply(local)
        tryVerify(function () { return data.now().indexOf(other) === 0 })
        // Back on the dashboard, kept or opened anew, its selector shows the window the chart
        // shows, and changes it.
        var kept = dash
        tryVerify(function () {
            dash = shell.stack() ? shell.stack().topPage : null
            return dash && dash.rpoWindow !== undefined && dash.visible
        }, 10000)
        rpo = shell.find(dash, function (i) { return i.objectName === "rpo" })
        waitForRendering(rpo)
        compare(rpo.combo.currentIndex, dash.rpoWindow)
        compare(rpo.combo.displayText, qsTranslate("DashboardPage", data.shown))
        compare(dash === kept, data.shown === "week", "the dashboard is kept on a theme switch only")
        // The box keeps its width beside its ⋮, both inside the block.
        var dots = shell.find(rpo, function (i) { return i.dotSize !== undefined })
        var box = rpo.combo.mapToItem(rpo, 0, 0)
        var at = dots.mapToItem(rpo, 0, 0)
        verify(box.x + rpo.combo.width <= at.x, "the box runs under its ⋮: " + (box.x + rpo.combo.width) + " > " + at.x)
        verify(at.x + dots.width <= rpo.width, "the ⋮ leaves the block")
        verify(dots.visible && dots.width >= dots.implicitWidth, "the ⋮ keeps its room")
        User.pick(tc, rpo.combo, qsTranslate("DashboardPage", "2 weeks"))
        tryCompare(dash, "rpoWindow", 5)
        compare(rpo.combo.displayText, qsTranslate("DashboardPage", "2 weeks"))
    }

    // Ticks at whole counts: a bar of 4 sits at the tick "4", not under a tick "3" at 3.6.
    function test_tasksPerDayAxisTicksAreWholeCounts_data() {
        return [{ tag: "9", totals: [4, 5], max: 10 }, { tag: "4", totals: [4, 0], max: 4 },
                { tag: "0", totals: [0, 0], max: 1 }, { tag: "23", totals: [20, 3], max: 25 },
                { tag: "101", totals: [1, 100], max: 150 }]
    }
    function test_tasksPerDayAxisTicksAreWholeCounts(data) {
        var chart = createTemporaryObject(barChart, tc, {
            barChartModel: { title: "", categories: ["a"], bars: [{ label: "ok", values: [data.totals[0]], color: "green" },
                                                                   { label: "error", values: [data.totals[1]], color: "red" }] } })
        var axis = chart.yAxis
        compare(axis.max, data.max)
        var step = (axis.max - axis.min) / (axis.tickCount - 1)
        compare(step, Math.round(step), "tick step " + step)
        verify(axis.tickCount >= 2 && axis.tickCount <= 6, axis.tickCount)
    }
}
