import QtQuick 2.15
import QtTest 1.15
import modelsView 1.0
import "fakes"
import "../UserActions.js" as User

// The test case of a table view document: the stored column settings cleared before each case,
// views made on the document's item over a fake model, what a case reads of a view, and the
// tables and rows that several documents share.
TestCase {
    id: testCase
    when: windowShown

    readonly property Component fakeModel: Component {
        FakeModel {}
    }
    readonly property Component fieldView: Component {
        CustomTableView {
            property string query: ""
            anchors.fill: parent
            name: "ItemsTableView"
            columns: ["Id", "Name", "State"]
            fields: ["id", "name", "state", "extra"]
            sqlTables: ["items"]
            whereConditions: ["id > 0"]
            commonClauses: ["%1"]
            orderBy: "id"
            statusMap: ({ 2: ["ok", "failed"] })
        }
    }
    // Seven columns under long Russian titles in a window too narrow for their whole titles: the
    // text columns give way, the size and date columns keep their figures whole.
    readonly property Component narrowView: Component {
        CustomTableView {
            property string query: "SELECT a FROM t %1"
            width: 1040
            height: 400
            columns: ["Идентификатор задания", "Состояние выполнения", "Тип ресурса резервного копирования",
                "Имя клиента", "Объём переданных данных", "Дата и время создания", "Описание задания"]
        }
    }
    // A users-like table: two titles that begin alike, a long title, status pills and Yes/No
    // values, and a few long texts that ask for more room than any window has.
    readonly property Component readableView: Component {
        CustomTableView {
            property string query: "SELECT a FROM t %1"
            height: 400
            columns: ["ID", "Имя пользователя", "Имя группы", "Полное имя", "Эл. почта",
                "Администратор", "Состояние последнего задания"]
            itemDelegate: ModelItemDelegate {
                conditionFunction: function (which, role, value) {
                    return role === 6 ? (which ? "#c8f0c8" : "#40a040") : "transparent"
                }
            }
        }
    }

    function init() {
        GuiConfig.storedColumns = {}
        GuiConfig.storedPositions = {}
        GuiConfig.savedPositions = []
    }
    function makeModel() {
        return createTemporaryObject(fakeModel, testCase.parent)
    }
    function makeView(component, props) {
        var m = makeModel()
        props = props || {}
        props.modelApi = m
        var v = createTemporaryObject(component, testCase.parent, props)
        verify(v !== null)
        return v
    }
    function sent(v) { return v.modelApi.lastQuery()[0] }
    function tail(v) { return v.modelApi.lastQuery()[1] }
    function findAll(item, test) { return User.findAll(item, test) }
    function headers(v) {
        var hs = findAll(v, function (o) { return typeof o.applyText === "function" })
        var byRole = {}
        // The table also keeps a hidden copy of each header for dragging: the shown one wins.
        for (var i = 0; i < hs.length; ++i)
            if (byRole[hs[i].role] === undefined || hs[i].visible)
                byRole[hs[i].role] = hs[i]
        return byRole
    }
    // The room beside their texts the columns of a crowded table give up before a text is cut.
    function spareInset() {
        return TableViewLogic.spareInset(2 * GuiConfig.style.itemSpacing)
    }
    function shownWidth(v) {
        var sum = 0
        for (var i = 0; i < v.columnCount; ++i)
            if (v.getColumn(i).visible)
                sum += v.getColumn(i).width
        return sum
    }
    function cellsOf(v, text) {
        return findAll(v, function (o) { return o.textAlias !== undefined && o.textAlias.text === text })
    }
    function pointAt(item) {
        mouseMove(item, item.width / 2, item.height / 2)
    }
    function tipOf(cell) {
        var loaders = findAll(cell, function (o) { return o.sourceComponent !== undefined && o.item })
        return loaders.length > 0 ? loaders[0].item.data[0] : null
    }
    function readableRows(v, count) {
        var states = ["Выполнено с ошибками", "Выполняется", "Выполнено"]
        for (var i = 0; i < count; ++i)
            v.modelApi.rows.append({ col0: i + 1, col1: "kuznetsov" + i, col2: "Супервизоры",
                                     col3: "Константин Константинович Кузнецов-Щедрин " + i,
                                     col4: "konstantin.kuznetsov" + i + "@accounting.example.org",
                                     col5: i % 2 === 0, col6: states[i % 3] })
    }
    // The rows of the narrow view: text, a size and a date.
    function narrowRows(v) {
        for (var i = 0; i < 3; ++i)
            v.modelApi.rows.append({ col0: "task-" + i, col1: "Выполнено с замечаниями",
                                     col2: "Файловая система", col3: "ws-accounting-0" + i,
                                     col4: "1023.50 MiB", col5: "2026-12-12 09:26:08",
                                     col6: "Ночная копия каталога /srv/share/projects" })
    }
}
