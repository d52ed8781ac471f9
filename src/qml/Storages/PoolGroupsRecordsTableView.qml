import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Pool group members"
    title: qsTr("Pool group members")
}
