import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Policy administrators"
    title: qsTr("Policy administrators")
}
