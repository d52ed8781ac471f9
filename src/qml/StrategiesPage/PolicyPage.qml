import ".."

// Placeholder until the section is built.
SectionPlaceholder {
    title: qsTr("Policies")
    firstPageName: "Policies"
}
