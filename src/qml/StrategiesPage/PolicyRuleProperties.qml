import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Policy rule properties"
    title: qsTr("Policy rule properties")
}
