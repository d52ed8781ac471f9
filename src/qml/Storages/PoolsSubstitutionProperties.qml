import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Pool substitution properties"
    title: qsTr("Pool substitution properties")
}
