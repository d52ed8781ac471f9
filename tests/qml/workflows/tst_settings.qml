import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/NumberText.js" as NumberText

// The global configuration: service mode switched on from the page, one value changed, Apply,
// and the page opened again.
WorkflowCase {
    name: "GlobalSettings"

    function cleanup() {
        wf.finish()
        wf.run("UPDATE global_configuration SET param = 'done_tasks_remove_period' WHERE param = 'renamed_by_test'")
        DataWatcher.sendServiceMode(false)
    }
    function configuration() { return Catalogue.sql("SELECT param || '=' || value FROM global_configuration ORDER BY param") }
    function audited() { return Number(wf.one("SELECT count(*) FROM kestrova_audit.logged_actions WHERE table_name = 'global_configuration'")) }

    function test_changeOneValueAndReopen() {
        wf.run("UPDATE global_configuration SET value = 'no' WHERE param = 'service_mode'")
        DataWatcher.serviceModeChanged(false)
        var before = configuration()
        var auditBefore = audited()

        // Out of service mode the page is read-only and says how to change that.
        var page = wf.open("qrc:/qml/AdminingPage/GlobalSettings.qml", [], "Global configuration")
        var done = wf.find("Done tasks removal period")
        verify(!done.enabled)
        // The block size offers the catalogue's sizes and shows the one stored.
        var blockSize = wf.find("File transfer block size, Bytes")
        tryVerify(function () { return blockSize.model.length > 0 }, 5000)
        compare(blockSize.model.length, Number(wf.one("SELECT count(*) FROM block_sizes")))
        var stored = wf.one("SELECT value FROM global_configuration WHERE param = 'file_transfer_block_size'")
        compare(blockSize.currentText, stored)
        // Shown grouped as figures read elsewhere; the choice keeps the catalogue's figure.
        compare(blockSize.field.text, NumberText.wholeNumber(stored))
        verify(stored.length < 5 || blockSize.field.text !== stored, "grouped: " + blockSize.field.text)
        var note = wf.find("serviceModeNote")
        verify(note.text.indexOf("service mode") !== -1)
        // A state of the page, framed as the page's notices are, not a bare line among the fields.
        verify(note.noticeSeverity !== undefined, "the note is a notice")
        wf.toggle(wf.find("Service mode"))
        tryVerify(function () { return page.editing }, 5000)
        verify(!note.visible)
        compare(wf.one("SELECT value FROM global_configuration WHERE param = 'service_mode'"), "yes")

        wf.fill(done, "7")
        wf.applyAndClose(wf.basePage)

        // The value typed and the switch are the only changes; a reserve the page shows
        // rounded is kept byte for byte, and the audit lists the two changes alone.
        var after = configuration()
        var changed = after.filter(function (r) { return before.indexOf(r) === -1 })
        compare(changed.sort(), ["done_tasks_remove_period=7", "service_mode=yes"])
        compare(wf.one("SELECT value FROM global_configuration WHERE param = 'pool_storage_capacity_reserve'"), "10485760")
        compare(audited() - auditBefore, 2)

        page = wf.open("qrc:/qml/AdminingPage/GlobalSettings.qml", [], "Global configuration")
        tryCompare(wf.find("Done tasks removal period").input, "text", "7")
    }

    // A configuration that cannot be read leaves the defaults shown, and the block sizes
    // still on offer.
    function test_unreadableConfigurationStillOffersBlockSizes() {
        wf.run("UPDATE global_configuration SET param = 'renamed_by_test' WHERE param = 'done_tasks_remove_period'")
        var page = wf.open("qrc:/qml/AdminingPage/GlobalSettings.qml", [], "Global configuration")
        verify(!page.loaded)
        var blockSize = wf.find("File transfer block size, Bytes")
        compare(blockSize.model.length, Number(wf.one("SELECT count(*) FROM block_sizes")))
        verify(blockSize.field.text !== "")
    }
}
