// Tape libraries: device listings of the media server, changer status texts from fixture files
// (one per changer device), and the tape service requests, written to the catalogue as the real
// server would: a tl_task_queue row per cartridge, cartridge rows and statuses, library removal.
#include "answers.h"

#include "ks_payload.h"

#include <cctype>
#include <fstream>
#include <functional>
#include <vector>

#ifndef KSM_SIM_FIXTURES
#define KSM_SIM_FIXTURES "fixtures"
#endif

namespace {

const std::string SEP = ":PWD_SEPARATE:";
const std::string TASK_CREATED = "TAPE LIBRARY SERVICE TASK WAS CREATED IN THE QUEUE";

// Tape service task types of tl_task_queue.type; 10 (inventory) comes with its request.
enum TaskType {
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
enum CartridgeStatus { Ready = 1, Frozen = 2, Suspended = 3 };

Reply keyword(std::string text, std::optional<std::string> payload = std::nullopt)
{
    return Reply{std::move(text), std::move(payload), 0};
}

// The arguments after user and password.
std::vector<std::string> arguments(const std::string& request, const std::string& wire)
{
    std::vector<std::string> fields;
    std::size_t from = wire.size();
    for (;;) {
        const std::size_t at = request.find(SEP, from);
        fields.push_back(request.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            break;
        from = at + SEP.size();
    }
    return fields.size() > 2 ? std::vector<std::string>(fields.begin() + 2, fields.end())
                             : std::vector<std::string>();
}

std::string arg(const std::vector<std::string>& a, std::size_t i)
{
    return i < a.size() ? a[i] : std::string();
}

ks_lsscsi device(const char* scsi, const char* type, const char* product, const char* path, const char* sg,
                 const char* serial)
{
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
    const ks_ext_lsscsi changer = demoChanger();
    if (extended)
        return keyword("SEND REQUESTED EXT LSSCSI", ks_payload::frame(ks_payload::ext_lsscsi_list{changer}));
    ks_payload::lsscsi_list devices{changer.device};
    for (const auto& [element, drive] : changer.related_devices)
        devices.push_back(drive);
    return keyword("SEND REQUESTED LSSCSI", ks_payload::frame(devices));
}

// The fixture named after the device's last path part; only plain names are looked up.
Reply changerStatus(const std::string& devicePath)
{
    const std::string name = devicePath.substr(devicePath.rfind('/') + 1);
    bool plain = !name.empty();
    for (char c : name)
        plain = plain && (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_');
    std::ifstream in(plain ? std::string(KSM_SIM_FIXTURES) + "/tape/" + name + ".mtx" : std::string());
    ks_payload::text_list lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    if (lines.empty())
        return keyword("TAPE LIBRARY SYNC MTX STATUS IS EMPTY");
    return keyword("SEND REQUESTED MTX STATUS", ks_payload::frame(lines));
}

bool queueTask(const CatalogueAccess& c, int type, const std::optional<std::string>& volumeTag,
               const std::string& argument)
{
    return c
        .execute("INSERT INTO tl_task_queue (type, cartrige, argument) VALUES ($1::integer, "
                 "(SELECT tc_id FROM tape_cartriges WHERE volume_tag = $2), $3)",
                 {std::to_string(type), volumeTag, argument})
        .has_value();
}

Reply cartridgeTask(const CatalogueAccess& c, int type, const std::vector<std::string>& a,
                    const std::string& argument)
{
    if (!queueTask(c, type, arg(a, 2), argument))
        return keyword("TAPE LIBRARY SERVICE TASK WAS DECLINED");
    return keyword(TASK_CREATED);
}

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
    for (std::size_t i = 3; i < a.size(); ++i) {
        const auto rows = c.execute("UPDATE tape_cartriges SET volume_tag = COALESCE(NULLIF($1, ''), "
                                    "volume_tag), pool = $2::integer, "
                                    "description = $3 WHERE tc_id = $4::integer RETURNING tc_id",
                                    {arg(a, 0), arg(a, 1), arg(a, 2), a[i]});
        if (!rows || rows->empty())
            return keyword("CHANGE ANY TAPE LIBRARY CARTRIDGES FAILED:" + a[i]);
    }
    return keyword("CHANGE TAPE LIBRARY CARTRIDGES SUCCEEDED");
}

Reply addCartridge(const CatalogueAccess& c, const std::vector<std::string>& a)
{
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
        const auto rows = c.execute(
            "DELETE FROM tape_cartriges WHERE tc_id = $1::integer AND tc_id NOT IN (SELECT cartrige FROM "
            "library_slots WHERE cartrige IS NOT NULL) AND volume_tag NOT IN (SELECT volume_tag FROM "
            "loaded_cartriges) RETURNING tc_id",
            {id});
        if (!rows || rows->empty())
            failed += (failed.empty() ? "" : ", ") + id;
    }
    if (!failed.empty())
        return keyword("SERVER MSG REMOVE TAPE CARTRIDGES FAILED:" + failed);
    return keyword("SERVER MSG REMOVE TAPE CARTRIDGES SUCCEEDED:");
}

Reply deleteLibrary(const CatalogueAccess& c, const std::string& library)
{
    const auto rows =
        c.execute("DELETE FROM tape_libraries WHERE lib_id = $1::integer RETURNING lib_id", {library});
    if (!rows || rows->empty())
        return keyword("TAPE LIBRARY DELETING FAILED");
    return keyword("TAPE LIBRARY WAS DELETED");
}

using Handler = std::function<std::optional<Reply>(const std::vector<std::string>&, const CatalogueAccess&)>;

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
        {"EXPORT CARTRIGE:", [](const auto& a, const auto& c) { return cartridgeTask(c, Export, a, ""); }},
        {"MOVE CARTRIGE TO SLOT:",
         [](const auto& a, const auto& c) { return cartridgeTask(c, Move, a, arg(a, 3)); }},
        {"IMPORT CARTRIGE:",
         [](const auto& a, const auto& c) {
             return queueTask(c, Import, std::nullopt, arg(a, 2) + " " + arg(a, 3))
                        ? keyword("IMPORT CARTRIGE SUCCEEDED")
                        : keyword("IMPORT CARTRIGE FAILED");
         }},
        {"DELETE TAPE LIBRARY:", [](const auto& a, const auto& c) { return deleteLibrary(c, arg(a, 0)); }},
        // Other service tasks belong to other areas: only the inventory (type 10) is answered here.
        {"CREATE SERVICE TASK:",
         [](const auto& a, const auto& c) -> std::optional<Reply> {
             if (arg(a, 0) != "10")
                 return std::nullopt;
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
    for (const auto& [wire, handler] : handlers())
        if (request.compare(0, wire.size(), wire) == 0)
            return handler(arguments(request, wire), settings.catalogue);
    return std::nullopt;
}
