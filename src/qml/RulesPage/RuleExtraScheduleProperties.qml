import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Extra schedule properties"
    title: qsTr("Extra schedule properties")
}
