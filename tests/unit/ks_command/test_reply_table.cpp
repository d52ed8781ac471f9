// Every row of the reply chain: (reply, request) -> (status, value), with empty payloads.
#include <set>

#include <gtest/gtest.h>

#include <QStringList>
#include <QVariantMap>

#include "ks_server_reply.h"

using KSGUI::ServerReply;

namespace {

// Checks how interpretReply turns a server's reply text, and for some rows the request that caused
// it, into a status and a QVariant. The table from cases() holds at least one entry per row of the
// chain; one test sends each entry through interpretReply with empty payload members, compares
// both halves of the result and collects the row numbers, so that a row left without an entry
// shows up in the final count. Two smaller tests cover the branch taken when the transport failed
// and the prefix match itself. The tests share nothing that changes, so their order does not
// matter.
struct Case
{
    // Goes into the failure trace and into the set of covered rows, and is not passed to
    // interpretReply. Whether the row named here decided the reply shows only through the status
    // and value, so choose a reply whose expected result differs from those of the rows near it.
    int row; // the chain row that must decide
    // Points at a string literal, so an entry owns nothing and the pointer stays valid for the
    // whole run. The text is UTF-8: row 48 carries a device name with Cyrillic and accented
    // letters, which must come back unchanged in the value.
    const char* reply;
    // Left empty where the reply alone decides. It matters for the replies about a wrong record
    // id: "WRONG RECORD ID:5" is an Error in row 70 after "GET FILE LIST RECORD ID:5", but Ok in
    // row 72 after "GET SOMETHING ELSE". The second entry of row 68 shows that such a request does
    // not help once the reply also contains INTERNAL SERVER ERROR, because row 68 comes first.
    const char* request;
    // Has to be stated per entry because it does not follow from the words of the reply. Row 72 is
    // Ok although its reply starts with WRONG, and row 15 is Ok although its reply starts with
    // INTERNAL SERVER ERROR.
    ServerReply status;
    // A QVariant because the shape differs between rows: a text, a string list, a nested list, a
    // map, a byte array in row 43, or the number 17 in row 42. No entry expects an invalid
    // QVariant; a reply that brings no data still gives an empty value of its own kind.
    QVariant value;
};

// Builds an expected text value by decoding the literal as UTF-8. Row 65 depends on this: its
// bytes D0 A1 become the single Cyrillic letter U+0421, which looks like a Latin C but does not
// compare equal to one.
QVariant text(const char* s)
{
    return QString::fromUtf8(s);
}
// The value of rows whose string list comes from the payload, which is empty here. Row 127 uses it
// too, for a reply with nothing after its colon. Rows 8, 9 and 37 expect an empty QVariantList
// instead, so the two are kept apart in the table.
const QVariant noStrings = QStringList();
// Two equal pairs, each an unsigned zero with an empty string list, expected by rows 11 and 12.
// Row 15 expects just one such pair, not wrapped in an outer list.
const QVariant emptyLists = QVariantList{QVariantList{0u, QStringList()}, QVariantList{0u, QStringList()}};

// Short names that keep an entry on one or two lines. Ok and Info both occur for replies that
// report success, for example row 13 against row 16, so take the status from the chain and not
// from the tone of the message.
const ServerReply E = ServerReply::Error, O = ServerReply::Ok, I = ServerReply::Info;

// Entries stand in the order of the chain, and a row may have several when its result depends on
// the rest of the reply: row 106 has five, for the ways a colon and a blank can follow its
// keyword. A row inserted in the middle of the chain shifts the numbers of all later entries here.
const std::vector<Case>& cases()
{
    // Built on the first call, when a test runs, so the constants above are initialised by then.
    // Several entries pin the order of the chain. "okay INTERNAL SERVER ERROR" belongs to row 2
    // because its beginning is matched before row 68 looks for the error text, and a failed tape
    // library sync that also names the database belongs to row 69, ahead of the plain failure in
    // row 77. Moving a general row above a special one changes these results.
    static const std::vector<Case> table = {
        {1, "SEND SERVER TASK LOG", "", O, QVariantList{QString()}},
        {1, "SEND CLIENT TASK LOG 17", "", O, QVariantList{QString()}},
        {2, "ok", "", O, QVariantList{text("ok")}},
        {2, "okay INTERNAL SERVER ERROR", "", O, QVariantList{text("okay INTERNAL SERVER ERROR")}},
        {3, "LOOK CLIENTS SUPPORTED CRYPTO ALGORITHMS", "", O, noStrings},
        {4, "LOOK CATALOG", "", O, noStrings},
        {5, "LOOK MODULE HEADER LABELS", "", O, noStrings},
        {6, "LOOK MODULE RESOURCE LIST", "", O, noStrings},
        {7, "BLOCK DEVICE STORAGE WAS ADDED IN POOL", "", I, text("Block device storage was added in pool")},
        {8, "SEND CLOUND INFO", "", O, QVariantList()},
        {9, "CLOUD BACKET LIST", "", O, QVariantList()},
        {10, "SEND REQUESTED MTX STATUS", "", E, text("Incorrect MTX status array")},
        {11, "SEND REQUESTED LSSCSI", "", O, emptyLists},
        {12, "SEND REQUESTED EXT LSSCSI", "", O, emptyLists},
        {13, "TASK WAS KILLED", "", O, text("Task was killed")},
        {14, "REQUEST MEDIA SERVER KILL TASK", "", O, text("The task is in the kill process")},
        {15, "INTERNAL SERVER ERROR SEND FILE LISTING", "", O, QVariantList{0u, QStringList()}},
        {16, "PATH WAS ADDED IN POOL", "", I, text("The path is added successfully")},
        {17, "BLOCK DEVICE WAS DELETED FROM STORAGE CONFIGURATION", "", I, text("Block device is deleted")},
        {18, "BLOCK DEVICE SIZE WAS INCREASED TO ACTUAL:10G:sdb", "", I,
         text("Block device size was increased to actual: 10G")},
        {19, "MODULE AT CLIENT SUPPORTS ARCHIVING", "", O, text("Supports")},
        {20, "MODULE AT CLIENT DOESNT SUPPORT ARCHIVING: zip", "", O,
         text("MODULE AT CLIENT DOESNT SUPPORT ARCHIVING: zip")},
        {21, "TASK PAUSED", "", O, text("Task is paused")},
        {22, "TASK WAS ADDED TO QUEUE:1234", "", O, text("Task 1234 was added to a queue")},
        {23, "TASK CONTINUE WORKING", "", O, text("Task is continued")},
        {24, "SEND TASKS PROGRESS:5:SEPARATE:-1", "", O, text("5:0")},
        {25, "TAPE LIBRARY SERVICE TASK WAS CREATED IN THE QUEUE", "", O,
         text("Tape library task was created in the queue")},
        {26, "TAPE LIBRARY SERVICE TASK WAS DECLINED", "", I, text("Tape library task was declined")},
        {27, "CLIENT ALIVE TIMEOUT:PWD_SEPARATE:90", "", O, text("90")},
        {28, "TAPE LIBRARY SYNC SUCCEEDED", "", I,
         text("Tape library synchronization was completed successfully")},
        {29, "IMPORT CARTRIGE SUCCEEDED", "", I, text("The cartridge was imported successfully")},
        {30, "CHANGE TAPE LIBRARY CARTRIDGES SUCCEEDED", "", O,
         text("Pool changing operation was completed successfully for all cartridges.")},
        {31, "SERVER MSG ADD TAPE CARTRIDGE SUCCEEDED:7", "", O,
         text("Tape cartridge was added successfully.")},
        {32, "SERVER MSG REMOVE TAPE CARTRIDGES SUCCEEDED:", "", O,
         text("Tape cartridges were removed successfully.")},
        {33, "TAPE LIBRARY WAS DELETED", "", I, text("Tape library was removed successfully")},
        {34, "LOOK MODULE RESTORE PARAMETERS LIST", "", O, noStrings},
        {35, "SEND BACKUP RESOURCES", "", O, noStrings},
        {36, "SEND FILES FOR GRANULAR RESTORE", "", O, QVariantList{0, QVariantList()}},
        {37, "BACKUP TASKS IN PROGRESS BY REPOSITORY CHAIN:", "", O, QVariantList()},
        {38, "KSM AUTH LDAP TEST OK", "", O, text("KSM AUTH LDAP TEST OK")},
        {39, "KSM AUTH LDAP OK", "", O, text("KSM AUTH LDAP OK")},
        {40, "KSM GROUPS LDAP:admins,ops", "", O, text("admins,ops")},
        {41, "I am Kestrova server: 2.7.0", "", O, text("I am Kestrova server: 2.7.0")},
        {42, "KS SUITABLE CLIENT FOR CUSTOM RESTORE:17", "", O, 17},
        {43, "LOOK MODULE BACKUP PARAMETERS LIST", "", O, QByteArray()},
        {44, "WRONG RESOURCE TYPE OR THERE IS NO ALIAS", "", E,
         text("Wrong resource type or alias name for restore parameters.")},
        {45, "INVALID EXTRA MODULE PARAMETER: x", "", E, text("Invalid extra module parameter.")},
        {46, "UNABLE_USE_RELATIVE_PATH", "", E,
         text("It is not possible to add a folder using a relative path")},
        {47, "PATH WITH SAME UUID EXISTS IN POOL", "", E,
         text("It is not possible to add a folder because the chosen UUID is already in use")},
        {48, "FILESYSTEM ALREADY EXISTS ON BLOCK DEVICE: /dev/диск-ä1", "", E,
         text("Current block device already has a file system: /dev/диск-ä1")},
        {49, "KESTROVA BLOCK DEVICE SIGNATURE EXISTS", "", E,
         text("Block device can't be added. It has file system already. KESTROVA BLOCK DEVICE SIGNATURE "
              "EXISTS")},
        {50, "BLOCK DEVICE EXISTS IN POOL WITH SIGNATURE: abc:def", "", E,
         text("Block device is associated with pool already and has signature:  abc")},
        {51, "UNABLE TO INCREASE BLOCK DEVICE SIZE:no space", "", E,
         text("Unable to increase block device size: no space")},
        {52, "CLEANING OF BLOCK DEVICE WAS KILLED:", "", O, text("Cleaning of block device was killed")},
        {53, "UNABLE TO KILL CLEANING OF BLOCK DEVICE:", "", E,
         text("Unable to kill cleaning of block device")},
        {54, "REQUEST_TIMEDOUT", "", E, text("Response time from server expired. REQUEST_TIMEDOUT")},
        {55, "WRONG TASK ID INTERNAL SERVER ERROR", "", E, text("There is no task in the task queue")},
        {55, "NO SERVER TASK LOG", "", E, text("There is no task in the task queue")},
        {56, "TASK WAS COMPLITED EARLY. STATUS:done", "", E,
         text("There is no reason to kill this task. It was completed earlier with the status: done")},
        {57, "WRONG CLIENT ID:3", "", E,
         text("Internal server error: This task belongs to wrong client id: 3")},
        {58, "UNABLE TO KILL TASK", "", E, text("Unable to kill this task on the client side, sorry")},
        {59, "UNABLE TO PUT ON PAUSE TASK", "", E, text("Unable to put on pause current task")},
        {60, "UNABLE TO PUT ON PAUSE SERVICE TASK", "", E,
         text("Unable to put on pause current service task")},
        {61, "UNABLE TO CONTINUE WORKING TASK", "", E, text("Unable to continue current task")},
        {62, "UNABLE TO CONTINUE WORKING SERVICE TASK", "", E,
         text("Unable to continue current service task")},
        {63, "WRONG REPLY:x", "", E, text("Wrong client's reply: x")},
        {64, "MEDIA SERVER IS UNREACHABLE", "", E, text("Media server is unreachable")},
        {65, "CLIENT IS UNREACHABLE", "", E, text("\xD0\xA1lient is unreachable")},
        {66, "WRONG BLOCK DEVICE", "", E, text("Wrong block device")},
        {67, "WRONG MEDIA SERVER ID", "", E, text("Wrong media server id")},
        {68, "X INTERNAL SERVER ERROR Y", "", E, text("Internal server error: X INTERNAL SERVER ERROR Y")},
        {68, "WRONG RECORD ID: INTERNAL SERVER ERROR", "GET FILE LIST RECORD ID:5", E,
         text("Internal server error: WRONG RECORD ID: INTERNAL SERVER ERROR")},
        {69, "TAPE LIBRARY SYNC FAILED KSM KESTROVA DATABASE DOESNT OPEN", "", E,
         text("Error occurred while getting file_listing from server: TAPE LIBRARY SYNC FAILED KSM KESTROVA "
              "DATABASE "
              "DOESNT OPEN")},
        {70, "WRONG RECORD ID:5", "GET FILE LIST RECORD ID:5", E,
         text("Granular restoration is unavailable for current backup.")},
        {71, "X WRONG RECORD ID:5", "GET ENTITIES DESC RECORD ID:5", E,
         text("Granular restoration is unavailable for current backup.")},
        {72, "WRONG RECORD ID:5", "GET SOMETHING ELSE", O,
         text("Server has no data about file listing: WRONG RECORD ID:5")},
        {73, "THIS PATH EXISTS IN THE POOL", "", E, text("Current path exists in pool already")},
        {74, "PATH DOESNT EXIST", "", E, text("The path doesn't exist at media server")},
        {75, "PATH IS NOT A DIRECTORY", "", E, text("The path at media server is not a directory")},
        {76, "UNABLE USE ROOT PATH", "", E, text("Unable to use / as Kestrova storage directory")},
        {77, "TAPE LIBRARY SYNC FAILED", "", E, text("Synchronization with tape library has failed")},
        {78, "IMPORT CARTRIGE FAILED", "", E, text("Cartridge import was failed")},
        {79, "TAPE LIBRARY IO SLOT IS EMPTY", "", E,
         text("Tape library import\x1b"
              "xport slot is empty")},
        {80, "CARTRIGE IS OUT OF THE LIBRARY", "", E, text("The cartridge is outside the tape library")},
        {81, "WRONG POOL TO IMPORT TAPE CARTRIGE", "", E,
         text("Something is wrong with the tape library pool")},
        {82, "CANT GET FSSTAT INFO FOR LTFS", "", E,
         text("FSSTAT utulity error has occurred during cartridge import")},
        {83, "CHANGE ANY TAPE LIBRARY CARTRIDGES FAILED:5:SEPARATE:7", "", E,
         text("Pool changing operation was failed for several cartridges. List of cartridges: 5, 7")},
        {84, "SERVER MSG ADD TAPE CARTRIDGE FAILED:busy", "", E,
         text("Tape cartridge adding operation was failed: busy")},
        {85, "SERVER MSG REMOVE TAPE CARTRIDGES FAILED:A1:SEPARATE:B2", "", E,
         text("Removing operation was failed for several cartridges.\n A1, B2")},
        {86, "TAPE LIBRARY SYNC UNKNOWN VOLUME TAG", "", E,
         text("Tape library contains unregistered cartrige. Please add it to library manually")},
        {87, "TAPE LIBRARY SYNC WRONG CONFIGURATION", "", E,
         text("Data base contains incorrect tape library configuration")},
        {88, "TAPE LIBRARY SYNC MTX STATUS IS EMPTY", "", E,
         text("MTX function has no data about current tape library")},
        {89, "TAPE LIBRARY SYNC MTX STATUS WRONG DEFINITION", "", E,
         text("MTX function has incorrect data about current tape library")},
        {90, "TAPE LIBRARY SYNC NO TAPE IN SLOTS", "", E,
         text("Incorrect slot info for one or several cartriges")},
        {91, "CANT DELETE. ACTIVE TASKS EXISTS:5:SEPARATE:7", "", E,
         text("There are active tasks for current tape librarary. List of tasks: 5,7")},
        {92, "TAPE LIBRARY DELETING FAILED", "", E, text("An error occurred during tape library removing.")},
        {93, "UNABLE DELETE BLOCK DEVICE FROM CONFIGURATION:sdb", "", E,
         text("Unable to delete block device")},
        {94, "CLOUD IS UNREACHABLE", "", E, text("Cloud with current parameters is unreachable")},
        {95, "MEDIA SERVER HAS NOT ANY TAPE DRIVE OR MEDIUM CHANGER", "", E,
         text("Despite the presence of a tape library pool, there is no possibility of connecting robots or "
              "tape drives "
              "on this media server. Please check the condition of the tape library on the selected media "
              "server.")},
        {96, "SRV_KSM_MSG_WRONG_POOL_ID:4", "", E, text("Wrong pool ID: 4")},
        {97, "WRONG ARGUMENTS", "", E, text("Wrong arguments for service tasks priorities request.")},
        {98, "CANT ADD INVENTORY TASK TO QUEUE:1:SEPARATE:2", "", E,
         text("It was not possible to create the inventory tasks for some cartridges. List of cartridges: "
              "1:SEPARATE:2")},
        {99, "MEDIA SERVER ERROR GET EXT INFO TAPE DRIVE OR MEDIUM CHANGER", "", E,
         text("An error occurred during request about connected robots or tape drives on this media "
              "server.Please "
              "check library configuration on the selected media server.")},
        {100, "CANT FORMAT BACKUPS EXISTS", "", E,
         text("The current cartridge cannot be formatted because it contains backups.")},
        {101, "CANT FORMAT BACKUPS IN PROGRESS", "", E,
         text(
             "The current cartridge cannot be formatted because backups are currently being written to it.")},
        {102, "CANT FORMAT CARTIRGE WITH FROZEN OR SUSPENDED STATUS", "", E,
         text("The cartridge in FROZEN or SUSPENDED states cannot be formatted.")},
        {103, "CANT EXPORT TASKS RUN:12", "", E,
         text("The cartridge cannot be exported because there are running tasks in the queue for this "
              "cartridge. List "
              "of tasks: 12")},
        {104, "CANT ERASE INCREMENTS EXISTS", "", E,
         text("The current cartridge cannot be erased because it contains incremental backups.")},
        {105, "CANT FORMAT CLEANING CARTRIGE", "", E, text("A cleaning cartridge cannot be formatted")},
        // The reply's own colon after a keyword that ends before it is not shown twice.
        {106, "KSM LDAP SERVER DOESNT OPEN: timeout", "", E, text("LDAP server doesn`t open: timeout")},
        {106, "KSM LDAP SERVER DOESNT OPEN: no directory server configured", "", E,
         text("LDAP server doesn`t open: no directory server configured")},
        {106, "KSM LDAP SERVER DOESNT OPEN:down", "", E, text("LDAP server doesn`t open: down")},
        {106, "KSM LDAP SERVER DOESNT OPEN", "", E, text("LDAP server doesn`t open: ")},
        {106, "KSM LDAP SERVER DOESNT OPEN now", "", E, text("LDAP server doesn`t open:  now")},
        {107, "KSM AUTH LDAP WRONG:bad", "", E, text("LDAP authentification failed: bad")},
        {108, "KSM AUTH WRONG", "", E, text("Something is wrong with KSM authorisation.")},
        {109, "CANT USE DYNAMIC POOL", "", E, text("Dynamic pool is blocked")},
        {110, "DATABASE REQUEST FAILED", "", E, text("Something was wrong with server's request to DB.")},
        {111, "NOT CONNECTION TO SECRET STORAGE:", "", E,
         text("There is no connection to the secret storage.")},
        {112, "EMPTY SECRET STORAGE:", "", E, text("There is no data inside the secret storage.")},
        {113, "DYNAMIC POOL UNAVAILABLE", "", E, text("Dynamic pool unavailable")},
        {114, "X SEND ENTITIES DESC", "", O, QString()},
        {115, "NO SUCH ENTITIES DESC IN THIS MEDIA:x", "", E, text("Sending entities failed: x")},
        {116, "CANT ADD MOVE META TASK TO QUEUE", "", E,
         text("Can`t add a task of moving metadata to the queue.")},
        {117, "CANT ADD MOVE TASK TO QUEUE", "", E, text("Can`t add a task of moving backup to the queue.")},
        {118, "ALL MOVE META TASKS ADDED TO QUEUE", "", I,
         text("All tasks of moving metadata are added to the queue.")},
        {119, "MOVE META TASK ADDED TO QUEUE", "", I, text("Move metadata task added to queue")},
        {120, "MOVE TASK ADDED TO QUEUE", "", O, text("Task of moving backup added to the queue")},
        {121, "WRONG REPOSITORY ID", "", E, text("Wrong repository id")},
        {122, "KS CLIENT FOR CUSTOM RESTORE NOT FOUND", "", E,
         text("Couldn't find suitable client for restore")},
        {123, "SRV MSG CANT SWITCH TAPE ANY LIBRARY CARTRIDGE STATUS:3,4", "", E,
         text("Can't switch status for tape library cartridge(s) with following IDs: 3,4")},
        {123, "SRV MSG CANT SWITCH TAPE ANY LIBRARY CARTRIDGE STATUS:", "", E,
         text("Can't switch status for tape library cartridge(s) with following IDs: no data")},
        {123, "SRV MSG CANT SWITCH TAPE ANY LIBRARY CARTRIDGE STATUS:3:4", "", E,
         text("Can't switch status for tape library cartridge(s) with following IDs: no data")},
        {124, "REPORT ACTION DONE", "", O, text("REPORT ACTION DONE")},
        {125, "REPORT ACTION FAILURE:disk full", "", E, text("disk full")},
        {126, "CEF REPORTING DONE", "", O, text("Operation on reporting point finished successfully")},
        {127, "CEF REPORTING INFO:a:PWD_SEPARATE::PWD_SEPARATE:b", "", O, QStringList{"a", "", "b"}},
        {127, "CEF REPORTING INFO:", "", O, noStrings},
        {128, "CEF REPORTING FAILURE:oops", "", E, text("Operation on reporting point failed\noops")},
        {129, "SEND HEALTH CHECK RESULTS", "", O, QString()},
        {130, "SEND LIST OF EMAIL USERS", "", O, noStrings},
        {131, "SEND LIST OF MAILBOX FOLDERS", "", O,
         QVariantMap{{"names", QStringList()}, {"fullNames", QStringList()}}},
        {132, "SEND LIST OF MAILBOX MESSAGES", "", O,
         QVariantMap{{"names", QStringList()}, {"paths", QStringList()}}},
        {133, "_read_failed_", "", E,
         text("We don't know how to parse this server response:  _read_failed_")},
        {133, "SEND REPOSITORIES", "", E,
         text("We don't know how to parse this server response:  SEND REPOSITORIES")},
        {133, "SERVER MSG GET LIST TAPE CARTRIDGES SUCCEEDED:", "", E,
         text("We don't know how to parse this server response:  SERVER MSG GET LIST TAPE CARTRIDGES "
              "SUCCEEDED:")},
        {133, "", "", E, text("We don't know how to parse this server response:  ")},
        {133, "task was killed", "", E,
         text("We don't know how to parse this server response:  task was killed")},
    };
    // Handed out by reference to the one table, so the test loops over it without a copy. Other
    // entries pin how values are cut out of replies: "ACTUAL:10G:sdb" in row 18 keeps only 10G,
    // "5:SEPARATE:-1" in row 24 becomes "5:0", and in row 123 both an empty tail and "3:4" become
    // "no data" while "3,4" is kept.
    return table;
}

// Goes through the whole table with EXPECT checks only, so one wrong row does not hide the results
// of those after it.
TEST(ReplyTable, EveryRowGivesItsStatusAndValue)
{
    // One const object serves all entries, so no entry can leave data behind for the next. With
    // nothing in it, rows that read the payload must fall back to empty values; row 10 is
    // different and reports an empty MTX status as an Error.
    const ks_payload::payload_members empty;
    // A set, because a row with several entries must count once: the five entries of row 106 add a
    // single number.
    std::set<int> rows;
    for (const Case& c : cases()) {
        // Every entry fails at the same source lines, so the trace is what tells them apart. It
        // lasts until the end of the loop body and is attached to each failure reported in
        // between.
        SCOPED_TRACE(testing::Message() << "row " << c.row << ": " << c.reply);
        // The first argument says that the transport worked, which lets the reply text decide. The
        // host name is given as well, but no expected value in the table contains it; only a
        // failed transport shows it.
        const KSGUI::ServerResult result =
            KSGUI::interpretReply(true, c.reply, c.request, "backup.local", empty);
        EXPECT_EQ(result.first, c.status);
        // The text after the check is printed only on failure. It helps with text values; a
        // QVariantList or a map converts to an empty string here, so for those rely on the row
        // number in the trace.
        EXPECT_EQ(result.second, c.value) << result.second.toString().toStdString();
        // Runs whether or not the two checks above passed, so the set records which rows have an
        // entry, not which rows gave the right result.
        rows.insert(c.row);
    }
    // Compares the number of distinct rows with the length of the chain. A new row in the chain
    // needs an entry in the table and a higher number here; the suffix keeps the comparison with
    // size() unsigned.
    EXPECT_EQ(rows.size(), 133u) << "every row of the chain has a case";
}

// Uses the reply "ok", which row 2 turns into an Ok status when the transport worked. Getting an
// Error here proves that the transport flag is looked at before the text.
TEST(ReplyTable, FailedTransportNamesTheHost)
{
    const auto result = KSGUI::interpretReply(false, "ok", "", "backup.local", ks_payload::payload_members());
    EXPECT_EQ(result.first, ServerReply::Error);
    // Compares the whole sentence, with the host at its end, because the host is the only part
    // that tells the user which server did not answer.
    EXPECT_EQ(result.second.toString(),
              QString("It looks like Kestrova server process doesn't work now at host: backup.local"));
}

// Fixes the rules of the prefix match. The table shows the same strictness from outside: "TASK WAS
// KILLED" is decided by row 13, while "task was killed" falls through to row 133, which reports
// the reply as not understood.
TEST(ReplyTable, StartsWithKeywordIsCaseSensitive)
{
    // Text after the keyword is allowed, which is what lets a reply carry its details behind the
    // keyword.
    EXPECT_TRUE(KSGUI::startsWithKeyword("TASK PAUSED now", "TASK PAUSED"));
    EXPECT_FALSE(KSGUI::startsWithKeyword("Task paused", "TASK PAUSED"));
    // The text is shorter than the keyword, 4 characters against 11. Matching the part that exists
    // is not enough; the whole keyword has to be there.
    EXPECT_FALSE(KSGUI::startsWithKeyword("TASK", "TASK PAUSED"));
    // An empty keyword is a prefix of any text, so a row tested with one would take every reply
    // that reaches it.
    EXPECT_TRUE(KSGUI::startsWithKeyword("anything", ""));
}

} // namespace
