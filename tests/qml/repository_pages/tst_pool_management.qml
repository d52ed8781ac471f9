import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15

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
    }
}
