import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Rule bandwidth properties"
    title: qsTr("Rule bandwidth properties")
}
