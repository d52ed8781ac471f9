import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Tape library task queue"
    title: qsTr("Tape library task queue")
}
