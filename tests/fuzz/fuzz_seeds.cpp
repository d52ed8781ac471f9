// Writes a starting corpus for fuzz_server_reply: one input per payload keyword, with a valid frame.
#include <fstream>
#include <iostream>

#include "fuzz_input.h"
#include "ks_payload.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: fuzz_server_reply_seeds <corpus folder>\n";
        return 2;
    }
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

    int n = 0;
    for (const auto& row : ks_payload::payload_keywords) {
        FuzzInput in{"GET FILE LIST RECORD ID:1", row.keyword, ks_payload::frame_member(row.target, p)};
        std::ofstream(std::string(argv[1]) + "/seed-" + std::to_string(n++), std::ios::binary) << in.join();
    }
    for (const char* reply :
         {"BACKUP TASKS IN PROGRESS BY REPOSITORY CHAIN:1:SEPARATE:2:SEPARATE:3",
          "CEF REPORTING INFO:a:PWD_SEPARATE:b", "WRONG RECORD ID:5",
          "SRV MSG CANT SWITCH TAPE ANY LIBRARY CARTRIDGE STATUS:1",
          "CHANGE ANY TAPE LIBRARY CARTRIDGES FAILED:1:SEPARATE:2", "SEND TASKS PROGRESS:-1"}) {
        FuzzInput in{"GET ENTITIES DESC RECORD ID:1", reply, ""};
        std::ofstream(std::string(argv[1]) + "/seed-" + std::to_string(n++), std::ios::binary) << in.join();
    }
    return 0;
}
