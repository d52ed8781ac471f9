import QtQuick 2.15
import QtTest 1.15
import "../UserActions.js" as User

// What the slots, libraries and cartridges pages offer and send with service mode off.
TapeWindow {
    TapeCase {
        id: testCase
        name: "ServiceMode"

        // Outside service mode the pages offer what the tape tables allow without it, and those
        // actions reach the server: Format, Import, Export and Inventory on the slots page, Sync on
        // the library page, "Change status" on the cartridges page. Move, Check, Erase, the library
        // and drive changes and the cartridge Add, Edit and Delete are withheld and send nothing.
        function test_serviceModeGatesWhatTheTablesSay() {
            server()
            var f = fixture()
            setServiceMode(false)
            var from = SimServer.requests().length
            var p = openSlots(f)
            verify(p.serviceNotice.visible)
            // The loaded tape, clicked: Format and Inventory are offered, Check and Erase are not.
            User.clickRow(testCase, p.loaded, 0)
            tryVerify(function () { return p.loadedRows.length === 1 && p.slotRows.length === 0 })
            compare([p.enabled_.format, p.enabled_.inventory, p.enabled_.check, p.enabled_.erase], [true, true, false, false])
            compare([button(p, "FormatButton").enabled, button(p, "CheckButton").enabled, button(p, "EraseButton").enabled],
                    [true, false, false])
            User.click(testCase, button(p, "FormatButton"))
            tryVerify(function () { return p.dialog.visible })
            User.click(testCase, p.dialog.okButton)
            User.clickRow(testCase, p.loaded, 0)
            tryVerify(function () { return p.loadedRows.length === 1 })
            User.chooseInGroup(testCase, button(p, "CartridgesOperationsButton"), "Inventory")
            tryVerify(function () { return p.inventoryDialog.visible })
            User.click(testCase, p.inventoryDialog.okButton)
            // A ready cartridge in a slot: no Move, Check or Erase, and asking for them opens nothing.
            tryVerify(function () { return !p.dialog.visible && !p.inventoryDialog.visible })
            selectSlots(p, [1])
            compare([p.enabled_.move, p.enabled_.check, p.enabled_.erase, p.enabled_.format], [false, false, false, true])
            p.move(); p.check(); p.erase()
            verify(!p.dialog.visible && !p.moveDialog.visible && !p.eraseDialog.visible)
            // The empty mail slot takes an import; the question is declined here.
            selectSlots(p, [6])
            verify(p.enabled_.importCartridge)
            User.chooseInGroup(testCase, button(p, "CartridgesOperationsButton"), "Import")
            tryVerify(function () { return p.importDialog.visible })
            User.click(testCase, p.importDialog.cancelButton)
            p.destroy()
            wait(0)

            var libs = page("qrc:/qml/Storages/TapeLibrariesTableView.qml", [])
            tryVerify(function () { return rowOf(libs.libraries, 0, f.lib) >= 0 }, refreshTimeout, "library row")
            select(libs.libraries, [rowOf(libs.libraries, 0, f.lib)])
            libs.selectLibrary()
            tryVerify(function () { return libs.changers.rowCount === 1 && libs.drives.rowCount === 2 }, refreshTimeout)
            tryVerify(function () { return libs.canWorkWithSlots }, 5000, "reading stays open")
            select(libs.changers, [0])
            select(libs.drives, [0])
            compare([libs.canSync, libs.canAddLib, libs.canDeleteLib, libs.canEditChanger, libs.canAddDrive,
                     libs.canDeleteDrive, libs.canClean, libs.canEditDrive], [true, false, false, false, false, false, false, false])
            User.click(testCase, button(libs, "SyncTapeLib"))
            libs.deleteLibrary(); libs.clean(); libs.addDrive()
            verify(!libs.dialog.visible)
            // The libraries and cartridges tables share the shell's one "Model", as the pages in a stack do.
            libs.destroy()
            wait(0)

            var carts = page("qrc:/qml/Storages/TapeCartridgesTableView.qml", [["tape_cartriges.pool", f.poolId]])
            tryVerify(function () { return carts.table.rowCount === 5 }, refreshTimeout)
            select(carts.table, [rowOf(carts.table, 7, f.tags.loaded)])
            compare([carts.canChangeStatus, carts.canAdd, carts.canEdit, carts.canDelete], [true, false, false, false])
            User.chooseInGroup(testCase, button(carts, "ChangeStatusButton"), "Freeze")
            tryVerify(function () { return carts.dialog.visible })
            User.click(testCase, carts.dialog.okButton)
            tryVerify(function () { return !carts.dialog.visible })
            carts.deleteCartridges()
            verify(!carts.dialog.visible)

            compare(sentSince(from, f.n), [line("FORMAT CARTRIGE:", [String(f.lib), f.dev, f.tags.loaded]),
                                           line("CREATE SERVICE TASK:", ["10", "false", f.tags.loaded]),
                                           line("SYNC TAPE LIBRARY:", [String(f.lib), f.dev]),
                                           line("KSM MSG FREEZE TAPE LIBRARY CARTRIDGE:", [f.tags.loaded])])
            var later = SimServer.requests().slice(from)
            for (var w of [line("DELETE TAPE LIBRARY:", [String(f.lib)]), line("CLEAN TAPE DRIVE:", [String(f.drive0)]),
                           line("KSM MSG REMOVE TAPE CARTRIDGES:", [String(f.ids.loaded)])])
                verify(later.indexOf(w) === -1, w)
            run("UPDATE tape_cartriges SET status = 1 WHERE tc_id = " + f.ids.loaded) // as the other cases expect

            // Turned on, the cartridge changes are offered too.
            setServiceMode(true)
            verify(carts.canChangeStatus && carts.canDelete && carts.canEdit && carts.canAdd)
            setServiceMode(false)
        }
    }
}
