import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Access to secrets"
    title: qsTr("Access to secrets")
}
