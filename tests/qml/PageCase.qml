import QtQuick 2.15
import QtTest 1.15

// The test case of a page document, run once the window shows, with the catalogue read and
// seeded through the session's own connection as the pages use it.
TestCase {
    when: windowShown

    function sql(statement) { return ResourceContainer.createSqlQueryResource(statement) }
    function scalar(statement) { return sql("SELECT (" + statement + ") AS v").get("v") }
    function count(statement) { return Number(scalar("SELECT count(*) FROM (" + statement + ") q")) }
    function insert(statement) { return Number(sql(statement + " RETURNING id").get("id")) }
}
