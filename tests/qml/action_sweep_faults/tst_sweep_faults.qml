import QtQuick 2.15
import QtTest 1.15
import "../action_sweep"
import "../action_sweep/SweepMenus.js" as Menus

// The action sweep fails on each fault a user would call one, each shown on a small page that has
// it (FaultyPage.qml), and on nothing where the page has none.
SweepCase {
    id: tc
    name: "ActionSweepFaults"

    function fixture() {
        server()
        if (ready)
            return
        // The other row's status holds the key of whichever row comes first.
        compare(Catalogue.run("CREATE TABLE sweep_fixture (id int PRIMARY KEY, status int, name text);"
                              + " INSERT INTO sweep_fixture VALUES (1, 2, 'one'), (2, 1, 'two')"), "")
        noteTheChanges()
        shell.logIn(Catalogue.user, Catalogue.password)
        ready = true
    }

    // A page whose route asks for a button that the tasks section does not have.
    function routeOf(key) { return key === "noSuchPage" ? [["tasksPage"], ["button", "No such button"]] : [[key]] }

    function test_faults_data() {
        return [
            { tag: "an entry whose only effect is an error notice", fault: "refuse",
              found: /: SweepFixtureTableView row menu > Refuse only shows the error "Not allowed here"$/ },
            { tag: "the same error, a refusal the program means", fault: "refuse", found: null,
              refusals: [{ entry: /> Refuse$/, message: /^Not allowed here$/, reason: "the fixture refuses" }] },
            { tag: "a change to another row whose status holds the chosen key", fault: "other",
              found: /Touch the other row changed UPDATE public\.sweep_fixture / },
            { tag: "a change to the chosen row", fault: "own", found: null },
            { tag: "a plain click that leaves no row chosen", fault: "forget",
              found: /a plain click on row 0 of SweepFixtureTableView after row 1 leaves no row chosen$/ },
            { tag: "a greyed drop-down entry that does not say why", fault: "greyed", menus: true,
              found: /^fixture: menu ExtraInfoButton > Greyed is greyed without saying why$/ },
            { tag: "a greyed drop-down entry with its refusal", fault: "refused", menus: true, found: null },
            { tag: "a button whose only effect is an error notice", fault: "buttonRefuse", buttons: true,
              found: /^fixture: button DeleteButton only shows the error "Not allowed here"$/ },
            { tag: "a greyed button that does not say why", fault: "buttonGreyed", buttons: true,
              found: /^fixture: button EditButton is greyed without saying why$/ },
            { tag: "a greyed button whose refusal never shows", fault: "buttonMute", buttons: true,
              found: /^fixture: button EditButton does not say why it is greyed when the pointer rests on it$/ },
            { tag: "a greyed button that says why", fault: "buttonRefused", buttons: true, found: null },
            { tag: "a page the sweep cannot reach", page: "noSuchPage", found: /^noSuchPage is not reached: \["button","No such button"\] is not shown or not enabled$/ },
        ]
    }
    function test_faults(d) {
        fixture()
        refusals = d.refusals || []
        var faults = []
        // As with a demo user's login, where a greyed entry must say why.
        greyedSaysWhy = d.menus === true || d.buttons === true
        if (d.page) {
            sweepPage(d.page, faults)
        } else {
            closePopups()
            var page = settled(stack().push(Qt.resolvedUrl("FaultyPage.qml"), "Sweep fixture", [d.fault]))
            verify(page, why)
            if (d.buttons)
                Menus.sweepButtons(tc, "fixture", page, faults)
            else if (d.menus)
                Menus.sweepMenus(tc, "fixture", page, faults)
            else
                Menus.sweepTables(tc, "fixture", page, faults)
            stack().pop()
        }
        if (d.found === null)
            compare(faults, [])
        else
            verify(faults.some(function (f) { return d.found.test(f) }), JSON.stringify(faults))
    }
}
