.pragma library
// Rules of the secret storage pages: what the token column shows, the checks before a command
// and the argument lists. Warnings are texts of the context "SecretLogic"; the pages translate them.

// What a session without the super-user role sees instead of a token (the catalogue commands
// answer with the same text).
var TOKEN_MASK = "********"

// The token column of the method list: the token itself for the super user, otherwise the mask
// as a constant, so the token never leaves the catalogue. `quoted` makes an SQL literal.
function tokenExpression(superUser, quoted) {
    return superUser ? "token" : quoted(TOKEN_MASK) + " AS token"
}

function methodsQuery(superUser, quoted) {
    return "SELECT id, name, storage, (SELECT name FROM secret_storages WHERE id = secret_methods.storage), "
            + tokenExpression(superUser, quoted) + ", method, description FROM secret_methods %1"
}

// The method list's opening filter ["storage", key, name] keeps the name and filters by the key.
function methodFilter(args) {
    if (!args || args.length === 0 || !args[0] || args[0].length < 3 || args[0][0] !== "storage")
        return { storage: "", filters: args ? args : [] }
    return { storage: String(args[0][2]), filters: [["storage", args[0][1]]].concat(args.slice(1)) }
}

function storageRefusal(f) {
    return f.name === "" ? QT_TRANSLATE_NOOP("SecretLogic", "Secret storage name can't be empty!") : ""
}

function storageValues(f) {
    return [f.name, f.type, f.cacert, f.description]
}

// The editor state of the method editor's arguments, or "".
function methodStateOf(args) {
    if (!args || args.length === 0)
        return ""
    var s = String(args[0])
    if (s === "add")
        return args.length <= 2 ? s : ""
    if ((s === "clone" || s === "edit") && args.length === 2 && Number(args[1]) > 0)
        return s
    return ""
}

function methodRefusal(f) {
    if (f.name === "")
        return QT_TRANSLATE_NOOP("SecretLogic", "Secret method name can't be empty!")
    if (f.token === "")
        return QT_TRANSLATE_NOOP("SecretLogic", "Token field can't be empty!")
    if (f.method === "")
        return QT_TRANSLATE_NOOP("SecretLogic", "Method field can't be empty!")
    return ""
}

function methodValues(f) {
    return [f.name, f.storage, f.description, f.token, f.method]
}

function linkRefusal(method, users) {
    if (method === "")
        return QT_TRANSLATE_NOOP("SecretLogic", "Secret method name can't be empty!")
    if (users.length === 0)
        return QT_TRANSLATE_NOOP("SecretLogic", "At least one user should be chosen!")
    return ""
}
