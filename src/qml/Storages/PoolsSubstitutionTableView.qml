import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Pool substitutions"
    title: qsTr("Pool substitutions")
}
