.pragma library

// The rules of the tape library pages that do not need a window: which cartridge operations a
// selection allows, which rows a confirmed operation works on, and how the server's device
// listings become table rows.

var EMPTY = "Empty"
var MAIL_SLOT = "Storage Element Import/Export"
var CLEAN = "CLEAN"

// Cartridge status flags: catalogue status s has the flag 1 << s.
var NotReady = 0x1, Ready = 0x2, Frozen = 0x4, Suspended = 0x8, Exported = 0x10, Error = 0x20

// The pill of each cartridge status (catalogue number -> kind of the shared status colours).
var CARTRIDGE_STATUS_KINDS = { "0": "warning", "1": "success", "2": "progress", "3": "warning", "4": "off", "5": "error" }

function flagOf(status) {
    if (status === undefined || status === null || status === "")
        return 0
    var s = Number(status)
    return isNaN(s) || s < 0 || s > 5 ? 0 : (1 << s)
}

// A row of either table as the operations see it: {slot, slotType, tag, tapeType, status}.
// The loaded-tapes table has no slot type and never an "Empty" tag.
function slotRow(slot, slotType, tag, tapeType, status) {
    return { slot: slot, slotType: slotType, tag: tag, tapeType: tapeType, status: status }
}

// A cartridge cell as shown: the slots query's "Empty" translated, volume tags as they are.
function tagText(tag) { return tag === EMPTY ? qsTranslate("TapeLogic", "Empty") : tag }

function isEmpty(row) { return row.tag === EMPTY || row.tag === "" || row.tag === undefined || row.tag === null }
function has(row, flags) { return (flagOf(row.status) & flags) !== 0 }

// What the slots page may offer. s: {serviceMode, permitted, slots: [rows], loaded: [rows]}.
// Move, Check and Erase need service mode; Format, Import, Export and Inventory do not.
function enabledOperations(s) {
    var base = s.permitted
    var service = base && s.serviceMode
    var slots = s.slots || [], loaded = s.loaded || []
    var any = slots.length > 0 || loaded.length > 0
    var oneSlot = slots.length === 1 ? slots[0] : null
    var erase = false
    if (oneSlot)
        erase = !isEmpty(oneSlot) && !has(oneSlot, Suspended | Frozen | Exported)
    else if (slots.length === 0 && loaded.length === 1)
        erase = !has(loaded[0], Suspended | Frozen | Exported)
    else
        erase = any
    var mail = oneSlot !== null && oneSlot.slotType === MAIL_SLOT
    return {
        move: service && oneSlot !== null && !isEmpty(oneSlot) && !has(oneSlot, Exported),
        format: base && any,
        check: service && any,
        erase: service && erase,
        importCartridge: base && mail && (isEmpty(oneSlot) || has(oneSlot, Exported)),
        exportCartridge: base && mail && !isEmpty(oneSlot) && !has(oneSlot, Exported),
        inventory: base && any
    }
}

// The tags a confirmed Format, Check, Erase or Inventory works on, and whether rows were left
// out with a warning. Erase leaves frozen and suspended cartridges out without a warning.
function eligibleTags(rows, operation) {
    var tags = [], warn = false
    for (var i = 0; i < rows.length; ++i) {
        var r = rows[i]
        if (isEmpty(r) || r.tapeType === CLEAN || has(r, Exported)) {
            warn = true
            continue
        }
        if (operation === "erase" && has(r, Suspended | Frozen))
            continue
        tags.push(r.tag)
    }
    return { tags: tags, warn: warn }
}

// The rows an operation works on: the slot table when it has a selection, else the loaded one.
function workingRows(slots, loaded) { return slots.length > 0 ? slots : loaded }

function volumeList(rows) {
    return rows.map(function (r) { return r.tag }).join(", ")
}

// Numbers of the slots a cartridge can move into.
function emptySlots(allSlots) {
    var out = []
    for (var i = 0; i < allSlots.length; ++i)
        if (isEmpty(allSlots[i]))
            out.push(Number(allSlots[i].slot))
    return out.sort(function (a, b) { return a - b }).map(String)
}

// ---- the server's device listings (requests 257 and 258)

var CHANGER_FIELDS = 8, DRIVE_FIELDS = 10

function listingPart(reply, index, width) {
    if (!reply || reply.length <= index || !reply[index] || reply[index].length < 2)
        return []
    var count = Number(reply[index][0]), flat = reply[index][1] || []
    var out = []
    for (var i = 0; i < count && (i + 1) * width <= flat.length; ++i)
        out.push(flat.slice(i * width, (i + 1) * width).map(function (v) { return String(v) }))
    return out
}

// Changer rows: ID (1-based) then SCSI path, device type, vendor, product, revision, device path,
// SG device path, serial number.
function changerRows(reply) {
    return listingPart(reply, 0, CHANGER_FIELDS).map(function (f, i) {
        return { id: i + 1, scsiPath: f[0], deviceType: f[1], vendor: f[2], product: f[3], revision: f[4],
                 devicePath: f[5], sgPath: f[6], serial: f[7] }
    })
}

// Drive rows; `manual` takes the transfer element from the last character of the device path,
// `nstPath` turns the device path into its non-rewinding form.
function driveRows(reply, manual, nstPath) {
    return listingPart(reply, 1, DRIVE_FIELDS).map(function (f) {
        var element = manual ? f[6].charAt(f[6].length - 1) : f[9]
        return { changerSerial: f[0], scsiPath: f[1], deviceType: f[2], vendor: f[3], product: f[4],
                 revision: f[5], devicePath: nstPath ? nstPath(f[6]) : f[6], sgPath: f[7], serial: f[8],
                 element: String(element) }
    })
}

function driveCount(reply) {
    return reply && reply.length > 1 && reply[1] && reply[1].length > 0 ? Number(reply[1][0]) : 0
}

// The drives of a changer; a listing without serial numbers ties every drive to every changer.
function drivesOfChanger(drives, changerSerial) {
    if (String(changerSerial).indexOf("robot_serial_number") === 0)
        return drives.slice()
    return drives.filter(function (d) { return d.changerSerial === changerSerial })
}

function drivesNotPresent(drives, presentSerials) {
    return drives.filter(function (d) { return presentSerials.indexOf(d.serial) === -1 })
}

function changerValues(c) {
    return [c.scsiPath, c.vendor, c.product, c.sgPath, 0, "", c.serial]
}
function driveValues(d, library) {
    return [d.scsiPath, d.vendor, d.product, d.sgPath, d.devicePath, 1, library, Number(d.element), d.serial]
}

// ---- the library addition page's checks, in order; "" when the form may be sent

function additionError(mediaServer, pool, vendor, model, texts) {
    if (!mediaServer)
        return texts.mediaServer
    if (!pool)
        return texts.pool
    if (!vendor || !model)
        return texts.vendor + "\n" + texts.chooseChanger
    return ""
}

// ---- cartridge pool check before an addition: {kind: "inform"|"ask"|"none", ids, own, other}

function poolCheck(rows, chosenType) {
    var byType = { 2: [], 6: [] }
    for (var i = 0; i < rows.length; ++i) {
        var t = Number(rows[i].type), id = String(rows[i].lib)
        if (byType[t] !== undefined && byType[t].indexOf(id) === -1)
            byType[t].push(id)
    }
    var own = byType[Number(chosenType)] || []
    var any = byType[2].length + byType[6].length > 0
    if (!any)
        return { kind: "none", ids: [] }
    if (own.length > 0)
        return { kind: "inform", ids: own }
    return { kind: "ask", ids: [] }
}

// "LTFS" for pool type 2, "native" for 6; `other` gives the opposite one.
function poolKind(type, other) {
    var ltfs = Number(type) === 2
    return (ltfs !== !!other) ? "LTFS" : "native"
}

// Share of a cartridge type's space in use: "success" below 50 %, "warning" below 80 %, else "error".
function usageLevel(usedGb, totalGb) {
    if (!(totalGb > 0))
        return ""
    var share = usedGb / totalGb
    return share < 0.5 ? "success" : share < 0.8 ? "warning" : "error"
}
// The same share in whole per cent, which the mark's tooltip gives; -1 where the space is unknown.
function usagePercent(usedGb, totalGb) {
    return totalGb > 0 ? Math.round(100 * usedGb / totalGb) : -1
}
