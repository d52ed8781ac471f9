import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Rule properties"
    title: qsTr("Rule properties")
}
