import QtQuick 2.15

// A disabled button or switch gets no hover of its own: this handler, put in the row that holds
// them, finds the one under the pointer and has it show why it is unavailable (its refusal, or a
// switch's reason).
HoverHandler {
    id: hover
    // The row whose children are the buttons.
    readonly property Item row: parent
    property Item __refusing: null
    readonly property point at: point.position
    onAtChanged: __pointTo(hovered ? row.childAt(at.x, at.y) : null)
    onHoveredChanged: __pointTo(hovered ? row.childAt(at.x, at.y) : null)
    function __pointTo(child) {
        if (child && (child.enabled || !(child.refusal || child.reason)))
            child = null
        if (child === __refusing)
            return
        if (__refusing)
            __refusing.hoveredWhileDisabled = false
        __refusing = child
        if (child)
            child.hoveredWhileDisabled = true
    }
}
