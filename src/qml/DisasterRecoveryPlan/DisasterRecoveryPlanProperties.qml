import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Disaster recovery plan properties"
    title: qsTr("Disaster recovery plan properties")
}
