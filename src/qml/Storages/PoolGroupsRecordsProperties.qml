import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Pool group member properties"
    title: qsTr("Pool group member properties")
}
