import ".."

// Placeholder until the section is built.
SectionPlaceholder {
    title: qsTr("Storages")
    firstPageName: "Storages"
}
