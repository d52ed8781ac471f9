// Tape libraries: device listings of the media server, changer status texts from fixture files
// (one per changer device, what the changer holds), and the tape service requests, carried out on
// the catalogue as the real server does: a tl_task_queue row per task, done at once; imports,
// exports and moves change slots and cartridges; cartridge statuses, library removal.
#include "answers.h"

#include "ks_payload.h"

#include <cctype>
#include <fstream>
#include <functional>
#include <vector>

#ifndef KSM_SIM_FIXTURES
// Being relative, this default depends on the directory the process runs in; a build can define
// the macro to point elsewhere.
#define KSM_SIM_FIXTURES "fixtures"
#endif

namespace {

// Besides splitting the fields, this separator closes the two ERASE request strings in the table
// below, so a change here also changes what those entries match.
const std::string SEP = ":PWD_SEPARATE:";
const std::string TASK_CREATED = "TAPE LIBRARY SERVICE TASK WAS CREATED IN THE QUEUE";

// Tape service task types of tl_task_queue.type; 10 (inventory) comes with its request.
enum TaskType {
    // These values are written to the catalogue as they stand, so they must keep agreeing with the
    // task types stored there; renumbering one changes the meaning of new rows.
    Format = 1,
    Check = 2,
    EraseLong = 3,
    EraseShort = 4,
    Export = 5,
    Import = 6,
    Move = 7,
    Clean = 8
};

// Cartridge statuses of tape_cartriges.status.
enum CartridgeStatus { Ready = 1, Frozen = 2, Suspended = 3, Exported = 4 };

// The status of a task the server has carried out (tl_task_status_types).
const std::string DONE = "4";

Reply keyword(std::string text, std::optional<std::string> payload = std::nullopt)
{
    return Reply{std::move(text), std::move(payload), 0};
}

// The arguments after user and password.
std::vector<std::string> arguments(const std::string& request, const std::string& wire)
{
    // Splitting starts behind the request string, so the first field is the user. This matters for
    // the ERASE requests, whose strings contain a separator themselves: splitting from the start
    // would shift their arguments by one. A tail of u, p, 1 and /dev/sg3 gives the arguments 1 and
    // /dev/sg3.
    std::vector<std::string> fields;
    std::size_t from = wire.size();
    for (;;) {
        const std::size_t at = request.find(SEP, from);
        // The last field has no separator after it and runs to the end. Empty fields are kept, so
        // the later arguments hold their positions.
        fields.push_back(request.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            break;
        from = at + SEP.size();
    }
    return fields.size() > 2 ? std::vector<std::string>(fields.begin() + 2, fields.end())
                             : std::vector<std::string>();
}

// Positions past the end read as an empty string, which lets handlers address optional or missing
// arguments directly.
std::string arg(const std::vector<std::string>& a, std::size_t i)
{
    return i < a.size() ? a[i] : std::string();
}

ks_lsscsi device(const char* scsi, const char* type, const char* product, const char* path, const char* sg,
                 const char* serial)
{
    // The values fill ks_lsscsi by position, so their order must follow the order of its members.
    // Vendor, revision and the closing zero are the same for the changer and both drives.
    return ks_lsscsi{scsi, type, "HPE", product, "J5AW", path, sg, serial, 0};
}

// The demo media server's changer and its two drives, keyed by transfer element.
ks_ext_lsscsi demoChanger()
{
    ks_ext_lsscsi changer;
    changer.device = device("[3:0:0:1]", "mediumx", "MSL G3 Series", "-", "/dev/sg3", "DEC0123456");
    changer.related_devices["0"] =
        device("[3:0:0:0]", "tape", "Ultrium 7-SCSI", "/dev/st0", "/dev/sg2", "HU1234ABCD");
    changer.related_devices["1"] =
        device("[3:0:0:2]", "tape", "Ultrium 7-SCSI", "/dev/st1", "/dev/sg4", "HU1234ABCE");
    return changer;
}

Reply listing(bool extended)
{
    // Both listings come from the same demo changer and so cannot disagree. The extended one keeps
    // the drives nested under their changer; the plain one flattens them into a single list with
    // the changer first.
    const ks_ext_lsscsi changer = demoChanger();
    if (extended)
        return keyword("SEND REQUESTED EXT LSSCSI", ks_payload::frame(ks_payload::ext_lsscsi_list{changer}));
    ks_payload::lsscsi_list devices{changer.device};
    for (const auto& [element, drive] : changer.related_devices)
        devices.push_back(drive);
    return keyword("SEND REQUESTED LSSCSI", ks_payload::frame(devices));
}

// The changer's status lines: the fixture named after the device's last path part; only plain
// names are looked up. Empty for a changer the server does not know.
ks_payload::text_list changerLines(const std::string& devicePath)
{
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole string is the name.
    // For /dev/sg3 the name is sg3 and the file tape/sg3.mtx; a path ending in a slash leaves an
    // empty name, which is not looked up.
    const std::string name = devicePath.substr(devicePath.rfind('/') + 1);
    bool plain = !name.empty();
    // The cast is needed because isalnum is undefined for negative char values. Dots are not
    // accepted, so a name such as .. never becomes part of a file path.
    for (char c : name)
        plain = plain && (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_');
    // For a refused name the stream gets an empty path and does not open, so it ends in an empty
    // list just as a missing fixture does.
    std::ifstream in(plain ? std::string(KSM_SIM_FIXTURES) + "/tape/" + name + ".mtx" : std::string());
    ks_payload::text_list lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

Reply changerStatus(const std::string& devicePath)
{
    const ks_payload::text_list lines = changerLines(devicePath);
    // An unknown changer and an empty fixture file cannot be told apart here; both get this
    // answer.
    if (lines.empty())
        return keyword("TAPE LIBRARY SYNC MTX STATUS IS EMPTY");
    return keyword("SEND REQUESTED MTX STATUS", ks_payload::frame(lines));
}

std::string trimmed(const std::string& s)
{
    // A string of blanks alone has no first character to keep and must return early, as the npos
    // result would not be a valid start for substr.
    const std::size_t from = s.find_first_not_of(" \t");
    if (from == std::string::npos)
        return {};
    return s.substr(from, s.find_last_not_of(" \t") - from + 1);
}

// One storage element as the changer reports it: an import/export slot or not, and the volume
// tag of the cartridge in it (empty when it holds none).
struct HeldSlot
{
    // Set from the IMPORT/EXPORT mark on the slot's line; importCartridge accepts no slot without
    // it.
    bool mail = false;
    std::string tag;
};

// No value means that no line reports this slot, while a slot with an empty tag was found but
// shows no tagged cartridge. importCartridge answers the two cases differently. The number is
// compared as text, so 05 does not find slot 5.
std::optional<HeldSlot> heldSlot(const ks_payload::text_list& lines, const std::string& number)
{
    const std::string marker = "Storage Element ";
    for (const std::string& line : lines) {
        const std::size_t at = line.find(marker);
        // A drive line names the storage element its cartridge came from.
        if (at == std::string::npos || line.find("Data Transfer Element") != std::string::npos)
            continue;
        const std::size_t from = at + marker.size();
        // The whole run of digits is compared, so a request for slot 2 does not match the line of
        // slot 24. Later searches start at its end and look only at what follows the slot number.
        const std::size_t end = line.find_first_not_of("0123456789", from);
        if (end == from || line.substr(from, end - from) != number)
            continue;
        HeldSlot slot;
        slot.mail = line.find("IMPORT/EXPORT", end) != std::string::npos;
        const std::size_t tag = line.find("VolumeTag", end);
        // The equals sign is searched for separately because blanks may stand around it: both
        // VolumeTag=ABC123L7 and VolumeTag = ABC123L7 give ABC123L7 after trimming. The tag is
        // taken only if the line also says Full.
        const std::size_t equals = tag == std::string::npos ? tag : line.find('=', tag);
        if (line.find(":Full", end) != std::string::npos && equals != std::string::npos)
            slot.tag = trimmed(line.substr(equals + 1));
        return slot;
    }
    return std::nullopt;
}

// The tape type a volume tag names: LTO generation (or cleaning) by its last two characters.
std::string tapeType(const std::string& tag)
{
    // The result must match a name in tape_types, where importCartridge looks it up. ABC123L7
    // gives LTO-7 and CLN001L1 gives CLEAN; a tag of another length, without L in seventh place or
    // with another last character gives Unknown.
    if (tag.size() != 8 || tag[6] != 'L')
        return "Unknown";
    switch (tag[7]) {
    case '1':
        return "CLEAN";
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
        return std::string("LTO-") + tag[7];
    default:
        return "Unknown";
    }
}

// The return value tells whether the statement ran, not whether the cartridge is known: for an
// unknown tag the subquery gives null and the table decides about the row. Cleaning a drive
// concerns no cartridge and passes no tag.
bool queueTask(const CatalogueAccess& c, int type, const std::optional<std::string>& volumeTag,
               const std::string& argument)
{
    return c
        .execute("INSERT INTO tl_task_queue (type, cartrige, status, argument) VALUES ($1::integer, "
                 "(SELECT tc_id FROM tape_cartriges WHERE volume_tag = $2), $3::integer, $4)",
                 {std::to_string(type), volumeTag, DONE, argument})
        .has_value();
}

Reply cartridgeTask(const CatalogueAccess& c, int type, const std::vector<std::string>& a,
                    const std::string& argument)
{
    // The volume tag is the third argument, at the same position as in the export and move
    // requests.
    if (!queueTask(c, type, arg(a, 2), argument))
        return keyword("TAPE LIBRARY SERVICE TASK WAS DECLINED");
    return keyword(TASK_CREATED);
}

// The cartridge the operator put into an import/export slot goes into the catalogue: a new
// cartridge of the chosen pool (its type by its tag), or the known one moved to that pool and
// ready again, in that slot and no other.
Reply importCartridge(const CatalogueAccess& c, const std::vector<std::string>& a)
{
    // Arguments are library id, changer device, slot number and pool name. What the changer
    // reports is read first, since the volume tag comes from there and not from the request.
    const std::optional<HeldSlot> held = heldSlot(changerLines(arg(a, 1)), arg(a, 2));
    if (!held || !held->mail)
        return keyword("IMPORT CARTRIGE FAILED");
    if (held->tag.empty())
        return keyword("TAPE LIBRARY IO SLOT IS EMPTY");
    // One statement does everything, so a failure leaves no half-made import. Its parts see the
    // same snapshot and a row may be updated only once, which is why left_behind excludes the slot
    // that placed fills. The pool must be of type 2 or 6 and on the library's media server.
    // Without slot or pool no cartridge is written, and without a cartridge nothing is placed or
    // queued. On a known tag only pool and status change; type and description stay.
    const auto rows = c.execute(
        "WITH slot AS (SELECT s.sl_id FROM library_slots s JOIN medium_changers m ON m.changer_id = "
        "s.medium_changer WHERE m.library = $1::integer AND m.device = $2 AND s.sys_slot_number = "
        "$3::integer "
        "AND s.slot_type = 2), "
        "pool AS (SELECT p.id FROM pool_list p JOIN tape_libraries l ON l.media_server = p.media_server "
        "WHERE l.lib_id = $1::integer AND p.pool_name = $4 AND p.pool_type IN (2, 6)), "
        "cartridge AS (INSERT INTO tape_cartriges (type, pool, volume_tag, description, status) "
        "SELECT (SELECT tt_id FROM tape_types WHERE type = $6), pool.id, $5, '', $7::integer FROM pool "
        "WHERE EXISTS (SELECT FROM slot) ON CONFLICT (volume_tag) DO UPDATE SET pool = EXCLUDED.pool, "
        "status = EXCLUDED.status RETURNING tc_id), "
        "left_behind AS (UPDATE library_slots SET cartrige = NULL WHERE cartrige IN (SELECT tc_id FROM "
        "cartridge) AND sl_id NOT IN (SELECT sl_id FROM slot)), "
        "placed AS (UPDATE library_slots SET cartrige = (SELECT tc_id FROM cartridge) WHERE sl_id IN "
        "(SELECT sl_id FROM slot) AND EXISTS (SELECT FROM cartridge) RETURNING cartrige), "
        "task AS (INSERT INTO tl_task_queue (type, cartrige, status, argument) SELECT $8::integer, "
        "cartrige, $9::integer, $10 FROM placed) "
        "SELECT (SELECT count(*) FROM slot), (SELECT count(*) FROM placed)",
        {arg(a, 0), arg(a, 1), arg(a, 2), arg(a, 3), held->tag, tapeType(held->tag), std::to_string(Ready),
         std::to_string(Import), DONE, arg(a, 2) + " " + arg(a, 3)});
    // The slot count has to be tested first, because without a slot nothing is placed either.
    // Counts 0 and 0 mean the catalogue has no such import/export slot; 1 and 0 mean the slot
    // exists but no suitable pool was found.
    if (!rows || rows->empty() || rows->front().at(0) == "0")
        return keyword("IMPORT CARTRIGE FAILED");
    if (rows->front().at(1) == "0")
        return keyword("WRONG POOL TO IMPORT TAPE CARTRIGE");
    return keyword("IMPORT CARTRIGE SUCCEEDED");
}

// The cartridge leaves its slot of the library and is marked exported; not while tasks of its
// own wait or run.
Reply exportCartridge(const CatalogueAccess& c, const std::vector<std::string>& a)
{
    // An aggregate returns one row even when no task matches, so the test below looks at the text
    // and not at the number of rows. Tasks queued by this code are stored with status 4 and do not
    // hold up an export.
    const auto live = c.execute("SELECT string_agg(id::text, ', ' ORDER BY id) FROM tl_task_queue WHERE "
                                "status IN (1, 2, 3) AND cartrige = (SELECT tc_id FROM tape_cartriges "
                                "WHERE volume_tag = $1)",
                                {arg(a, 2)});
    if (live && !live->empty() && !live->front().at(0).empty())
        return keyword("CANT EXPORT TASKS RUN:" + live->front().at(0));
    // Each step feeds on the one before: only a cartridge taken out of a slot of this library and
    // changer is marked, and only a marked one gets a task. A cartridge lying elsewhere therefore
    // changes nothing, and the count is 0.
    const auto rows = c.execute(
        "WITH cartridge AS (SELECT tc_id FROM tape_cartriges WHERE volume_tag = $3), "
        "emptied AS (UPDATE library_slots SET cartrige = NULL WHERE cartrige IN (SELECT tc_id FROM "
        "cartridge) "
        "AND medium_changer IN (SELECT changer_id FROM medium_changers WHERE library = $1::integer AND "
        "device = $2) RETURNING sl_id), "
        "marked AS (UPDATE tape_cartriges SET status = $4::integer WHERE tc_id IN (SELECT tc_id FROM "
        "cartridge) AND EXISTS (SELECT FROM emptied) RETURNING tc_id), "
        "task AS (INSERT INTO tl_task_queue (type, cartrige, status, argument) SELECT $5::integer, tc_id, "
        "$6::integer, '' FROM marked) "
        "SELECT count(*) FROM marked",
        {arg(a, 0), arg(a, 1), arg(a, 2), std::to_string(Exported), std::to_string(Export), DONE});
    if (!rows || rows->empty() || rows->front().at(0) == "0")
        return keyword("CARTRIGE IS OUT OF THE LIBRARY");
    return keyword(TASK_CREATED);
}

// The cartridge goes from its slot to an empty slot of the same changer.
Reply moveCartridge(const CatalogueAccess& c, const std::vector<std::string>& a)
{
    // Emptying requires a target and filling requires a source, so the cartridge is either moved
    // completely or left where it is. All parts judge the slots as they were before the statement:
    // moving from slot 5 to slot 5 is declined, because the target must already be empty.
    const auto rows = c.execute(
        "WITH cartridge AS (SELECT tc_id FROM tape_cartriges WHERE volume_tag = $3), "
        "changer AS (SELECT changer_id FROM medium_changers WHERE library = $1::integer AND device = $2), "
        "source AS (SELECT sl_id FROM library_slots WHERE medium_changer IN (SELECT changer_id FROM changer) "
        "AND cartrige IN (SELECT tc_id FROM cartridge)), "
        "target AS (SELECT sl_id FROM library_slots WHERE medium_changer IN (SELECT changer_id FROM changer) "
        "AND sys_slot_number = $4::integer AND cartrige IS NULL), "
        "emptied AS (UPDATE library_slots SET cartrige = NULL WHERE sl_id IN (SELECT sl_id FROM source) AND "
        "EXISTS (SELECT FROM target)), "
        "filled AS (UPDATE library_slots SET cartrige = (SELECT tc_id FROM cartridge) WHERE sl_id IN (SELECT "
        "sl_id FROM target) AND EXISTS (SELECT FROM source) RETURNING cartrige), "
        "task AS (INSERT INTO tl_task_queue (type, cartrige, status, argument) SELECT $5::integer, cartrige, "
        "$6::integer, $4 FROM filled) "
        "SELECT count(*) FROM filled",
        {arg(a, 0), arg(a, 1), arg(a, 2), arg(a, 3), std::to_string(Move), DONE});
    // A zero count covers an unknown tag, a cartridge outside this changer, and a target slot that
    // is missing or occupied; the client gets the same answer for all of them.
    if (!rows || rows->empty() || rows->front().at(0) == "0")
        return keyword("TAPE LIBRARY SERVICE TASK WAS DECLINED");
    return keyword(TASK_CREATED);
}

// Each tag is updated on its own, and a failure does not stop the rest. With tags A, B and C and B
// unknown, A and C are switched and the answer names B. An empty list answers ok.
Reply switchStatus(const CatalogueAccess& c, int status, const std::vector<std::string>& tags)
{
    std::string failed;
    for (const std::string& tag : tags) {
        const auto rows = c.execute("UPDATE tape_cartriges SET status = $1::integer WHERE volume_tag = $2 "
                                    "RETURNING tc_id",
                                    {std::to_string(status), tag});
        if (!rows || rows->empty())
            failed += (failed.empty() ? "" : ", ") + tag;
    }
    if (!failed.empty())
        return keyword("SRV MSG CANT SWITCH TAPE ANY LIBRARY CARTRIDGE STATUS:" + failed);
    return keyword("ok");
}

Reply changeCartridges(const CatalogueAccess& c, const std::vector<std::string>& a)
{
    // Arguments 0 to 2 are the new tag, pool and description, applied to each cartridge id from
    // position 3 on. An empty tag keeps the present one, which is needed when several cartridges
    // are changed, while pool and description are overwritten.
    for (std::size_t i = 3; i < a.size(); ++i) {
        const auto rows = c.execute("UPDATE tape_cartriges SET volume_tag = COALESCE(NULLIF($1, ''), "
                                    "volume_tag), pool = $2::integer, "
                                    "description = $3 WHERE tc_id = $4::integer RETURNING tc_id",
                                    {arg(a, 0), arg(a, 1), arg(a, 2), a[i]});
        // The first failure ends the loop and is the only id reported; cartridges earlier in the
        // list have been changed by then.
        if (!rows || rows->empty())
            return keyword("CHANGE ANY TAPE LIBRARY CARTRIDGES FAILED:" + a[i]);
    }
    return keyword("CHANGE TAPE LIBRARY CARTRIDGES SUCCEEDED");
}

Reply addCartridge(const CatalogueAccess& c, const std::vector<std::string>& a)
{
    // The type arrives as a name and is turned into its id by the subquery. Success answers with
    // the new cartridge id, failure with the volume tag from the request.
    const auto rows =
        c.execute("INSERT INTO tape_cartriges (volume_tag, pool, type, description) VALUES ($1, "
                  "$2::integer, (SELECT tt_id FROM tape_types WHERE type = $3), $4) RETURNING tc_id",
                  {arg(a, 0), arg(a, 1), arg(a, 2), arg(a, 3)});
    if (!rows || rows->empty())
        return keyword("SERVER MSG ADD TAPE CARTRIDGE FAILED:" + arg(a, 0));
    return keyword("SERVER MSG ADD TAPE CARTRIDGE SUCCEEDED:" + rows->front().front());
}

// Cartridges still in a slot or a drive stay.
Reply removeCartridges(const CatalogueAccess& c, const std::vector<std::string>& ids)
{
    std::string failed;
    for (const std::string& id : ids) {
        // The filter on null slots is essential: in SQL, NOT IN is never true when its list
        // contains a null, so a single empty slot would otherwise block every removal. Slots refer
        // to cartridges by id, drives by volume tag, hence two separate conditions.
        const auto rows = c.execute(
            "DELETE FROM tape_cartriges WHERE tc_id = $1::integer AND tc_id NOT IN (SELECT cartrige FROM "
            "library_slots WHERE cartrige IS NOT NULL) AND volume_tag NOT IN (SELECT volume_tag FROM "
            "loaded_cartriges) RETURNING tc_id",
            {id});
        // An unknown id and a cartridge still in use both delete no row and are listed together;
        // the remaining ids are still processed.
        if (!rows || rows->empty())
            failed += (failed.empty() ? "" : ", ") + id;
    }
    if (!failed.empty())
        return keyword("SERVER MSG REMOVE TAPE CARTRIDGES FAILED:" + failed);
    return keyword("SERVER MSG REMOVE TAPE CARTRIDGES SUCCEEDED:");
}

Reply deleteLibrary(const CatalogueAccess& c, const std::string& library)
{
    // The statement names the library's row alone; what happens to its changers and slots is left
    // to the constraints of the catalogue.
    const auto rows =
        c.execute("DELETE FROM tape_libraries WHERE lib_id = $1::integer RETURNING lib_id", {library});
    if (!rows || rows->empty())
        return keyword("TAPE LIBRARY DELETING FAILED");
    return keyword("TAPE LIBRARY WAS DELETED");
}

using Handler = std::function<std::optional<Reply>(const std::vector<std::string>&, const CatalogueAccess&)>;

// Handlers here return an optional reply, so an entry can match its request string and still
// decline, as the service task entry does for types other than 10.
const std::vector<std::pair<std::string, Handler>>& handlers()
{
    static const std::vector<std::pair<std::string, Handler>> list{
        {"GET MEDIA_SERVER LSSCSI:", [](const auto&, const auto&) { return listing(false); }},
        {"GET MEDIA_SERVER EXT LSSCSI:", [](const auto&, const auto&) { return listing(true); }},
        {"GET MTX STATUS:", [](const auto& a, const auto&) { return changerStatus(arg(a, 1)); }},
        {"SYNC TAPE LIBRARY:",
         [](const auto&, const auto&) { return keyword("TAPE LIBRARY SYNC SUCCEEDED"); }},
        {"CLEAN TAPE DRIVE:",
         [](const auto& a, const auto& c) {
             // The first argument is stored as the task's argument, and no cartridge is named.
             return queueTask(c, Clean, std::nullopt, arg(a, 0))
                        ? keyword(TASK_CREATED)
                        : keyword("TAPE LIBRARY SERVICE TASK WAS DECLINED");
         }},
        {"FORMAT CARTRIGE:", [](const auto& a, const auto& c) { return cartridgeTask(c, Format, a, ""); }},
        {"LTFSCK CARTRIGE:", [](const auto& a, const auto& c) { return cartridgeTask(c, Check, a, ""); }},
        {"ERASE CARTRIGE:LONG" + SEP,
         [](const auto& a, const auto& c) { return cartridgeTask(c, EraseLong, a, ""); }},
        {"ERASE CARTRIGE:SHORT" + SEP,
         [](const auto& a, const auto& c) { return cartridgeTask(c, EraseShort, a, ""); }},
        {"EXPORT CARTRIGE:", [](const auto& a, const auto& c) { return exportCartridge(c, a); }},
        {"MOVE CARTRIGE TO SLOT:", [](const auto& a, const auto& c) { return moveCartridge(c, a); }},
        {"IMPORT CARTRIGE:", [](const auto& a, const auto& c) { return importCartridge(c, a); }},
        {"DELETE TAPE LIBRARY:", [](const auto& a, const auto& c) { return deleteLibrary(c, arg(a, 0)); }},
        // Other service tasks belong to other areas: only the inventory (type 10) is answered here.
        {"CREATE SERVICE TASK:",
         [](const auto& a, const auto& c) -> std::optional<Reply> {
             // The empty result passes through answerTape unchanged, so the caller sees the same
             // as for a request that matches no entry.
             if (arg(a, 0) != "10")
                 return std::nullopt;
             // Argument 1 is stored with every task, and each argument from position 2 on is a
             // volume tag with a task row of its own. Rows queued before a failure remain.
             for (std::size_t i = 2; i < a.size(); ++i)
                 if (!queueTask(c, 10, a[i], arg(a, 1)))
                     return keyword("TAPE LIBRARY SERVICE TASK WAS DECLINED");
             return keyword(TASK_CREATED);
         }},
        {"KSM MSG FREEZE TAPE LIBRARY CARTRIDGE:",
         [](const auto& a, const auto& c) { return switchStatus(c, Frozen, a); }},
        {"KSM MSG UNFREEZE TAPE LIBRARY CARTRIDGE:",
         [](const auto& a, const auto& c) { return switchStatus(c, Ready, a); }},
        {"KSM MSG SUSPEND TAPE LIBRARY CARTRIDGE:",
         [](const auto& a, const auto& c) { return switchStatus(c, Suspended, a); }},
        {"KSM MSG UNSUSPEND TAPE LIBRARY CARTRIDGE:",
         [](const auto& a, const auto& c) { return switchStatus(c, Ready, a); }},
        {"CHANGE TAPE LIBRARY CARTRIDGES:",
         [](const auto& a, const auto& c) { return changeCartridges(c, a); }},
        {"KSM MSG ADD TAPE CARTRIDGE:", [](const auto& a, const auto& c) { return addCartridge(c, a); }},
        {"KSM MSG REMOVE TAPE CARTRIDGES:",
         [](const auto& a, const auto& c) { return removeCartridges(c, a); }},
    };
    return list;
}

} // namespace

Answer answerTape(const std::string& request, const ServerSettings& settings)
{
    // The first matching entry settles the answer: the search does not go on when its handler
    // returns nothing. compare stops at the end of a shorter request, so a truncated request
    // string does not match.
    for (const auto& [wire, handler] : handlers())
        if (request.compare(0, wire.size(), wire) == 0)
            return handler(arguments(request, wire), settings.catalogue);
    return std::nullopt;
}
