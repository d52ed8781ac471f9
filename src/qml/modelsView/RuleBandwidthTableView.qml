import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Rule bandwidth"
    title: qsTr("Rule bandwidth")
}
