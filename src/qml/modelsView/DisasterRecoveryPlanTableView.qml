import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Disaster recovery plans"
    title: qsTr("Disaster recovery plans")
}
