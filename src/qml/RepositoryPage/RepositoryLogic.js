.pragma library

// The rules of the repository, restore and granular selection pages that need no window: the
// granular list a restore gets, the chosen-path reduction, the reply readings and the request
// parameter lists. The pages hand their texts in, so translations stay in the documents.

var SEP = "#@SEP@#"
var GranularListType = { Users: 0, Folders: 1, Messages: 2 }
var highLoadMailTypes = ["RuPost", "VK WorkMail"]
var treeMailType = "Mailion"
var workmailResourceType = "VK WorkMail"

function route(resourceType) {
    if (highLoadMailTypes.indexOf(String(resourceType)) !== -1)
        return "list"
    return String(resourceType) === treeMailType ? "tree" : "files"
}

function isList(v) {
    return Object.prototype.toString.call(v) === "[object Array]"
}

// A server reply that carries a list; the interpreter gives a bare text (e.g. "WRONG RECORD ID:")
// as Ok for some requests, which must not read as an empty list.
function isListReply(v) {
    return v !== undefined && v !== null && typeof v !== "string" && v.length !== undefined
}

// Server lists show in the order the server gave them until the user sorts a column: a table
// view over them starts its filters this way instead of sorting by the first column.
function serverOrder(api) {
    if (!api)
        return
    api.resetSoftFilters()
    api.setSort(-1, true)
}

// A command's map reply (an object that is not a list).
function isMapReply(v) {
    return v !== undefined && v !== null && typeof v === "object" && v.length === undefined
}

// The one-line JSON texts of a list-page mail selection; values go in as they are.
function mailSelectionJson(args) {
    if (!args || isList(args) || args.type === undefined)
        return ""
    var entries = []
    var head = ""
    if (args.type === GranularListType.Users) {
        head = '{"info":{"type":"list_of_email_users"},'
        for (var i = 0; i < args.users.length; ++i)
            entries.push('"user":{"email":"' + args.users[i] + '"}')
    } else if (args.type === GranularListType.Folders) {
        head = '{"info":{"type":"list_of_mailbox_folders","email":"' + args.user + '"},'
        for (var j = 0; j < args.folders.names.length; ++j)
            entries.push('"folder":{"name":"' + args.folders.names[j] + '", "full_name":"' + args.folders.fullNames[j] + '"}')
    } else if (args.type === GranularListType.Messages) {
        head = '{"info":{"type":"list_of_mailbox_messages","email":"' + args.user + '","folder":"' + args.folder + '"},'
        for (var k = 0; k < args.messages.names.length; ++k)
            entries.push('"' + args.messages.names[k] + '":{"path":"' + args.messages.paths[k] + '"}')
    } else {
        return ""
    }
    return head + entries.join(",") + "}"
}

// The rows a selection shows in the chosen-items table.
function selectionRows(args) {
    if (!args || isList(args))
        return []
    if (args.type === GranularListType.Users)
        return args.users.slice()
    if (args.type === GranularListType.Folders)
        return args.folders.names.slice()
    if (args.type === GranularListType.Messages)
        return args.messages.names.slice()
    return []
}

// The chosen-items list after new entries: for list-page mail the new selection alone, else the
// new entries behind the current ones without repeats.
function mergeChosen(current, added, highLoad) {
    var out = highLoad ? [] : current.slice()
    for (var i = 0; i < added.length; ++i)
        if (out.indexOf(added[i]) === -1)
            out.push(added[i])
    return out
}

// The granular list of a restore (position 6 of the restore parameters).
function granularModelData(resourceType, highLoadArgs, treeChosen, treePath, rows) {
    var r = route(resourceType)
    if (r === "list") {
        var json = mailSelectionJson(highLoadArgs)
        if (json !== "")
            return [json]
    }
    if (r === "tree")
        return treeChosen && treePath !== "" ? [treePath] : []
    return rows.filter(function (t) { return t !== undefined && t !== null && String(t) !== "" }).map(String)
}

// Leaves out the excluded row texts and keeps the selection structured: pairs stay paired.
function excludeFromSelection(args, excluded) {
    if (isList(args))
        return args.filter(function (t) { return excluded.indexOf(t) === -1 })
    if (!args || args.type === undefined)
        return []
    var keep = function (names) {
        var idx = []
        for (var i = 0; i < names.length; ++i)
            if (excluded.indexOf(names[i]) === -1)
                idx.push(i)
        return idx
    }
    var pick = function (list, idx) { return idx.map(function (i) { return list[i] }) }
    var out = { type: args.type, user: args.user, folder: args.folder }
    var idx
    if (args.type === GranularListType.Users) {
        out.users = args.users.filter(function (u) { return excluded.indexOf(u) === -1 })
        return out.users.length > 0 ? out : []
    }
    if (args.type === GranularListType.Folders) {
        idx = keep(args.folders.names)
        out.folders = { names: pick(args.folders.names, idx), fullNames: pick(args.folders.fullNames, idx) }
        return idx.length > 0 ? out : []
    }
    if (args.type === GranularListType.Messages) {
        idx = keep(args.messages.names)
        out.messages = { names: pick(args.messages.names, idx), paths: pick(args.messages.paths, idx) }
        return idx.length > 0 ? out : []
    }
    return []
}

// The chosen row texts after a selection change: newly selected texts appended in order, texts of
// rows that are shown but no longer selected removed, others (rows not shown) kept.
// `shown` is the list of texts the table shows, or a function telling whether it shows a text.
function updateChosen(chosen, selectedTexts, shown) {
    var isShown = typeof shown === "function" ? shown : function (t) { return shown.indexOf(t) !== -1 }
    var out = chosen.slice()
    for (var i = 0; i < selectedTexts.length; ++i)
        if (out.indexOf(selectedTexts[i]) === -1)
            out.push(selectedTexts[i])
    return out.filter(function (t) { return selectedTexts.indexOf(t) !== -1 || !isShown(t) })
}

// Mail selection objects of the folder and message pages, pairing by the reply's positions.
function foldersSelection(user, reply, chosenFullNames) {
    var names = chosenFullNames.map(function (f) {
        var i = reply && reply.fullNames ? reply.fullNames.indexOf(f) : -1
        return i === -1 ? "" : reply.names[i]
    })
    return { type: GranularListType.Folders, user: user, folders: { names: names, fullNames: chosenFullNames.slice() } }
}
function messagesSelection(user, folder, reply, chosenNames) {
    var paths = chosenNames.map(function (n) {
        var i = reply && reply.names ? reply.names.indexOf(n) : -1
        return i === -1 ? "" : reply.paths[i]
    })
    return { type: GranularListType.Messages, user: user, folder: folder, messages: { names: chosenNames.slice(), paths: paths } }
}

// Table rows of a flat server list; in "Common" a row whose date is not yyyy-mm-dd stays blank.
function fileRows(size, values, columns, common, sizeColumn) {
    var rows = []
    for (var i = 0; i < size; ++i) {
        var row = {}
        for (var k = 0; k < 12; ++k)
            row["col" + k] = ""
        var dateOk = !common || /\d{4}-\d{2}-\d{2}/.test(String(values[i * columns + 3]))
        if (dateOk)
            for (var j = 0; j < columns; ++j) {
                var v = values[i * columns + j]
                row["col" + j] = j === sizeColumn ? parseFloat(v) : (v === undefined ? "" : String(v))
            }
        rows.push(row)
    }
    return rows
}

// Chosen paths without those inside another chosen path; "inside" means below a "/" of it, so
// "/ab" stays beside "/a".
function topPaths(list) {
    var out = []
    for (var i = 0; i < list.length; ++i) {
        var p = String(list[i])
        if (out.indexOf(p) !== -1)
            continue
        var inside = list.some(function (q) {
            q = String(q)
            if (q === p || q === "")
                return false
            var prefix = q.charAt(q.length - 1) === "/" ? q : q + "/"
            return p.indexOf(prefix) === 0
        })
        if (!inside)
            out.push(p)
    }
    return out
}

// Splits "name#@SEP@#record" entries; { list, recordId } or { mixed: true } for several backups.
function splitChosen(entries) {
    var names = [], record = ""
    for (var i = 0; i < entries.length; ++i) {
        var parts = String(entries[i]).split(SEP)
        var id = parts.length > 1 ? parts[parts.length - 1] : ""
        if (i > 0 && id !== record)
            return { mixed: true }
        record = id
        names.push(parts[0])
    }
    return { list: names, recordId: Number(record) || 0 }
}

// Live-task pairs [record ids, task ids] of the deletion check, as the warning's count and details.
function liveTaskText(pairs, line) {
    var details = ""
    for (var i = 0; i < pairs.length; ++i)
        details += line.arg(String(pairs[i][0])).arg([].concat(pairs[i][1]).join(", "))
    return details
}

// Ids for the deletion question: above 10 only their count.
function idsText(ids, countSuffix) {
    return ids.length > 10 ? String(ids.length) + countSuffix : ids.join(", ")
}

// The move's metadata flag: t only from a block-device pool with the switch usable and on.
function moveMetaFlag(fromBlockDevice, switchEnabled, switchOn) {
    return fromBlockDevice && switchEnabled && switchOn ? "t" : "f"
}

// The urgent backup request's parameters, in their order.
function urgentParameters(p) {
    var out = [String(p.clientId), p.resourceType, p.resource, p.backupType, p.crypto, String(p.priority), p.pool,
               p.archivingVisible ? p.archiving : false, String(p.duration) + " " + p.period, String(p.bufferBytes)]
    return out.concat(p.moduleValues || [], p.commonValues || [])
}

var systemFolders = ["/boot", "/dev", "/etc", "/sys", "/usr", "/lib", "/lib64", "/parsec", "/parsecfs", "/proc",
                     "/mnt", "/media", "/srv"]

// "root", "system" or "" for a restore destination.
function destinationKind(text) {
    var t = String(text)
    if (t === "/")
        return "root"
    if (t.length > 1 && t.charAt(t.length - 1) === "/")
        t = t.slice(0, -1)
    return systemFolders.indexOf(t) !== -1 ? "system" : ""
}

// ------------------------------------------------ the OpenStack target of a restore

var platformResourceType = "OPENSTACK"

// The JSON document of a server reply (a list reply carries it as its first text); ok is false
// when there is no JSON.
function replyDocument(reply) {
    var text = isListReply(reply) ? (reply.length > 0 ? reply[0] : "") : reply
    try {
        return { ok: true, doc: JSON.parse(String(text)) }
    } catch (e) {
        return { ok: false, doc: null }
    }
}

// The list under `key`: of the first element when the document is an array, else of the object.
function documentList(doc, key) {
    var holder = isList(doc) ? doc[0] : doc
    var list = holder !== null && holder !== undefined && typeof holder === "object" ? holder[key] : undefined
    return isList(list) ? list : []
}

function isJsonText(text) {
    return replyDocument(String(text)).ok
}

// The id of a JSON text: the value of the last key equal to "id" in any case, in the object or the
// first element of an array. null when there is none; undefined when the text is not JSON.
function jsonId(text) {
    var r = replyDocument(String(text))
    if (!r.ok)
        return undefined
    var o = isList(r.doc) ? r.doc[0] : r.doc
    if (o === null || o === undefined || typeof o !== "object")
        return null
    var id = null
    Object.keys(o).forEach(function (k) {
        if (k.toLowerCase() === "id")
            id = o[k]
    })
    return id === null || id === undefined || String(id) === "" ? null : String(id)
}

// The project of a JSON resource text as {"id": ...}, from the key named `projectParam` in any
// case; "" when the resource names none. The id keeps its case.
function resourceProject(resource, projectParam) {
    var r = replyDocument(String(resource))
    var o = r.ok && isList(r.doc) ? r.doc[0] : r.doc
    if (!r.ok || o === null || o === undefined || typeof o !== "object")
        return ""
    var want = String(projectParam).toLowerCase(), found = null
    Object.keys(o).forEach(function (k) {
        if (k.toLowerCase() === want)
            found = o[k]
    })
    return found === null || found === undefined ? "" : JSON.stringify({ id: String(found) })
}

// The catalogue functions that some detail columns call; the manager creates them only when the
// catalogue's superuser logs in.
var DETAIL_FUNCTIONS = ["walinfoparse", "getincrementalsubtype"]

// A detail column's expression, or NULL when it calls one of those functions that the catalogue
// lacks (`present`: the names it has, in lower case): one missing function would fail the whole
// table, and the other columns still have their values.
function detailExpression(expression, present) {
    var calls = String(expression).match(/[A-Za-z_][A-Za-z0-9_]*(?=\s*\()/g) || []
    for (var i = 0; i < calls.length; ++i) {
        var name = calls[i].toLowerCase()
        if (DETAIL_FUNCTIONS.indexOf(name) !== -1 && present.indexOf(name) === -1)
            return "NULL"
    }
    return expression
}
