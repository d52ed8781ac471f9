import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "../UserActions.js" as User

// The pool management page: a record moved or copied to another pool.
RepositoryWindow {
    RepositoryCase {
        id: testCase
        name: "PoolManagement"

        function test_poolManagement() {
            server()
            var f = fixture()
            var before = SimServer.requests().length
            var move = page("qrc:/qml/RepositoryPage/RepositoryCommonRestore/RepositoryPoolManagement.qml", ["move", f.spare])
            verify(move.pools.model.indexOf(f.poolB) !== -1)
            move.pools.setCurrentText(f.poolB, true)
            shot("pool_move")
            move.apply()
            compare(one("SELECT pool FROM repository WHERE record_id = " + f.spare), f.poolBId)
            compare(sentSince(before, "KSM MOVE ARCHIVE:").length, 1)
            verify(sentSince(before, "KSM MOVE ARCHIVE:")[0].indexOf(f.spare + ":PWD_SEPARATE:" + f.poolBId + ":PWD_SEPARATE:f") !== -1)
            stack.clear(StackView.Immediate)
            var copy = page("qrc:/qml/RepositoryPage/RepositoryCommonRestore/RepositoryPoolManagement.qml", ["copy", f.spare])
            copy.pools.setCurrentText(f.poolA, true)
            copy.apply()
            compare(SimServer.sql("SELECT count(*) FROM task_queue WHERE task_type = 9 AND repository_id = " + f.spare), ["1"])
            warnings.clear()
            stack.clear(StackView.Immediate)
            var empty = page("qrc:/qml/RepositoryPage/RepositoryCommonRestore/RepositoryPoolManagement.qml", ["copy", f.spare])
            empty.pools.field.text = ""
            empty.apply()
            compare(warnings.count, 1)
        }

        // In Russian the built-in pool reads «Стандартный пул»; the record moves to the pool the
        // user picked, sent by its stored name. Text typed to filter that names no pool moves
        // nothing: Apply says the pool is empty.
        function test_russianPoolMovesByStoredName() {
            server()
            var f = fixture()
            localized = true
            verify(Translations.use("ru"))
            try {
                var url = "qrc:/qml/RepositoryPage/RepositoryCommonRestore/RepositoryPoolManagement.qml"
                var p = page(url, ["move", f.spare])
                verify(p.pools.model.indexOf("Стандартный пул") !== -1 && p.pools.model.indexOf("Default pool") === -1,
                       JSON.stringify(p.pools.model))
                var record = "SELECT pool FROM repository WHERE record_id = " + f.spare
                var stored = one(record)
                User.click(testCase, p.pools.field)
                User.typeText(testCase, "zzz")
                compare(p.chosenPool, "")
                warnings.clear()
                waitForRendering(p)
                mouseClick(p.applyButtonItem)
                compare(warnings.count, 1)
                compare(one(record), stored)
                p.pools.popup.close()

                User.pick(testCase, p.pools, "Стандартный пул")
                compare(p.chosenPool, "Default pool")
                var before = SimServer.requests().length
                waitForRendering(p)
                mouseClick(p.applyButtonItem)
                compare(one(record), "1")
                verify(sentSince(before, "KSM MOVE ARCHIVE:")[0].indexOf(f.spare + ":PWD_SEPARATE:1:PWD_SEPARATE:") !== -1)
            } finally {
                Translations.use("")
            }
        }
    }
}
