import ".."

// Placeholder until the page is built.
PagePlaceholder {
    pageName: "Unauthorised media servers"
    title: qsTr("Unauthorised media servers")
}
