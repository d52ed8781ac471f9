import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Extra schedules of the rule"
    title: qsTr("Extra schedules of the rule")
}
