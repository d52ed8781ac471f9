import QtQuick 2.15

// Every page of the window's page registry, made on the window's stack.
MainDocument {
    id: top

    WindowCase {
        id: testCase
        name: "Registry"

        // Every registry entry is a stack (a section) or a stack page with a title, never a bare
        // item, so pushing and back work before the pages are built.
        // Every page of the registry is made once: in parts, which ctest runs as tests of their own
        // so that each stays well inside its timeout on a loaded machine.
        readonly property int registryParts: 24
        function test_registryTargetsAreStacksOrPages_data() {
            var rows = []
            for (var i = 0; i < registryParts; ++i)
                rows.push({ tag: "part " + (i + 1), part: i })
            return rows
        }
        function test_registryTargetsAreStacksOrPages(data) {
            loginAs(0x11, [])
            var registry = findPageSources()
            var stack = win().loaderItem
            var keys = []
            for (var name in registry)
                keys.push(name)
            for (var k = data.part; k < keys.length; k += registryParts) {
                var key = keys[k]
                var url = registry[key]
                if (typeof url !== "string" || url.indexOf("qrc:/qml/") !== 0)
                    continue
                var page = stack.push(url, key, [])
                verify(page !== null, key)
                if (typeof page.push === "function") {
                    // The bare stack starts empty; a section comes with its first page.
                    verify(page.depth >= (key === "menuStackView" ? 0 : 1), key + " is a section with its first page")
                } else {
                    verify(typeof page.seted === "function", key + " is a stack page")
                    if (page.notBuiltText !== undefined) {
                        verify(page.title !== "" && page.title !== key, key + " has a readable title")
                        verify(!/^[A-Z][a-z]+[A-Z]/.test(page.title), key + " shows no identifier: " + page.title)
                    }
                }
                stack.showInitialItem()
            }
        }
    }
}
