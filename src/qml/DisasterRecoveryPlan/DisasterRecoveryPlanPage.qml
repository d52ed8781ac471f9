import ".."

// Placeholder until the section is built.
SectionPlaceholder {
    title: qsTr("Disaster recovery plans")
    firstPageName: "Disaster recovery plans"
}
