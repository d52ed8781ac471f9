.pragma library
// The two client request pages: which actions are open and what each resolution sends.

// `allowed` maps command names to the session's permission.
function addActions(allowed, selected) {
    return {
        approve: !!allowed.AddRule && !!allowed.RuleAddingClientRequest && selected === 1,
        decline: !!allowed.RuleAddingClientRequest && selected > 0
    }
}
function deleteActions(allowed, selected) {
    return {
        approve: !!allowed.RemoveRule && !!allowed.RuleRemovingClientRequest && selected > 0,
        decline: !!allowed.RuleRemovingClientRequest && selected > 0
    }
}

function text(v) {
    return v === undefined || v === null ? "" : String(v)
}

// A declined request to add: [request id, [0, host, hwid, rule name, module, resource, created]];
// `cell(column)` reads the row.
function declineAdd(cell) {
    return [text(cell(0)), [0, text(cell(2)), text(cell(3)), text(cell(4)), text(cell(5)), text(cell(6)),
                            text(cell(14))]]
}

// A resolved request to delete: [rule id, [approved, host, hwid, rule name, module, resource, created]].
function resolveDelete(approved, cell) {
    return [text(cell(0)), [!!approved, text(cell(2)), text(cell(3)), text(cell(4)), text(cell(6)), text(cell(7)),
                            text(cell(8))]]
}

// The rule editor's arguments for an approved request: the request and its client's id.
function approveAddArgs(cell) {
    return ["client", text(cell(0)), text(cell(1))]
}
