import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Policy rules"
    title: qsTr("Policy rules")
}
