import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import customItems 1.0
import "../../../scripts/tour/measures/index.js" as Measures

// The tour's measure of a form the role may not save: its Apply greyed for the role while a
// field, switch or picker still takes changes, whether or not the page says so, and a toolbar's
// picker left live beside the Add it feeds that the role may not use. A fixture of each fault,
// and the look-alikes that are none.
Item {
    id: page
    width: 400
    height: 300

    // A property page as the pages' base makes it: Apply in its bar, greyed for the role
    // (`permitted`, or a page's own `roleRefuses`) or for a value it lacks, and a block of fields.
    Component {
        id: form
        Item {
            property bool permitted: true
            property bool roleRefuses: false
            property bool applyEnabled: true
            property bool blockEnabled: true
            readonly property alias applyButtonItem: apply
            anchors.fill: parent
            Button { id: apply; x: 300; text: "Apply"; enabled: parent.applyEnabled }
            Column {
                y: 40
                width: 380
                enabled: parent.blockEnabled
                TextField { width: 160; text: "Office" }
                Switch { text: "Log locally" }
            }
        }
    }
    // A toolbar: a picker of whom to add and the Add it feeds, greyed for the role (its refusal
    // names who may) or for want of a choice.
    Component {
        id: toolbar
        Row {
            property bool pickerEnabled: true
            property string refusal: "Allowed for: supervisor, super user."
            width: 380
            CustomComboBoxWithLabel {
                width: 250; label: "Administrator"; model: ["ivanova"]; enabled: parent.pickerEnabled
            }
            CustomIconedButtonWithLabel { state: "AddButton"; enabled: false; refusal: parent.refusal }
        }
    }

    TestCase {
        name: "MeasuresRefused"
        when: windowShown

        function findings(item) {
            return Measures.measure(item, { x: 0, y: 0, width: page.width, height: page.height }, {})
                .filter(function (f) { return f.kind === "refused" }).map(function (f) { return f.detail })
        }
        readonly property string live: "editable on a page whose Apply the role may not use"

        function test_fields_of_a_form_the_role_may_not_save_data() {
            return [
                { tag: "refused for the role, fields live", props: { permitted: false, applyEnabled: false }, found: [live, live] },
                { tag: "the page's own refusal, fields live", props: { roleRefuses: true, applyEnabled: false }, found: [live, live] },
                { tag: "refused for the role, fields greyed", props: { permitted: false, applyEnabled: false, blockEnabled: false },
                  found: [] },
                { tag: "greyed for a value it lacks", props: { applyEnabled: false }, found: [] },
                { tag: "the role may save", props: {}, found: [] }
            ]
        }
        function test_fields_of_a_form_the_role_may_not_save(d) {
            var item = createTemporaryObject(form, page, d.props)
            waitForRendering(item)
            compare(findings(item), d.found)
        }

        function test_toolbar_picker_beside_a_refused_add_data() {
            var picker = "a toolbar's picker live beside an Add the role may not use"
            return [
                { tag: "live beside the role's refusal", props: {}, found: [picker] },
                { tag: "greyed with it", props: { pickerEnabled: false }, found: [] },
                { tag: "Add waits for a choice", props: { refusal: "" }, found: [] }
            ]
        }
        function test_toolbar_picker_beside_a_refused_add(d) {
            var item = createTemporaryObject(toolbar, page, d.props)
            waitForRendering(item)
            compare(findings(item), d.found)
        }
    }
}
