import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Policy properties"
    title: qsTr("Policy properties")
}
