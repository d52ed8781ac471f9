import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Policy extra schedule properties"
    title: qsTr("Policy extra schedule properties")
}
