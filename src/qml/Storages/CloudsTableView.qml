import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Cloud storages"
    title: qsTr("Cloud storages")
}
