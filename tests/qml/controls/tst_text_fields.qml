import QtQuick 2.15
import QtTest 1.15
import customItems 1.0
import dialogs 1.0
import "../UserActions.js" as User

// Text fields and text areas: what they refuse, copy and restore, their prompts, how long text
// wraps and scrolls, and the password's eye.
Item {
    id: page
    width: 900
    height: 700

    Column {
        width: 600
        CustomTextField { id: field; width: 300 }
        CustomTextArea { id: area; width: 300 }
    }
    // On a group's fill, as forms show it.
    Rectangle {
        x: 560; y: 450; width: 200; height: 200
        color: GuiConfig.style.backgroundColorOfPageBlock
        CustomTextArea { id: promptedArea; placeholder: "Copy the contents of the CA certificate file if it is needed" }
    }
    CustomTextField { id: secret; x: 620; y: 0; width: 200; isPassword: true }
    // A field kept light in any theme (the login panel's).
    CustomTextField {
        id: lightSecret; x: 830; y: 0; width: 150; isPassword: true; defaultColors: true
        background: Rectangle { color: "white" }
    }
    CustomTextField { id: pasteTarget; x: 620; y: 40; width: 200 }
    // The login page's server field, with and without earlier entries to offer.
    CustomTextFieldWithPossibleEntries { id: hostField; x: 620; y: 80; width: 200; model: ["alpha.example", "beta.example"] }
    CustomTextFieldWithPossibleEntries { id: bareHostField; x: 620; y: 300; width: 200 }
    Component { id: smallDialog; CustomSmallDialog {} }

    ControlsCase {
        id: tc
        name: "TextFields"

        function test_textFieldRefuses_data() {
            return [
                { tag: "separator", text: "a:SEPARATE:b", ok: false },
                { tag: "separator lower case", text: "a:separate:b", ok: false },
                { tag: "password separator", text: "x:PWD_SEPARATE:", ok: false },
                { tag: "apostrophe", text: "it's", ok: false },
                { tag: "tab", text: "a\tb", ok: false },
                { tag: "line feed", text: "a\nb", ok: false },
                { tag: "bell", text: "a\u0007b", ok: false },
                { tag: "vertical tab", text: "a\u000bb", ok: false },
                { tag: "plain", text: "Any text: with a colon", ok: true },
                { tag: "letters a f n r t v", text: "a f n r t v", ok: true },
            ]
        }
        function test_textFieldRefuses(d) {
            field.text = "before"
            field.text = d.text
            compare(field.text, d.ok ? d.text : "before")
            compare(field.acceptableInput, true)
        }
        // A refused key is not taken, and the field says why; a stored text is shown as it is and
        // stays editable.
        function test_typingRefusedCharacter() {
            field.text = ""
            field.refusal = ""
            User.retype(tc, field, "ab'c")
            compare(field.text, "abc")
            compare(field.refusal, "Single quotes (') are not accepted here")
            verify(field.refusalTip !== null)
            tryVerify(function () { return field.refusalTip.visible })
            field.setText("x'yz")
            compare(field.text, "x'yz")
            field.forceActiveFocus()
            field.cursorPosition = field.text.length
            keyClick(Qt.Key_Backspace)
            compare(field.text, "x'y")
            field.setText("")
        }
        // A field with earlier entries lists them when it is clicked, narrows the list to
        // what is typed, takes the entry clicked and closes the list when the focus leaves; one
        // with none opens no list.
        function test_fieldOffersItsEntries() {
            bareHostField.forceActiveFocus()
            verify(bareHostField.activeFocus)
            verify(bareHostField.entriesPopup === null || !bareHostField.entriesPopup.opened)
            hostField.text = ""
            User.click(tc, hostField)
            var list = hostField.entriesPopup
            verify(list !== null)
            tryCompare(list, "opened", true)
            compare(list.model, ["alpha.example", "beta.example"])
            User.typeText(tc, "bet")
            compare(list.model, ["beta.example"])
            var entry = null
            tryVerify(function () {
                return (entry = User.find(list.contentItem, function (i) { return i.text === "beta.example" && i.width > 0 })) !== null
            })
            User.click(tc, User.listRowOf(entry))
            compare(hostField.text, "beta.example")
            tryCompare(list, "opened", false)
            User.click(tc, hostField)
            tryCompare(list, "opened", true)
            bareHostField.forceActiveFocus()
            tryCompare(list, "opened", false)
            hostField.text = ""
        }
        // Press and hold copies a field's text and says so; a password is neither copied nor announced.
        function test_pressAndHoldCopies_data() {
            return [
                { tag: "plain", password: false },
                { tag: "password", password: true },
            ]
        }
        function test_pressAndHoldCopies(d) {
            var source = d.password ? secret : field
            source.text = "held text"
            pasteTarget.text = "before"
            source.pressAndHold(null)
            if (d.password) {
                verify(!source.copiedTooltip)
                return
            }
            tryVerify(function () { return source.copiedTooltip !== null && source.copiedTooltip.visible })
            compare(source.copiedTooltip.text, "Copied")
            pasteTarget.selectAll()
            pasteTarget.paste()
            compare(pasteTarget.text, "held text")
        }

        function test_textAreaRestores() {
            area.text = "line one\nline\ttwo"
            compare(area.text, "line one\nline\ttwo")
            area.text = "line one\nline\ttwo :SEPARATE: x"
            compare(area.text, "line one\nline\ttwo")
            area.refusal = ""
            area.text = "it's"
            compare(area.text, "line one\nline\ttwo")
            compare(area.refusal, "Single quotes (') are not accepted here")
            area.setText("o'brien")
            compare(area.text, "o'brien")
        }


        // A text area's prompt reads as a one-line field's does, dimmer than typed text.
        function test_textAreaPromptAsAFieldsPrompt() {
            verify(Qt.colorEqual(area.textArea.placeholderTextColor, field.placeholderTextColor),
                   area.textArea.placeholderTextColor + " against " + field.placeholderTextColor)
        }


        // A wrapping area is as wide as its view, with a long prompt and with a long line typed:
        // nothing to scroll sideways to.
        function test_textAreaWrapsInsideItsView_data() {
            return [{ tag: "long prompt", text: "" },
                    { tag: "long line typed", text: "MIIDdzCCAl+gAwIBAgIEAgAAuTANBgkqhkiG9w0BAQUFADBaMQswCQYDVQQGEwJJRTES" }]
        }
        function test_textAreaWrapsInsideItsView(d) {
            promptedArea.text = d.text
            waitForRendering(promptedArea)
            var flickable = promptedArea.contentItem
            verify(flickable.contentWidth <= flickable.width + 1, flickable.contentWidth + " in " + flickable.width)
            compare(User.layoutFaults(promptedArea), [])
            promptedArea.text = ""
        }

        // Text that runs past its box scrolls with the themed bar, drawn with the tables' parts and
        // standing beside the text rather than over its last letters; its track and steps scroll.
        function test_longTextScrollsBesideItsBar_data() {
            return [
                { tag: "text area", show: function () { return area } },
                { tag: "dialog details", show: function () {
                    var box = createTemporaryObject(smallDialog, page)
                    box.show(CustomSmallDialog.Type.Crit, "The command failed", longText(30))
                    tryCompare(box, "opened", true)
                    User.click(tc, box.expander)
                    tryCompare(box, "detailsShown", true)
                    return box.detailsBox
                } },
            ]
        }
        function longText(lines) {
            var rows = []
            for (var i = 0; i < lines; ++i)
                rows.push("line " + i + " of a text longer than its box")
            return rows.join("\n")
        }
        function test_longTextScrollsBesideItsBar(d) {
            area.text = longText(30)
            var view = d.show()
            var bar = User.find(view, function (o) { return o.room !== undefined && o.orientation === Qt.Vertical })
            verify(bar, "a themed bar")
            User.waitClickable(tc, bar)
            var parts = function (part) {
                return User.find(bar, function (o) { return o.part === part && o.visible && o.width > 0 })
            }
            verify(parts("track") && parts("handle"), "drawn with the theme's track and handle")
            var flick = User.find(view, function (o) { return o.contentY !== undefined && o.contentHeight > o.height })
            var text = User.find(flick, function (o) { return o.cursorPosition !== undefined })
            verify(text.mapToItem(bar, text.width, 0).x <= 0.5, "the text ends where the bar begins")
            compare(flick.contentY, 0)
            mouseClick(bar, bar.width / 2, bar.height - 1.5 * bar.step)
            tryVerify(function () { return flick.contentY > 0 }, 5000, "a press low on the track scrolls down")
            var low = flick.contentY
            mouseClick(bar, bar.width / 2, bar.step / 2)
            tryVerify(function () { return flick.contentY < low }, 5000, "the upper step button scrolls up")
            area.text = ""
        }


        // A mark smaller than a fingertip takes presses round it: a click beside the clear mark's
        // glyph, within 24 px of the field's row, still clears the field as a user's edit; one
        // farther off does not.
        function test_clearMarkHitArea_data() {
            var reach = 0.8 * GuiConfig.style.itemHeight / 2
            return [
                { tag: "on the glyph", dx: 0, cleared: true },
                { tag: "beside the glyph", dx: -(reach - 1), cleared: true },
                { tag: "farther off", dx: -(reach + 4), cleared: false }
            ]
        }
        function test_clearMarkHitArea(d) {
            field.text = "frame_fs"
            field.forceActiveFocus()
            var mark = field.clearAllImage
            User.waitClickable(tc, mark)
            var spy = createTemporaryQmlObject("import QtTest 1.15; SignalSpy { signalName: 'changed' }", tc)
            spy.target = field
            mouseClick(mark, mark.width / 2 + d.dx, mark.height / 2)
            compare(field.text === "", d.cleared, "text " + field.text)
            compare(spy.count, d.cleared ? 1 : 0)
            field.text = ""
        }

        // The password's eye reads on its field's fill, a theme's field or one kept light.
        function test_passwordMarkReadable_data() {
            return [
                { tag: "theme", field: secret, fill: GuiConfig.style.backgroundColorOfItemInput },
                { tag: "light", field: lightSecret, fill: "white" }
            ]
        }
        function test_passwordMarkReadable(d) {
            var mark = d.field.passwordMark
            verify(mark.visible)
            verify(contrastOn(mark.restColor, d.fill) >= 3, "mark " + contrastOn(mark.restColor, d.fill))
        }
    }
}
