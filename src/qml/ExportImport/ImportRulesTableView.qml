import ".."

// Placeholder until the page is built.
PagePlaceholder { pageName: "ImportRulesTableView" }
