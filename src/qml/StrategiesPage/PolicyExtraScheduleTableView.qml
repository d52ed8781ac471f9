import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Extra schedules of the policy"
    title: qsTr("Extra schedules of the policy")
}
