import QtQuick 2.15
import "../UserActions.js" as User

// The menu rail's room: every section in sight for each role, and how it scrolls where the
// window is too low for it.
MainDocument {
    id: top

    WindowCase {
        id: testCase
        name: "RailRoom"

        // The rail shows every section of each demo role in an 800×700 window, with the
        // service mode and every counter line taking their room below it.
        function test_railFitsEveryRole_data() {
            return [{ tag: "supervisor", flags: 0x08 }, { tag: "administrator", flags: 0x04 },
                    { tag: "maintainer", flags: 0x02 }, { tag: "auditor", flags: 0x20 }, { tag: "user", flags: 0x01 }]
        }
        function test_railFitsEveryRole(data) {
            top.width = 800
            top.height = 700
            loginAs(data.flags, ["users", "user_groups", "export_rules", "secret_storages"])
            var panel = mainMenu().statusPanel
            panel.isServiceMode = true
            panel.unauthorizedClientNumber = 3
            panel.unauthorizedMediaNumber = 2
            panel.obsoletedRulesNumber = 4
            panel.obsoletedStrategiesNumber = 5
            panel.clientsRequestsToAdd = 6
            panel.clientsRequestsToDel = 7
            tryVerify(function () { return menuView().isMinimal && menuView().height > 0 })
            waitForRendering(win())
            compare(User.layoutFaults(mainMenu()).filter(function (f) { return f.indexOf("rail:") === 0 }), [])
            var view = menuView()
            verify(view.contentHeight <= view.height, view.contentHeight + " in " + view.height)
        }
        // A window too low for the whole rail scrolls it to the marked section, which would
        // otherwise sit cut off below the last whole icon.
        function test_railScrollsToItsMark() {
            top.height = 330
            loginAs(0x08, [])
            var names = sectionNames()
            var view = menuView()
            tryVerify(function () { return view.height > 0 && view.contentHeight > view.height }, 5000, "the rail does not fit")
            win().openFromMenu(pageSources().adminingPage, ["objects"], "")
            var s = view.section(names.indexOf("Administration"))
            tryVerify(function () { return s.isCurrent })
            tryVerify(function () {
                var y = s.mapToItem(view, 0, 0).y
                return y >= 0 && y + s.sectionButton.height <= view.height
            }, 5000, "Administration lies inside the rail")
        }

        // A window too low for the whole rail shows that sections lie beyond its edge, and a
        // click on the band at that edge brings them in; a rail that fits shows no band.
        function test_railShowsSectionsBeyondItsEdge() {
            top.height = 330
            loginAs(0x08, [])
            var names = sectionNames()
            var view = menuView()
            var above = mainMenu().railEdge(-1), below = mainMenu().railEdge(1)
            tryVerify(function () { return view.height > 0 && view.contentHeight > view.height }, 5000, "the rail does not fit")
            var last = view.section(names.length - 1)
            var inside = function (s) {
                var y = s.mapToItem(view, 0, 0).y
                return y >= 0 && y + s.sectionButton.height <= view.height
            }
            verify(!inside(last), "the last section is cut off")
            tryVerify(function () { return below.visible }, 5000, "a band says more lies below")
            verify(!above.visible)
            for (var i = 0; i < names.length && below.visible; ++i) {
                var before = view.contentY
                mouseClick(below)
                verify(view.contentY > before, "the click scrolled the rail")
            }
            verify(!below.visible, "the rail's end is reached")
            verify(inside(last), names[names.length - 1] + " lies inside the rail")
            verify(above.visible, "a band says more lies above")
            var end = view.contentY
            mouseClick(above)
            verify(view.contentY < end)
            verify(below.visible)

            top.height = 900
            tryVerify(function () { return view.contentHeight <= view.height }, 5000, "the rail fits")
            verify(!below.visible && !above.visible, "no band where nothing lies beyond")
        }
    }
}
