import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Object properties"
    title: qsTr("Object properties")
}
