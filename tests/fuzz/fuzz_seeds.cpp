// Writes a starting corpus for fuzz_server_reply: one input per payload keyword, with a valid frame,
// and the hostile replies the decoder refuses: trees nested far too deep, frames cut short or
// beyond the limit, status lines whose slot count is no int.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "fuzz_input.h"
#include "hostile_payloads.h"
#include "ks_payload.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: fuzz_server_reply_seeds <corpus folder>\n";
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    int n = 0;
    auto write = [&n, folder = std::string(argv[1])](const FuzzInput& in) {
        std::ofstream(folder + "/seed-" + std::to_string(n++), std::ios::binary) << in.join();
    };
    ks_payload::payload_members p;
    p.header_labels = p.resource_list = p.restore_parameters = p.backup_parameters = {"a", "b c"};
    p.crypto_algorithms = p.bucket_list = p.backup_resources = {"x"};
    p.mtx_status = {"  Storage Changer /dev/sg3:2 Drives, 24 Slots ( 1 Import/Export )",
                    "Data Transfer Element 0:Empty", "      Storage Element 1 IMPORT/EXPORT:Full"};
    p.catalog = {{"/", 0}, {"/etc", 0}};
    ks_lsscsi changer{"[0]", "mediumx", "V", "P", "R", "/dev/ch0", "/dev/sg0", "S", 0};
    ks_lsscsi tape{"[1]", "tape", "V", "P", "R", "/dev/st0", "/dev/sg1", "T", 0};
    p.lsscsi_devices = {tape, changer, tape};
    p.ext_lsscsi_devices = {{changer, {{"1", tape}}, 0}};
    p.cloud_info = {{"k", "v"}};
    p.task_log = p.tape_cartridges = p.health_check = "log \x1B[1mtext\x1B[0m";
    p.file_listing.put("Files.f.filename", "a");
    for (const char* k : {"owner", "size", "date", "time", "permissions"})
        p.file_listing.put(std::string("Files.f.") + k, "1");
    for (const char* k : {"device", "file_path", "id", "repository_id", "size", "type", "owner",
                          "repository_created_at", "updated_at", "permissions"})
        p.granular_files.put(std::string("g.") + k, "1");
    p.entities_desc.put("a.b", "c");
    p.repositories = p.entities_desc;
    p.email_users.put("u.email", "a@b");
    p.mailbox_folders.put("f.name", "Inbox");
    p.mailbox_folders.put("f.full_name", "u/Inbox");
    p.mailbox_messages.put("m.path", "/1");

    for (const auto& row : ks_payload::payload_keywords)
        write({"GET FILE LIST RECORD ID:1", row.keyword, ks_payload::frame_member(row.target, p)});
    for (const char* reply :
         {"BACKUP TASKS IN PROGRESS BY REPOSITORY CHAIN:1:SEPARATE:2:SEPARATE:3",
          "CEF REPORTING INFO:a:PWD_SEPARATE:b", "WRONG RECORD ID:5",
          "SRV MSG CANT SWITCH TAPE ANY LIBRARY CARTRIDGE STATUS:1",
          "CHANGE ANY TAPE LIBRARY CARTRIDGES FAILED:1:SEPARATE:2", "SEND TASKS PROGRESS:-1"})
        write({"GET ENTITIES DESC RECORD ID:1", reply, ""});

    auto deep = [](std::size_t depth) {
        const std::string body = ksmtest::deepTreeArchive(depth);
        return ks_payload::make_header(body.size()) + body;
    };
    write({"GET FILE LIST RECORD ID:1", "SEND FILE LISTING", deep(20000)});
    write({"GET ENTITIES DESC RECORD ID:1", "SEND ENTITIES DESC", deep(ks_payload::max_tree_depth)});
    write({"", "SEND LIST OF MAILBOX FOLDERS", deep(ks_payload::max_tree_depth - 1)});
    const std::string body = ks_payload::encode(std::string("fine"));
    write({"", "SEND HEALTH CHECK RESULTS", ks_payload::make_header(body.size() + 10) + body});
    write({"", "SEND HEALTH CHECK RESULTS", "04000001" + body});
    for (const char* count : {"2147483648", "nan"})
        write({"", "SEND REQUESTED MTX STATUS",
               ks_payload::frame(ks_payload::text_list{std::string("  Storage Changer /dev/sg3:2 Drives, ") +
                                                           count + " Slots ( 1 Import/Export )",
                                                       "Data Transfer Element 0:Empty"})});
    return 0;
}
