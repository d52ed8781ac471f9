import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Object tables"
    title: qsTr("Object tables")
}
