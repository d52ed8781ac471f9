.pragma library
// Rules of the administration pages: their queries, the checks before a command and the argument
// lists the commands take. Warnings come back as [text, arguments...] in the context
// "AdminPagesLogic"; the pages translate them.

var CTX = "AdminPagesLogic"

var userNamePattern = /^[a-z_][a-z0-9_.]*$/
var telephonePattern = /^(\+\d{1,2}[\s-]?)?\(?\d{1,4}\)?[\s-]?\d{1,4}[\s-]?\d{1,4}[\s-]?\d{1,4}$/
var emailPattern = /\w+([-+.]\w+)*@\w+([-.]\w+)*\.\w+([-.]\w+)*/

// The client columns an authorisation row takes: host, OS type id, OS distributor id, mac, ipv4,
// ipv6, hwid; and the media-server ones: host, mac, ipv4, ipv6.
var clientAuthorisationColumns = [1, 11, 12, 5, 6, 7, 8]
var mediaServerAuthorisationColumns = [1, 3, 4, 5]

var weightMin = 0
var weightMax = 10000

// ---------------------------------------------------------------- queries

// `yes` is the translated "Yes" already as an SQL literal. The e-mail is qualified: notification
// groups have one too.
function usersQuery(yes) {
    var roles = ["administrator", "maintainer", "supervisor", "auditor"].map(function (c) {
        return "CASE WHEN " + c + " IS NOT NULL THEN " + yes + " ELSE '' END"
    })
    return "select DISTINCT users.id, username, group_id, user_groups.groupname, fullname, address, tel, office, users.email, "
            + roles.join(",")
            + " from user_groups, users left join administrators on administrators.administrator = users.id"
            + " left join maintainers on maintainers.maintainer = users.id"
            + " left join supervisors on supervisors.supervisor = users.id"
            + " left join auditors on auditors.auditor = users.id"
            + " where user_groups.id = users.group_id and users.id > 1 %1"
}

// `online` and `offline` are SQL literals of the translated texts.
function onlineStatus(timeoutSeconds, online, offline) {
    return "(CASE WHEN (now()-last_online)<'" + timeoutSeconds + " sec' THEN " + online + " ELSE " + offline + " END)"
}

function unauthorisedClientsQuery(status) {
    return "SELECT client_id, hostname," + status
            + ", (SELECT os_type FROM os_types WHERE os_types.id = os_type_id),"
            + " (SELECT distributor FROM os_distributors WHERE os_distributors.id = os_distributor),"
            + " mac, ipv4, ipv6, hwid, last_online, version, os_type_id, os_distributor FROM unauthorised_clients %1"
}

function mediaServersQuery(status) {
    return "SELECT id, hostname," + status
            + ", mac, ipv4, ipv6, last_online, net_load_weight, created, description, version FROM media_servers %1 ORDER BY id"
}

// `nullV4` and `nullV6` are SQL literals of the placeholder addresses.
function unauthorisedMediaServersQuery(status, nullV4, nullV6) {
    return "SELECT id, hostname," + status + ", mac, case when ipv4 = " + nullV4 + " then null else ipv4 end,"
            + " case when ipv6 = " + nullV6 + " then null else ipv6 end, last_online, version"
            + " FROM unauthorised_media_servers %1"
}

// ---------------------------------------------------------------- users

// The first refusal of the user page, or null. `f` holds the typed values; `nameAllowed` is the
// catalogue's name check (not asked in "passwd"); `passwordValidation` returns [ok, message].
function userRefusal(state, f, restricted, nameAllowed, passwordValidation) {
    if (state === "passwd")
        return passwordRefusal(f.password, f.check, passwordValidation)
    var lower = f.name.toLowerCase()
    if (!userNamePattern.test(f.name) || restricted.indexOf(lower) !== -1 || !nameAllowed)
        return [QT_TRANSLATE_NOOP("AdminPagesLogic", "User name \"%1\" is restricted!"), f.name]
    if (state === "add") {
        if (f.email === "" || f.password === "")
            return [QT_TRANSLATE_NOOP("AdminPagesLogic", "E-mail or password fields can't be empty!")]
        var v = passwordValidation(f.password)
        if (!v[0])
            return [v[1]]
    } else if (f.email === "") {
        return [QT_TRANSLATE_NOOP("AdminPagesLogic", "E-mail can't be empty!")]
    }
    if (!emailPattern.test(f.email))
        return [QT_TRANSLATE_NOOP("AdminPagesLogic", "E-mail isn't correct!")]
    if (f.tel !== "" && !telephonePattern.test(f.tel))
        return [QT_TRANSLATE_NOOP("AdminPagesLogic", "Telephone number isn't correct!")]
    return null
}

function passwordRefusal(password, check, passwordValidation) {
    if (password === "" || password !== check)
        return [QT_TRANSLATE_NOOP("AdminPagesLogic", "Password can't be empty or it doesn't match in fields!")]
    var v = passwordValidation(password)
    return v[0] ? null : [v[1]]
}

function userValues(state, f) {
    var values = [f.name, f.group, f.fullName, f.address, f.tel, f.office, f.email]
    if (state === "add")
        values.push(f.password)
    return values
}

// The names of the rows whose count (users or clients) is above 0.
function namesInUse(names, counts) {
    var out = []
    for (var i = 0; i < names.length; ++i)
        if (Number(counts[i]) > 0)
            out.push(names[i])
    return out
}

// ---------------------------------------------------------------- clients

// Shows GetClientSettings' answer `v` in a client's settings fields `f` (group, description, pool,
// the four switches, capacity); returns the quota as loaded, which Apply keeps while limits are off.
function showClientSettings(f, v) {
    f.group.setCurrentText(String(v[0]))
    f.description.setText(v[1] === undefined || v[1] === null ? "" : String(v[1]))
    f.pool.setCurrentText(String(v[2]))
    f.localSchedule.checked = v[3] === true
    f.restrictionList.checked = v[4] === true
    f.clientSideBackup.checked = v[5] === true
    f.clientSideRestore.checked = v[6] === true
    f.capacity.setValue(v[7])
    return v[7]
}

// The capacity sent is the one the form shows, or while limits are off (the form only says
// "Unlimited" then) the one the client has: a stand-in value would change a quota the user never
// touched.
function clientSettingsArgs(id, f) {
    return [id, [f.group, f.description, f.pool, f.localSchedule, f.restrictionList, f.clientSideBackup,
                 f.clientSideRestore, f.unlimited ? f.storedCapacity : f.capacity]]
}

// [ids, rows] of an authorisation; `get(row, column)` reads the model.
function authorisationArgs(rows, columns, get) {
    var ids = [], values = []
    for (var i = 0; i < rows.length; ++i) {
        ids.push(get(rows[i], 0))
        values.push(columns.map(function (c) { return get(rows[i], c) }))
    }
    return [ids, values]
}

// The colour fields go in the catalogue's column order: background first, then font.
function clientGroupValues(f) {
    return [f.name, f.shared, f.clustered, f.background, f.font, f.launchAttempts, f.description]
}

// The font field's text goes first, into color_bg: a new group stores a black background and a
// white text, and an edited group sends back what it loaded.
function usersGroupValues(f) {
    return [f.name, f.font, f.background, f.description]
}

// The catalogue defaults of client_groups as {shared, clustered, launchAttempts}.
function clientGroupDefaults(names, defaults) {
    var out = { shared: false, clustered: false, launchAttempts: 0 }
    for (var i = 0; i < names.length; ++i) {
        var d = String(defaults[i])
        if (names[i] === "shared")
            out.shared = d === "true"
        else if (names[i] === "clustered")
            out.clustered = d === "true"
        else if (names[i] === "launch_attempts_limit")
            out.launchAttempts = isNaN(parseInt(d)) ? 0 : parseInt(d)
    }
    return out
}

// ---------------------------------------------------------------- media servers

function mediaServerRefusal(host, weight) {
    if (host === "")
        return [QT_TRANSLATE_NOOP("AdminPagesLogic", "Host name field can't be empty!")]
    var n = parseInt(weight)
    if (isNaN(n) || n === 0 || n < weightMin || n > weightMax)
        return [QT_TRANSLATE_NOOP("AdminPagesLogic", "Net load weight can't be lower than %1 and higher %2!"),
                weightMin, weightMax]
    return null
}

// ---------------------------------------------------------------- directory service

function portOf(protocol) {
    return protocol === "ldap" ? "389" : protocol === "ldaps" ? "636" : ""
}

// "domain\user" as [domain, user]; null unless both parts are there.
function splitBindUser(text) {
    var at = text.indexOf("\\")
    if (at <= 0 || at === text.length - 1)
        return null
    return [text.substring(0, at), text.substring(at + 1)]
}

// {warning} or {args}: the eleven values of a connection.
function connectionArgs(serviceMode, f) {
    function refuse(text) { return { warning: [text] } }
    if (!serviceMode)
        return refuse(QT_TRANSLATE_NOOP("AdminPagesLogic",
                                         "Please switch on the service mode to change domain controller connection settings"))
    var ldaps = f.protocol === "ldaps"
    if (ldaps && (f.clientCert === "" || f.rootCert === ""))
        return refuse(QT_TRANSLATE_NOOP("AdminPagesLogic", "Please fill the pathes to client and root certificates"))
    if (f.address === "" || f.port === "")
        return refuse(QT_TRANSLATE_NOOP("AdminPagesLogic", "Domain controller address and port can't be empty!"))
    if (f.user === "" || f.password === "")
        return refuse(QT_TRANSLATE_NOOP("AdminPagesLogic", "Username and password can't be empty!"))
    var bind = splitBindUser(f.user)
    if (bind === null)
        return refuse(QT_TRANSLATE_NOOP("AdminPagesLogic",
                                         "Incorrect format of username field: use pattern 'domain\\user'"))
    if (f.userBase === "" || f.groupBase === "")
        return refuse(QT_TRANSLATE_NOOP("AdminPagesLogic", "User search base and group search base can't be empty!"))
    return { args: [f.typeId, bind[0], bind[1], f.password, f.protocol, f.address, f.port,
                    ldaps ? f.clientCert : "", ldaps ? f.rootCert : "", f.userBase, f.groupBase] }
}

// {warning} or {list}: the pending associations with the pair added.
function addAssociation(list, group, role) {
    if (group === "")
        return { warning: [QT_TRANSLATE_NOOP("AdminPagesLogic", "Group name can`t be empty")] }
    for (var i = 0; i < list.length; ++i)
        if (list[i].group === group)
            return { warning: [QT_TRANSLATE_NOOP("AdminPagesLogic", "This group is already in the list")] }
    var out = list.slice()
    out.push({ group: group, role: role })
    return { list: out }
}
