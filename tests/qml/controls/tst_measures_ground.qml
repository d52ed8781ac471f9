import QtQuick 2.15
import QtTest 1.15
import "../../../scripts/tour/measures/index.js" as Measures

// The tour's measures of a page's ground against the chosen theme and of the hub's groups: one
// item of each fault, and the look-alikes that are none.
Item {
    id: page
    width: 600
    height: 400

    readonly property color darkPage: "#303030"

    // A page stack as the measures see one: the page on top draws its ground.
    component Stack: Item {
        property Item titleBar: null
        property Item topPage: null
        property var titles: []
        anchors.fill: parent
    }
    component Page: Item {
        property alias background: ground
        anchors.fill: parent
        Rectangle { id: ground; anchors.fill: parent }
    }
    component CustomGroup: Rectangle { color: "#404040" }
    // A hub's group: its title row with the logo, and the card of tiles under it.
    component Group: Item {
        property string groupMark: "objects"
        property var itemsModel: []
        property var tiles: null
        property alias logoY: logo.y
        property alias columns: grid.columns
        width: 400
        height: 200
        CustomGroup { y: 40; width: parent.width; height: 160 }
        Grid { id: grid; y: 50; columns: 2; columnSpacing: 20; rowSpacing: 10 }
        Image {
            id: logo
            x: parent.width - 60
            width: 40
            height: 40
            source: Qt.resolvedUrl("../../../src/common_gui/rc/images/logos/Pelmar alone.svg")
        }
    }
    component Scrolled: Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: height
    }

    Component {
        id: lightLogin
        // A page of its own in its fixed teal with a white panel, on a dark theme.
        Rectangle {
            anchors.fill: parent
            color: "#00A58A"
            Rectangle { x: 150; y: 50; width: 300; height: 300; color: "white" }
        }
    }
    Component {
        id: darkLogin
        Rectangle {
            anchors.fill: parent
            color: page.darkPage
            Rectangle { x: 150; y: 50; width: 300; height: 300; color: "#404040" }
            // A small light mark (a button) is no block.
            Rectangle { x: 160; y: 300; width: 280; height: 36; color: "#00A58A" }
        }
    }
    Component {
        id: stackPages
        Item {
            anchors.fill: parent
            Stack { id: stack; topPage: Page { parent: stack; background.color: "white" } }
        }
    }
    Component {
        id: stackPagesFine
        Item {
            anchors.fill: parent
            Stack { id: stack; topPage: Page { parent: stack; background.color: page.darkPage } }
        }
    }
    Component {
        id: hubFaults
        Scrolled {
            // The logo lowered onto the card, and the group at the view's left.
            Group { x: 20; logoY: 20 }
        }
    }
    Component {
        id: hubFine
        Scrolled {
            Group { x: 100; logoY: 0 }
        }
    }

    // Two groups of one hub, laying as many tiles a row or not.
    Component {
        id: hubRows
        Scrolled {
            id: scrolled
            property int lower: 2
            Column {
                x: 100
                Group { columns: 3 }
                Group { columns: scrolled.lower }
            }
        }
    }

    TestCase {
        name: "MeasuresGround"
        when: windowShown

        function found(component, kind, pageColour) {
            var item = createTemporaryObject(component, page)
            waitForRendering(item)
            return Measures.measure(item, { x: 0, y: 0, width: page.width, height: page.height }, { pageColour: pageColour })
                    .filter(function (f) { return f.kind === kind }).map(function (f) {
                return f.path.replace(/^.*\//, "") + ": " + f.detail
            })
        }

        function test_a_page_takes_the_themes_ground() {
            compare(found(lightLogin, "ground", page.darkPage), [
                "Rectangle: a page drawn on #00a58a where the theme's pages are #303030",
                "Rectangle: a block of #ffffff on a dark theme's page"
            ])
            compare(found(darkLogin, "ground", page.darkPage), [])
            compare(found(stackPages, "ground", page.darkPage), ["Rectangle: a page drawn on #ffffff where the theme's pages are #303030"])
            compare(found(stackPagesFine, "ground", page.darkPage), [])
            // Without the theme's colour (a page test) the ground is not measured.
            compare(found(lightLogin, "ground", undefined), [])
        }

        function test_hub_groups_stand_clear_of_their_logo_and_in_the_middle() {
            compare(found(hubFaults, "hub"), [
                "Image: a picture over its group's card by 40x20 px",
                "Group: stands 80 px left of the middle of its view (20 px beside it on the left, 180 on the right)"
            ])
            compare(found(hubFine, "hub"), [])
        }
        function test_hub_groups_lay_as_many_tiles_a_row_data() {
            return [
                { tag: "three and two", lower: 2, found: ["Group: lays 2 tiles a row where the group above lays 3"] },
                { tag: "three and three", lower: 3, found: [] }
            ]
        }
        function test_hub_groups_lay_as_many_tiles_a_row(d) {
            var item = createTemporaryObject(hubRows, page, { lower: d.lower })
            waitForRendering(item)
            compare(Measures.measure(item, { x: 0, y: 0, width: page.width, height: page.height }, {})
                    .filter(function (f) { return f.kind === "hub" && f.detail.indexOf("tiles a row") !== -1 })
                    .map(function (f) { return f.path.replace(/^.*\//, "") + ": " + f.detail }), d.found)
        }
    }
}
