import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import customItems 1.0
import ".."
import "DashboardLogic.js" as Logic

// The state of the whole backup system at a glance: the watcher's figures, the catalogue's
// health as the server judges it, refreshed every 30 s while shown.
CustomStackView {
    id: root

    Component.onCompleted: push(dashboardComponent, qsTr("Dashboard"))

    Component {
        id: dashboardComponent
        CustomPageInStackView {
            id: dashboard
            pageName: "Dashboard"

            property var values: Logic.initialValues()
            property int rpoWindow: 3
            property int trendPeriod: 0
            property var healthItems: Logic.healthItems("{}", convertSize, tr)
            readonly property var colors: ({
                success: GuiConfig.style.borderColorOfSuccessStatus, process: GuiConfig.style.borderColorOfProcessStatus,
                error: GuiConfig.style.borderColorOfErrorStatus, neutral: GuiConfig.style.tableViewRowBorderColor,
                accent: GuiConfig.style.backgroundColorOfDefaultItem, grey: GuiConfig.style.backgroundColorOfDisabledItem, text: GuiConfig.style.textColorOfEnabledItem2,
                // Room left and figures not known are a quiet fill: a light grey glared on the
                // dark theme's blocks.
                room: GuiConfig.style.backgroundColorOfDisabledItem
            })
            // Figures are text on a block: the theme's figure colours stay readable on it, where
            // the status colours of the charts' fills would not.
            readonly property var figureColors: ({
                success: GuiConfig.style.textColorOfSuccessFigure, process: GuiConfig.style.textColorOfProcessFigure,
                error: GuiConfig.style.textColorOfErrorFigure, neutral: GuiConfig.style.textColorOfNeutralFigure
            })
            readonly property alias refreshTimer: refreshTimer
            readonly property alias grid: grid

            function tr(text) { return qsTranslate("DashboardLogic", text) }
            function convertSize(bytes) { return Utils.convertForHumanFromBytes(Number(bytes)) }

            function refresh() {
                if (typeof DashboardDataWatcher !== "undefined")
                    DashboardDataWatcher.update()
            }
            function applyParams(params) {
                values = Logic.merged(values, params)
                if (typeof HealthCheck !== "undefined")
                    HealthCheck.request()
            }
            function applyHealth(reply) {
                var items = Logic.healthItems(reply, convertSize, tr)
                if (items === null) {
                    console.log("Health check reply is not JSON:", reply)
                    return
                }
                healthItems = items
            }
            function trendHint(date, value) {
                var total = Number(Logic.sum2(values.fs_total, values.bd_total))
                var free = Number(Logic.sum2(values.fs_available, values.bd_available))
                var points = Logic.trendPoints(values[Logic.trendKeys[trendPeriod]])
                var max = points.reduce(function (m, p) { return Math.max(m, p[1]) }, 0)
                var share = function (x) { return total > 0 ? Logic.decimal(x / total * 100, 2) : "0" }
                var freeThen = free + (max - value)
                return Qt.formatDate(date, "dd.MM.yyyy") + "\n" + tr("Used") + ": " + Logic.decimal(value, 2) + " Gb ("
                        + share(value) + " %)\n" + tr("Free") + ": " + Logic.decimal(freeThen, 2) + " Gb (" + share(freeThen) + " %)"
            }

            Component.onCompleted: {
                if (typeof DashboardDataWatcher !== "undefined") {
                    values = Logic.merged(values, DashboardDataWatcher.getParams())
                    DashboardDataWatcher.update()
                }
            }
            Timer {
                id: refreshTimer
                interval: 30000
                repeat: true
                running: dashboard.visible
                onTriggered: dashboard.refresh()
            }
            Connections {
                target: typeof DashboardDataWatcher !== "undefined" ? DashboardDataWatcher : null
                ignoreUnknownSignals: true
                function onUpdated() { dashboard.applyParams(DashboardDataWatcher.getParams()) }
            }
            Connections {
                target: typeof HealthCheck !== "undefined" ? HealthCheck : null
                ignoreUnknownSignals: true
                function onAnswered(reply) { dashboard.applyHealth(reply) }
            }
            FileResourceSelectDialog {
                id: resourceDialog
                parent: Overlay.overlay
                onResourcesChosen: {
                    DashboardDataWatcher.setRPOResources(resources, clients)
                    DashboardDataWatcher.update()
                }
            }

            // A bar that stays drawn: the widgets run below a small window, and a bar that fades
            // out until hovered gives no sign of them.
            CustomScrollView {
                id: scroll
                horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff

                GridLayout {
                    id: grid
                    width: scroll.roomWidth
                    columns: Logic.gridColumns(width, GuiConfig.style.widthOfPageGridColumn, 2 * GuiConfig.style.spacingOfPageBlock)
                    columnSpacing: 2 * GuiConfig.style.spacingOfPageBlock
                    rowSpacing: 2 * GuiConfig.style.spacingOfPageBlock
                    readonly property real cell: (width - (columns - 1) * columnSpacing) / columns
                    readonly property real pair: 2 * cell + columnSpacing

                    DashboardWidgetTitle {
                        objectName: "greeting"
                        Layout.columnSpan: grid.columns
                        Layout.fillWidth: true
                        text: qsTr("Welcome, ") + (typeof Authorizer !== "undefined" && typeof Authorizer.makeDomainUserName === "function"
                                                   ? Authorizer.makeDomainUserName(GuiConfig.username()) : GuiConfig.username())
                    }
                    // The figure widgets: each row [caption, key of the watcher's figure, colour].
                    Repeater {
                        readonly property var hosts: [qsTr("Connected"), qsTr("Disconnected"), qsTr("Unauthorised")]
                        model: [
                            { objectName: "taskStatuses", title: qsTr("Task statuses"),
                              rows: [[qsTr("Success"), "done_tasks", "success"], [qsTr("Processing"), "executioning_tasks", "process"],
                                     [qsTr("Pause"), "paused_tasks", "neutral"], [qsTr("Error"), "error_tasks", "error"]] },
                            { objectName: "clients", title: qsTr("Clients"), rows: Logic.hostRows("clients", hosts) },
                            { objectName: "mediaServers", title: qsTr("Media servers"), rows: Logic.hostRows("media", hosts) }
                        ]
                        TextInfoWidget {
                            objectName: modelData.objectName
                            Layout.preferredWidth: grid.cell
                            Layout.fillHeight: true
                            title: modelData.title
                            itemsModel: Logic.figures(dashboard.values, dashboard.figureColors, modelData.rows)
                        }
                    }
                    StatusInfoWidget {
                        objectName: "serverStatus"
                        Layout.preferredWidth: grid.cell
                        Layout.fillHeight: true
                        title: qsTr("Server status")
                        itemsModel: [
                            { name: qsTr("Primary server"), status: dashboard.values.primary_online === true,
                              statusName: dashboard.values.primary_online === true ? qsTr("Online") : qsTr("Offline") },
                            { name: qsTr("Secondary server"), status: dashboard.values.secondary_online === true,
                              statusName: dashboard.values.secondary_online === true ? qsTr("Online") : qsTr("Offline") }
                        ]
                    }
                    PieChartWidget {
                        id: rpoChart
                        objectName: "rpo"
                        Layout.columnSpan: 2
                        Layout.preferredWidth: grid.pair
                        Layout.fillHeight: true
                        selectable: true
                        comboLabel: qsTr("RPO")
                        comboModel: [qsTr("minute"), qsTr("hour"), qsTr("12 hours"), qsTr("24 hours"), qsTr("week"), qsTr("2 weeks")]
                        comboInitialIndex: 3
                        pieChartModel: Logic.rpoPie(dashboard.values, dashboard.rpoWindow, dashboard.colors,
                                                    { title: qsTr("RPO complied resources"), total: qsTr("Resources in total"),
                                                      ok: qsTr("RPO complied"), bad: qsTr("not RPO complied") })
                        onSelected: dashboard.rpoWindow = currentIndex
                        onThreeDotClicked: resourceDialog.open()
                    }
                    BarChartWidget {
                        objectName: "tasksByDay"
                        Layout.columnSpan: 2
                        Layout.preferredWidth: grid.pair
                        Layout.fillHeight: true
                        hintUnit: qsTr("tasks")
                        barChartModel: Logic.taskBars(dashboard.values, new Date(), dashboard.colors,
                                                      { title: qsTr("Tasks by day"), 0: qsTr("Success"), 1: qsTr("Processing"),
                                                        2: qsTr("Paused"), 3: qsTr("Error") })
                    }
                    PieChartWidget {
                        objectName: "capacity"
                        Layout.preferredWidth: grid.cell
                        Layout.fillHeight: true
                        unit: qsTr("Gb")
                        legendBeside: false
                        pieChartModel: Logic.capacityPie(dashboard.values, dashboard.colors,
                                                         { title: qsTr("Capacity"), total: qsTr("Total capacity"),
                                                           used: qsTr("Used"), free: qsTr("Free") })
                    }
                    GridInfoWidget {
                        objectName: "storagesAmount"
                        Layout.preferredWidth: grid.cell
                        Layout.fillHeight: true
                        title: qsTr("Storages amount")
                        columns: 2
                        rows: 2
                        itemsModel: [
                            { name: qsTr("File storages"), value: Logic.text(dashboard.values.filesystem_count) },
                            { name: qsTr("Block devices"), value: Logic.text(dashboard.values.block_devices_count) },
                            { name: qsTr("Clouds"), value: Logic.text(dashboard.values.clouds_count) },
                            { name: qsTr("Tape libraries"), value: Logic.text(dashboard.values.tape_libs_count) }
                        ]
                    }
                    LineChartWidget {
                        id: trendChart
                        objectName: "trend"
                        readonly property var points: Logic.trendPoints(dashboard.values[Logic.trendKeys[dashboard.trendPeriod]])
                        readonly property var range: Logic.niceAxis(Logic.valueRange(points).min, Logic.valueRange(points).max, 3)
                        Layout.columnSpan: 2
                        Layout.preferredWidth: grid.pair
                        Layout.fillHeight: true
                        title: qsTr("Storage usage trend, Gb")
                        selectable: true
                        comboModel: [qsTr("Week"), qsTr("Month"), qsTr("Halfyear"), qsTr("Year")]
                        chartModel: [{ title: title, data: points, color: dashboard.colors.accent }]
                        xAxis.format: dashboard.trendPeriod < 2 ? "<br>dd.MM" : "<br>MMMM"
                        xAxis.tickCount: [7, 6, 6, 12][dashboard.trendPeriod]
                        xAxis.min: points.length > 0 ? new Date(points[0][0]) : new Date()
                        xAxis.max: points.length > 0 ? new Date(points[points.length - 1][0]) : new Date()
                        yAxis.min: range.min
                        yAxis.max: range.max
                        yAxis.tickCount: range.tickCount
                        yAxis.labelFormat: "%." + range.decimals + "f<br>"
                        hint: dashboard.trendHint
                        onSelected: dashboard.trendPeriod = currentIndex
                    }
                    GridInfoWidget {
                        objectName: "database"
                        Layout.columnSpan: grid.columns
                        Layout.fillWidth: true
                        title: qsTr("Service Kestrova database")
                        columns: 3
                        rows: 3
                        itemsModel: dashboard.healthItems
                    }
                }
            }
        }
    }
}
