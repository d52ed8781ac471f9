#include "ks_server_reply.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>

#include <QByteArray>
#include <QDebug>
#include <QObject>
#include <QRegExp>
#include <QVariantMap>

#include <boost/property_tree/json_parser.hpp>

#include "ks_server_exchange.h"
#include "ks_transport_log.h"
#include "ksm_client.h"

#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

namespace KSGUI {
namespace {

enum class Test {
    Prefix,
    Contains,
    ReplyAndRequest, // the reply contains the keyword and the request contains the second one
};

// How a row makes its value; the message texts go through QObject::tr first.
enum class Value {
    Text,            // the message
    Plain,           // the message, untranslated
    WholePlain,      // the whole reply, untranslated
    Rest,            // %1: the reply without the keyword
    Field1,          // %1: the second ':'-separated section of the reply
    Whole,           // %1: the whole reply
    Keyword,         // %1: the keyword itself
    Joined,          // %1: the rest's ":SEPARATE:" parts joined with the row's separator
    Switch,          // %1: the second ':' part when there are exactly two, else "no data"
    SecondPart,      // %1: the part after the keyword when the reply is split at it
    SecondPartPlain, // that part alone, untranslated
    Data,            // built from the reply or a payload, by row number
};

struct Row
{
    int number;
    Test test;
    const char* keyword;
    const char* second; // an alternative prefix, or the request keyword of a combined test
    ServerReply status;
    Value value;
    const char* text;
    const char* separator;
};

// The order is binding: several keywords share beginnings, and some rows test containment.
const Row chain[] = {
    {1, Test::Prefix, "SEND SERVER TASK LOG", "SEND CLIENT TASK LOG", ServerReply::Ok, Value::Data, nullptr,
     nullptr},
    {2, Test::Prefix, "ok", nullptr, ServerReply::Ok, Value::Data, nullptr, nullptr},
    {3, Test::Prefix, "LOOK CLIENTS SUPPORTED CRYPTO ALGORITHMS", nullptr, ServerReply::Ok, Value::Data,
     nullptr, nullptr},
    {4, Test::Prefix, "LOOK CATALOG", nullptr, ServerReply::Ok, Value::Data, nullptr, nullptr},
    {5, Test::Prefix, "LOOK MODULE HEADER LABELS", nullptr, ServerReply::Ok, Value::Data, nullptr, nullptr},
    {6, Test::Prefix, "LOOK MODULE RESOURCE LIST", nullptr, ServerReply::Ok, Value::Data, nullptr, nullptr},
    {7, Test::Prefix, "BLOCK DEVICE STORAGE WAS ADDED IN POOL", nullptr, ServerReply::Info, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Block device storage was added in pool"), nullptr},
    {8, Test::Prefix, "SEND CLOUND INFO", nullptr, ServerReply::Ok, Value::Data, nullptr, nullptr},
    {9, Test::Prefix, "CLOUD BACKET LIST", nullptr, ServerReply::Ok, Value::Data, nullptr, nullptr},
    {10, Test::Prefix, "SEND REQUESTED MTX STATUS", nullptr, ServerReply::Ok, Value::Data, nullptr, nullptr},
    {11, Test::Prefix, "SEND REQUESTED LSSCSI", nullptr, ServerReply::Ok, Value::Data, nullptr, nullptr},
    {12, Test::Prefix, "SEND REQUESTED EXT LSSCSI", nullptr, ServerReply::Ok, Value::Data, nullptr, nullptr},
    {13, Test::Prefix, "TASK WAS KILLED", nullptr, ServerReply::Ok, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Task was killed"), nullptr},
    {14, Test::Prefix, "REQUEST MEDIA SERVER KILL TASK", nullptr, ServerReply::Ok, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "The task is in the kill process"), nullptr},
    {15, Test::Contains, "SEND FILE LISTING", nullptr, ServerReply::Ok, Value::Data, nullptr, nullptr},
    {16, Test::Prefix, "PATH WAS ADDED IN POOL", nullptr, ServerReply::Info, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "The path is added successfully"), nullptr},
    {17, Test::Prefix, "BLOCK DEVICE WAS DELETED FROM STORAGE CONFIGURATION", nullptr, ServerReply::Info,
     Value::Text, QT_TRANSLATE_NOOP("QObject", "Block device is deleted"), nullptr},
    {18, Test::Prefix, "BLOCK DEVICE SIZE WAS INCREASED TO ACTUAL:", nullptr, ServerReply::Info,
     Value::Field1, QT_TRANSLATE_NOOP("QObject", "Block device size was increased to actual: %1"), nullptr},
    {19, Test::Prefix, "MODULE AT CLIENT SUPPORTS ARCHIVING", nullptr, ServerReply::Ok, Value::Plain,
     "Supports", nullptr},
    {20, Test::Prefix, "MODULE AT CLIENT DOESNT SUPPORT ARCHIVING", nullptr, ServerReply::Ok,
     Value::WholePlain, nullptr, nullptr},
    {21, Test::Prefix, "TASK PAUSED", nullptr, ServerReply::Ok, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Task is paused"), nullptr},
    {22, Test::Prefix, "TASK WAS ADDED TO QUEUE:", nullptr, ServerReply::Ok, Value::Rest,
     QT_TRANSLATE_NOOP("QObject", "Task %1 was added to a queue"), nullptr},
    {23, Test::Prefix, "TASK CONTINUE WORKING", nullptr, ServerReply::Ok, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Task is continued"), nullptr},
    {24, Test::Prefix, "SEND TASKS PROGRESS:", nullptr, ServerReply::Ok, Value::Data, nullptr, nullptr},
    {25, Test::Prefix, "TAPE LIBRARY SERVICE TASK WAS CREATED IN THE QUEUE", nullptr, ServerReply::Ok,
     Value::Text, QT_TRANSLATE_NOOP("QObject", "Tape library task was created in the queue"), nullptr},
    {26, Test::Prefix, "TAPE LIBRARY SERVICE TASK WAS DECLINED", nullptr, ServerReply::Info, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Tape library task was declined"), nullptr},
    {27, Test::Prefix, "CLIENT ALIVE TIMEOUT", nullptr, ServerReply::Ok, Value::Data, nullptr, nullptr},
    {28, Test::Prefix, "TAPE LIBRARY SYNC SUCCEEDED", nullptr, ServerReply::Info, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Tape library synchronization was completed successfully"), nullptr},
    {29, Test::Prefix, "IMPORT CARTRIGE SUCCEEDED", nullptr, ServerReply::Info, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "The cartridge was imported successfully"), nullptr},
    {30, Test::Prefix, "CHANGE TAPE LIBRARY CARTRIDGES SUCCEEDED", nullptr, ServerReply::Ok, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Pool changing operation was completed successfully for all cartridges."),
     nullptr},
    {31, Test::Prefix, "SERVER MSG ADD TAPE CARTRIDGE SUCCEEDED:", nullptr, ServerReply::Ok, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Tape cartridge was added successfully."), nullptr},
    {32, Test::Prefix, "SERVER MSG REMOVE TAPE CARTRIDGES SUCCEEDED:", nullptr, ServerReply::Ok, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Tape cartridges were removed successfully."), nullptr},
    {33, Test::Prefix, "TAPE LIBRARY WAS DELETED", nullptr, ServerReply::Info, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Tape library was removed successfully"), nullptr},
    {34, Test::Prefix, "LOOK MODULE RESTORE PARAMETERS LIST", nullptr, ServerReply::Ok, Value::Data, nullptr,
     nullptr},
    {35, Test::Prefix, "SEND BACKUP RESOURCES", nullptr, ServerReply::Ok, Value::Data, nullptr, nullptr},
    {36, Test::Prefix, "SEND FILES FOR GRANULAR RESTORE", nullptr, ServerReply::Ok, Value::Data, nullptr,
     nullptr},
    {37, Test::Prefix, "BACKUP TASKS IN PROGRESS BY REPOSITORY CHAIN:", nullptr, ServerReply::Ok, Value::Data,
     nullptr, nullptr},
    {38, Test::Prefix, "KSM AUTH LDAP TEST OK", nullptr, ServerReply::Ok, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "KSM AUTH LDAP TEST OK"), nullptr},
    {39, Test::Prefix, "KSM AUTH LDAP OK", nullptr, ServerReply::Ok, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "KSM AUTH LDAP OK"), nullptr},
    {40, Test::Prefix, "KSM GROUPS LDAP:", nullptr, ServerReply::Ok, Value::Data, nullptr, nullptr},
    {41, Test::Prefix, "I am Kestrova server: ", nullptr, ServerReply::Ok, Value::WholePlain, nullptr,
     nullptr},
    {42, Test::Prefix, "KS SUITABLE CLIENT FOR CUSTOM RESTORE:", nullptr, ServerReply::Ok, Value::Data,
     nullptr, nullptr},
    {43, Test::Prefix, "LOOK MODULE BACKUP PARAMETERS LIST", nullptr, ServerReply::Ok, Value::Data, nullptr,
     nullptr},
    {44, Test::Prefix, "WRONG RESOURCE TYPE OR THERE IS NO ALIAS", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Wrong resource type or alias name for restore parameters."), nullptr},
    {45, Test::Prefix, "INVALID EXTRA MODULE PARAMETER:", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Invalid extra module parameter."), nullptr},
    {46, Test::Prefix, "UNABLE_USE_RELATIVE_PATH", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "It is not possible to add a folder using a relative path"), nullptr},
    {47, Test::Prefix, "PATH WITH SAME UUID EXISTS IN POOL", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject",
                       "It is not possible to add a folder because the chosen UUID is already in use"),
     nullptr},
    {48, Test::Prefix, "FILESYSTEM ALREADY EXISTS ON BLOCK DEVICE: ", nullptr, ServerReply::Error,
     Value::Rest, QT_TRANSLATE_NOOP("QObject", "Current block device already has a file system: %1"),
     nullptr},
    {49, Test::Prefix, "KESTROVA BLOCK DEVICE SIGNATURE EXISTS", nullptr, ServerReply::Error, Value::Keyword,
     QT_TRANSLATE_NOOP("QObject", "Block device can't be added. It has file system already. %1"), nullptr},
    {50, Test::Prefix, "BLOCK DEVICE EXISTS IN POOL WITH SIGNATURE: ", nullptr, ServerReply::Error,
     Value::Field1,
     QT_TRANSLATE_NOOP("QObject", "Block device is associated with pool already and has signature: %1"),
     nullptr},
    {51, Test::Prefix, "UNABLE TO INCREASE BLOCK DEVICE SIZE:", nullptr, ServerReply::Error, Value::Field1,
     QT_TRANSLATE_NOOP("QObject", "Unable to increase block device size: %1"), nullptr},
    {52, Test::Prefix, "CLEANING OF BLOCK DEVICE WAS KILLED:", nullptr, ServerReply::Ok, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Cleaning of block device was killed"), nullptr},
    {53, Test::Prefix, "UNABLE TO KILL CLEANING OF BLOCK DEVICE:", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Unable to kill cleaning of block device"), nullptr},
    {54, Test::Prefix, "REQUEST_TIMEDOUT", nullptr, ServerReply::Error, Value::Keyword,
     QT_TRANSLATE_NOOP("QObject", "Response time from server expired. %1"), nullptr},
    {55, Test::Prefix, "WRONG TASK ID", "NO SERVER TASK LOG", ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "There is no task in the task queue"), nullptr},
    {56, Test::Prefix, "TASK WAS COMPLITED EARLY. STATUS:", nullptr, ServerReply::Error, Value::Rest,
     QT_TRANSLATE_NOOP("QObject",
                       "There is no reason to kill this task. It was completed earlier with the status: %1"),
     nullptr},
    {57, Test::Prefix, "WRONG CLIENT ID:", nullptr, ServerReply::Error, Value::Rest,
     QT_TRANSLATE_NOOP("QObject", "Internal server error: This task belongs to wrong client id: %1"),
     nullptr},
    {58, Test::Prefix, "UNABLE TO KILL TASK", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Unable to kill this task on the client side, sorry"), nullptr},
    {59, Test::Prefix, "UNABLE TO PUT ON PAUSE TASK", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Unable to put on pause current task"), nullptr},
    {60, Test::Prefix, "UNABLE TO PUT ON PAUSE SERVICE TASK", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Unable to put on pause current service task"), nullptr},
    {61, Test::Prefix, "UNABLE TO CONTINUE WORKING TASK", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Unable to continue current task"), nullptr},
    {62, Test::Prefix, "UNABLE TO CONTINUE WORKING SERVICE TASK", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Unable to continue current service task"), nullptr},
    {63, Test::Prefix, "WRONG REPLY", nullptr, ServerReply::Error, Value::Rest,
     QT_TRANSLATE_NOOP("QObject", "Wrong client's reply: %1"), nullptr},
    {64, Test::Prefix, "MEDIA SERVER IS UNREACHABLE", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Media server is unreachable"), nullptr},
    {65, Test::Prefix, "CLIENT IS UNREACHABLE", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Сlient is unreachable"), nullptr},
    {66, Test::Prefix, "WRONG BLOCK DEVICE", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Wrong block device"), nullptr},
    {67, Test::Prefix, "WRONG MEDIA SERVER ID", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Wrong media server id"), nullptr},
    {68, Test::Contains, "INTERNAL SERVER ERROR", nullptr, ServerReply::Error, Value::Whole,
     QT_TRANSLATE_NOOP("QObject", "Internal server error: %1"), nullptr},
    {69, Test::Contains, "KSM KESTROVA DATABASE DOESNT OPEN", nullptr, ServerReply::Error, Value::Whole,
     QT_TRANSLATE_NOOP("QObject", "Error occurred while getting file_listing from server: %1"), nullptr},
    {70, Test::ReplyAndRequest, "WRONG RECORD ID:", "GET FILE LIST RECORD ID:", ServerReply::Error,
     Value::Text, QT_TRANSLATE_NOOP("QObject", "Granular restoration is unavailable for current backup."),
     nullptr},
    {71, Test::ReplyAndRequest, "WRONG RECORD ID:", "GET ENTITIES DESC RECORD ID:", ServerReply::Error,
     Value::Text, QT_TRANSLATE_NOOP("QObject", "Granular restoration is unavailable for current backup."),
     nullptr},
    {72, Test::Contains, "WRONG RECORD ID:", nullptr, ServerReply::Ok, Value::Whole,
     QT_TRANSLATE_NOOP("QObject", "Server has no data about file listing: %1"), nullptr},
    {73, Test::Prefix, "THIS PATH EXISTS IN THE POOL", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Current path exists in pool already"), nullptr},
    {74, Test::Prefix, "PATH DOESNT EXIST", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "The path doesn't exist at media server"), nullptr},
    {75, Test::Prefix, "PATH IS NOT A DIRECTORY", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "The path at media server is not a directory"), nullptr},
    {76, Test::Prefix, "UNABLE USE ROOT PATH", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Unable to use / as Kestrova storage directory"), nullptr},
    {77, Test::Prefix, "TAPE LIBRARY SYNC FAILED", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Synchronization with tape library has failed"), nullptr},
    {78, Test::Prefix, "IMPORT CARTRIGE FAILED", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Cartridge import was failed"), nullptr},
    {79, Test::Prefix, "TAPE LIBRARY IO SLOT IS EMPTY", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Tape library import\033xport slot is empty"), nullptr},
    {80, Test::Prefix, "CARTRIGE IS OUT OF THE LIBRARY", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "The cartridge is outside the tape library"), nullptr},
    {81, Test::Prefix, "WRONG POOL TO IMPORT TAPE CARTRIGE", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Something is wrong with the tape library pool"), nullptr},
    {82, Test::Prefix, "CANT GET FSSTAT INFO FOR LTFS", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "FSSTAT utulity error has occurred during cartridge import"), nullptr},
    {83, Test::Prefix, "CHANGE ANY TAPE LIBRARY CARTRIDGES FAILED:", nullptr, ServerReply::Error,
     Value::Joined,
     QT_TRANSLATE_NOOP("QObject",
                       "Pool changing operation was failed for several cartridges. List of cartridges: %1"),
     ", "},
    {84, Test::Prefix, "SERVER MSG ADD TAPE CARTRIDGE FAILED:", nullptr, ServerReply::Error, Value::Rest,
     QT_TRANSLATE_NOOP("QObject", "Tape cartridge adding operation was failed: %1"), nullptr},
    {85, Test::Prefix, "SERVER MSG REMOVE TAPE CARTRIDGES FAILED:", nullptr, ServerReply::Error,
     Value::Joined,
     QT_TRANSLATE_NOOP("QObject", "Removing operation was failed for several cartridges.\n %1"), ", "},
    {86, Test::Prefix, "TAPE LIBRARY SYNC UNKNOWN VOLUME TAG", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject",
                       "Tape library contains unregistered cartrige. Please add it to library manually"),
     nullptr},
    {87, Test::Prefix, "TAPE LIBRARY SYNC WRONG CONFIGURATION", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Data base contains incorrect tape library configuration"), nullptr},
    {88, Test::Prefix, "TAPE LIBRARY SYNC MTX STATUS IS EMPTY", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "MTX function has no data about current tape library"), nullptr},
    {89, Test::Prefix, "TAPE LIBRARY SYNC MTX STATUS WRONG DEFINITION", nullptr, ServerReply::Error,
     Value::Text, QT_TRANSLATE_NOOP("QObject", "MTX function has incorrect data about current tape library"),
     nullptr},
    {90, Test::Prefix, "TAPE LIBRARY SYNC NO TAPE IN SLOTS", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Incorrect slot info for one or several cartriges"), nullptr},
    {91, Test::Prefix, "CANT DELETE. ACTIVE TASKS EXISTS:", nullptr, ServerReply::Error, Value::Joined,
     QT_TRANSLATE_NOOP("QObject", "There are active tasks for current tape librarary. List of tasks: %1"),
     ","},
    {92, Test::Prefix, "TAPE LIBRARY DELETING FAILED", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "An error occurred during tape library removing."), nullptr},
    {93, Test::Prefix, "UNABLE DELETE BLOCK DEVICE FROM CONFIGURATION:", nullptr, ServerReply::Error,
     Value::Text, QT_TRANSLATE_NOOP("QObject", "Unable to delete block device"), nullptr},
    {94, Test::Prefix, "CLOUD IS UNREACHABLE", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Cloud with current parameters is unreachable"), nullptr},
    {95, Test::Prefix, "MEDIA SERVER HAS NOT ANY TAPE DRIVE OR MEDIUM CHANGER", nullptr, ServerReply::Error,
     Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Despite the presence of a tape library pool, there is no possibility of "
                                  "connecting robots or tape drives on this media server. Please check the "
                                  "condition of the tape library on the selected media server."),
     nullptr},
    {96, Test::Prefix, "SRV_KSM_MSG_WRONG_POOL_ID", nullptr, ServerReply::Error, Value::Rest,
     QT_TRANSLATE_NOOP("QObject", "Wrong pool ID: %1"), nullptr},
    {97, Test::Prefix, "WRONG ARGUMENTS", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Wrong arguments for service tasks priorities request."), nullptr},
    {98, Test::Prefix, "CANT ADD INVENTORY TASK TO QUEUE:", nullptr, ServerReply::Error, Value::Rest,
     QT_TRANSLATE_NOOP(
         "QObject",
         "It was not possible to create the inventory tasks for some cartridges. List of cartridges: %1"),
     nullptr},
    {99, Test::Prefix, "MEDIA SERVER ERROR GET EXT INFO TAPE DRIVE OR MEDIUM CHANGER", nullptr,
     ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject",
                       "An error occurred during request about connected robots or tape drives on this media "
                       "server.Please check library configuration on the selected media server."),
     nullptr},
    {100, Test::Prefix, "CANT FORMAT BACKUPS EXISTS", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "The current cartridge cannot be formatted because it contains backups."),
     nullptr},
    {101, Test::Prefix, "CANT FORMAT BACKUPS IN PROGRESS", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP(
         "QObject",
         "The current cartridge cannot be formatted because backups are currently being written to it."),
     nullptr},
    {102, Test::Prefix, "CANT FORMAT CARTIRGE WITH FROZEN OR SUSPENDED STATUS", nullptr, ServerReply::Error,
     Value::Text,
     QT_TRANSLATE_NOOP("QObject", "The cartridge in FROZEN or SUSPENDED states cannot be formatted."),
     nullptr},
    {103, Test::Prefix, "CANT EXPORT TASKS RUN:", nullptr, ServerReply::Error, Value::Rest,
     QT_TRANSLATE_NOOP("QObject", "The cartridge cannot be exported because there are running tasks in the "
                                  "queue for this cartridge. List of tasks: %1"),
     nullptr},
    {104, Test::Prefix, "CANT ERASE INCREMENTS EXISTS", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject",
                       "The current cartridge cannot be erased because it contains incremental backups."),
     nullptr},
    {105, Test::Prefix, "CANT FORMAT CLEANING CARTRIGE", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "A cleaning cartridge cannot be formatted"), nullptr},
    {106, Test::Prefix, "KSM LDAP SERVER DOESNT OPEN", nullptr, ServerReply::Error, Value::Rest,
     QT_TRANSLATE_NOOP("QObject", "LDAP server doesn`t open: %1"), nullptr},
    {107, Test::Prefix, "KSM AUTH LDAP WRONG:", nullptr, ServerReply::Error, Value::Rest,
     QT_TRANSLATE_NOOP("QObject", "LDAP authentification failed: %1"), nullptr},
    {108, Test::Prefix, "KSM AUTH WRONG", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Something is wrong with KSM authorisation."), nullptr},
    {109, Test::Prefix, "CANT USE DYNAMIC POOL", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Dynamic pool is blocked"), nullptr},
    {110, Test::Prefix, "DATABASE REQUEST FAILED", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Something was wrong with server's request to DB."), nullptr},
    {111, Test::Prefix, "NOT CONNECTION TO SECRET STORAGE:", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "There is no connection to the secret storage."), nullptr},
    {112, Test::Prefix, "EMPTY SECRET STORAGE:", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "There is no data inside the secret storage."), nullptr},
    {113, Test::Prefix, "DYNAMIC POOL UNAVAILABLE", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Dynamic pool unavailable"), nullptr},
    {114, Test::Contains, "SEND ENTITIES DESC", nullptr, ServerReply::Ok, Value::Data, nullptr, nullptr},
    {115, Test::Prefix, "NO SUCH ENTITIES DESC IN THIS MEDIA", nullptr, ServerReply::Error, Value::Rest,
     QT_TRANSLATE_NOOP("QObject", "Sending entities failed: %1"), nullptr},
    {116, Test::Prefix, "CANT ADD MOVE META TASK TO QUEUE", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Can`t add a task of moving metadata to the queue."), nullptr},
    {117, Test::Prefix, "CANT ADD MOVE TASK TO QUEUE", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Can`t add a task of moving backup to the queue."), nullptr},
    {118, Test::Prefix, "ALL MOVE META TASKS ADDED TO QUEUE", nullptr, ServerReply::Info, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "All tasks of moving metadata are added to the queue."), nullptr},
    {119, Test::Prefix, "MOVE META TASK ADDED TO QUEUE", nullptr, ServerReply::Info, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Move metadata task added to queue"), nullptr},
    {120, Test::Prefix, "MOVE TASK ADDED TO QUEUE", nullptr, ServerReply::Ok, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Task of moving backup added to the queue"), nullptr},
    {121, Test::Prefix, "WRONG REPOSITORY ID", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Wrong repository id"), nullptr},
    {122, Test::Prefix, "KS CLIENT FOR CUSTOM RESTORE NOT FOUND", nullptr, ServerReply::Error, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Couldn't find suitable client for restore"), nullptr},
    {123, Test::Prefix, "SRV MSG CANT SWITCH TAPE ANY LIBRARY CARTRIDGE STATUS:", nullptr, ServerReply::Error,
     Value::Switch,
     QT_TRANSLATE_NOOP("QObject", "Can't switch status for tape library cartridge(s) with following IDs: %1"),
     nullptr},
    {124, Test::Prefix, "REPORT ACTION DONE", nullptr, ServerReply::Ok, Value::Plain, "REPORT ACTION DONE",
     nullptr},
    {125, Test::Prefix, "REPORT ACTION FAILURE:", nullptr, ServerReply::Error, Value::SecondPartPlain,
     nullptr, nullptr},
    {126, Test::Prefix, "CEF REPORTING DONE", nullptr, ServerReply::Ok, Value::Text,
     QT_TRANSLATE_NOOP("QObject", "Operation on reporting point finished successfully"), nullptr},
    {127, Test::Prefix, "CEF REPORTING INFO:", nullptr, ServerReply::Ok, Value::Data, nullptr, nullptr},
    {128, Test::Prefix, "CEF REPORTING FAILURE:", nullptr, ServerReply::Error, Value::SecondPart,
     QT_TRANSLATE_NOOP("QObject", "Operation on reporting point failed\n%1"), nullptr},
    {129, Test::Prefix, "SEND HEALTH CHECK RESULTS", nullptr, ServerReply::Ok, Value::Data, nullptr, nullptr},
    {130, Test::Prefix, "SEND LIST OF EMAIL USERS", nullptr, ServerReply::Ok, Value::Data, nullptr, nullptr},
    {131, Test::Prefix, "SEND LIST OF MAILBOX FOLDERS", nullptr, ServerReply::Ok, Value::Data, nullptr,
     nullptr},
    {132, Test::Prefix, "SEND LIST OF MAILBOX MESSAGES", nullptr, ServerReply::Ok, Value::Data, nullptr,
     nullptr},
};

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// A text from the server as it goes into a message: no longer than a line.
QString elided(const std::string& text)
{
    const std::size_t shown = 120;
    return text.size() <= shown ? fromUtf8(text) : fromUtf8(text.substr(0, shown)) + QStringLiteral("…");
}

bool contains(const std::string& text, const char* keyword)
{
    return text.find(keyword) != std::string::npos;
}

bool matches(const Row& row, const std::string& reply, const std::string& request)
{
    switch (row.test) {
    case Test::Prefix:
        return startsWithKeyword(reply, row.keyword) || (row.second && startsWithKeyword(reply, row.second));
    case Test::Contains:
        return contains(reply, row.keyword);
    case Test::ReplyAndRequest:
        return contains(reply, row.keyword) && contains(request, row.second);
    }
    return false;
}

QString tr(const char* text)
{
    return QObject::tr(text);
}

QStringList splitKeep(const QString& text, const QString& separator)
{
    return text.split(separator, Qt::KeepEmptyParts);
}

// The part of the reply after the keyword, when the reply is split at it.
QString secondPart(const QString& whole, const char* keyword)
{
    const QStringList parts = whole.split(QString::fromUtf8(keyword), Qt::KeepEmptyParts);
    return parts.size() > 1 ? parts.at(1) : QString();
}

QStringList lsscsiFields(const ks_lsscsi& d, bool withSerial)
{
    QStringList out{fromUtf8(d.scsi_path),     fromUtf8(d.device_type), fromUtf8(d.vendor_id),
                    fromUtf8(d.product_id),    fromUtf8(d.revision),    fromUtf8(d.device_path),
                    fromUtf8(d.sg_device_path)};
    if (withSerial)
        out << fromUtf8(d.serial_number);
    return out;
}

ServerResult mtxStatus(const ks_payload::text_list& lines)
{
    if (lines.empty())
        return {ServerReply::Error, QObject::tr("Incorrect MTX status array")};

    std::string first = lines.front();
    for (char& c : first)
        if (c == '\t')
            c = ' ';
    const std::locale locale;
    std::size_t begin = 0, end = first.size();
    while (begin < end && std::isspace(first[begin], locale))
        ++begin;
    while (end > begin && std::isspace(first[end - 1], locale))
        --end;
    first = first.substr(begin, end - begin);
    std::vector<std::string> fields;
    for (std::size_t from = 0;;) {
        const std::size_t blank = first.find(' ', from);
        fields.push_back(first.substr(from, blank == std::string::npos ? std::string::npos : blank - from));
        if (blank == std::string::npos)
            break;
        from = blank + 1;
    }
    const std::string field = fields.size() > 4 ? fields[4] : std::string();
    int slotCount = 0;
    try {
        slotCount = std::stoi(field);
    } catch (const std::logic_error& e) {
        return {ServerReply::Error,
                QObject::tr("The server sent an invalid slot count for the tape library."),
                QStringLiteral("slot count \"%1\" in the changer status line \"%2\": %3")
                    .arg(elided(field), elided(lines.front()), QString::fromUtf8(e.what()))};
    }

    QStringList all, importExport;
    int storage = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        all << fromUtf8(lines[i]);
        if (contains(lines[i], "Storage Element") && i > 1) {
            ++storage;
            if (contains(lines[i], "IMPORT/EXPORT"))
                importExport << QString::number(storage);
        }
    }
    return {ServerReply::Ok, QVariantList{slotCount, importExport, all}};
}

QVariant lsscsi(const ks_payload::lsscsi_list& devices)
{
    unsigned int robots = 0, tapes = 0;
    QStringList robotList, tapeList;
    for (const ks_lsscsi& d : devices) {
        if (d.device_type == "mediumx") {
            robotList << lsscsiFields(d, false)
                      << QStringLiteral("robot_serial_number") + QString::number(robots);
            ++robots;
        } else if (d.device_type == "tape") {
            tapeList << QStringLiteral("robot_serial_number") + QString::number(robots == 0 ? 0 : robots - 1)
                     << lsscsiFields(d, false)
                     << QStringLiteral("tape_serial_number") + QString::number(tapes) << QString();
            ++tapes;
        }
    }
    return QVariantList{QVariantList{robots, robotList}, QVariantList{tapes, tapeList}};
}

QVariant extLsscsi(const ks_payload::ext_lsscsi_list& changers)
{
    unsigned int c = 0, d = 0;
    QStringList changerList, driveList;
    for (const ks_ext_lsscsi& changer : changers) {
        changerList << lsscsiFields(changer.device, true);
        ++c;
        for (const auto& [key, drive] : changer.related_devices) {
            driveList << fromUtf8(changer.device.serial_number) << lsscsiFields(drive, true) << fromUtf8(key);
            ++d;
        }
    }
    return QVariantList{QVariantList{c, changerList}, QVariantList{d, driveList}};
}

QVariant fileListing(const ks_payload::tree& listing)
{
    qCDebug(lcTransport) << "KSM2 received data about file listing from server";
    unsigned int count = 0;
    QStringList texts;
    if (!listing.empty()) {
        for (const auto& file : listing.get_child("Files")) {
            ++count;
            for (const char* field : {"filename", "owner", "size", "date", "time", "permissions"})
                texts << treeText(file.second, field);
        }
    }
    return QVariantList{count, texts};
}

QVariant granularFiles(const ks_payload::tree& files)
{
    QVariantList list;
    for (const auto& file : files) {
        list << QStringLiteral("/") + treeText(file.second, "device") + treeText(file.second, "file_path");
        for (const char* field : {"id", "repository_id", "size", "type", "owner", "repository_created_at",
                                  "updated_at", "permissions"})
            list << treeText(file.second, field);
    }
    return QVariantList{list.size() / 9, list};
}

QVariant tasksInProgress(const QString& rest)
{
    QVariantList value;
    if (rest.isEmpty())
        return value;
    const QString separator = QStringLiteral(":SEPARATE:");
    const QStringList parts = splitKeep(rest, separator);
    // The count sees overlapping separators (":SEPARATE:SEPARATE:") that the split does not, so it
    // is held to the pairs the parts really make.
    const int pairs = std::min(static_cast<int>(rest.count(separator) / 2.0 + 0.5), parts.size() / 2);
    const QString pwd = QStringLiteral(":PWD_SEPARATE:");
    for (int k = 0; k < pairs; ++k)
        value << QVariant(QVariantList{splitKeep(parts.at(2 * k + 1), pwd), splitKeep(parts.at(2 * k), pwd)});
    return value;
}

QVariant entitiesDesc(const ks_payload::tree& entities)
{
    qCDebug(lcTransport) << "KSM2 received data about json entities from server";
    std::ostringstream out;
    if (!entities.empty()) {
        try {
            boost::property_tree::write_json(out, entities, true);
        } catch (const boost::property_tree::json_parser_error& e) {
            qCCritical(lcTransport) << "Json parser error occurred: " << e.what();
        }
    }
    return fromUtf8(out.str());
}

QVariant mailboxFolders(const ks_payload::tree& folders)
{
    QStringList names, fullNames;
    for (const auto& folder : folders) {
        if (folder.second.get_child_optional("name")) {
            names << treeText(folder.second, "name");
            fullNames << treeText(folder.second, "full_name");
        }
    }
    return QVariantMap{{QStringLiteral("names"), names}, {QStringLiteral("fullNames"), fullNames}};
}

QVariant mailboxMessages(const ks_payload::tree& messages)
{
    QStringList names, paths;
    for (const auto& message : messages) {
        if (message.second.get_child_optional("path")) {
            names << fromUtf8(message.first);
            paths << treeText(message.second, "path");
        }
    }
    return QVariantMap{{QStringLiteral("names"), names}, {QStringLiteral("paths"), paths}};
}

ServerResult data(const Row& row, const std::string& reply, const ks_payload::payload_members& p)
{
    const QString whole = fromUtf8(reply);
    const QString rest = fromUtf8(reply.substr(std::min(reply.size(), std::strlen(row.keyword))));
    QStringList strings;
    switch (row.number) {
    case 1: {
        QString log = fromUtf8(p.task_log);
        log.remove(QRegExp(QStringLiteral("\x1B\\[([\\d;]+)m")));
        return {ServerReply::Ok, QVariantList{log}};
    }
    case 2:
        return {ServerReply::Ok, QVariantList{whole}};
    case 3:
        appendAsQStrings(strings, p.crypto_algorithms);
        return {ServerReply::Ok, strings};
    case 4:
        for (std::size_t i = 1; i < p.catalog.size(); ++i)
            strings << fromUtf8(p.catalog[i].path);
        return {ServerReply::Ok, strings};
    case 5:
        appendAsQStrings(strings, p.header_labels);
        return {ServerReply::Ok, strings};
    case 6:
        appendAsQStrings(strings, p.resource_list);
        return {ServerReply::Ok, strings};
    case 8: {
        QVariantList flat;
        for (const auto& [first, second] : p.cloud_info)
            flat << fromUtf8(first) << fromUtf8(second);
        return {ServerReply::Ok, flat};
    }
    case 9: {
        QVariantList buckets;
        for (const std::string& bucket : p.bucket_list)
            buckets << fromUtf8(bucket);
        return {ServerReply::Ok, buckets};
    }
    case 10:
        return mtxStatus(p.mtx_status);
    case 11:
        return {ServerReply::Ok, lsscsi(p.lsscsi_devices)};
    case 12:
        return {ServerReply::Ok, extLsscsi(p.ext_lsscsi_devices)};
    case 15:
        return {ServerReply::Ok, fileListing(p.file_listing)};
    case 24: {
        QString progress = rest;
        progress.replace(QStringLiteral(":SEPARATE:"), QStringLiteral(":"));
        progress.replace(QStringLiteral("-1"), QStringLiteral("0"));
        return {ServerReply::Ok, progress};
    }
    case 27:
        return {ServerReply::Ok, splitKeep(whole, QStringLiteral(":PWD_SEPARATE:")).last()};
    case 34:
        appendAsQStrings(strings, p.restore_parameters);
        return {ServerReply::Ok, strings};
    case 35:
        appendAsQStrings(strings, p.backup_resources);
        return {ServerReply::Ok, strings};
    case 36:
        return {ServerReply::Ok, granularFiles(p.granular_files)};
    case 37:
        return {ServerReply::Ok, tasksInProgress(rest)};
    case 40:
        return {ServerReply::Ok, rest};
    case 42:
        return {ServerReply::Ok, rest.toInt()};
    case 43: {
        QByteArray joined;
        for (const std::string& text : p.backup_parameters)
            joined.append(text.data(), static_cast<int>(text.size()));
        return {ServerReply::Ok, joined};
    }
    case 114:
        return {ServerReply::Ok, entitiesDesc(p.entities_desc)};
    case 127: {
        const QString part = secondPart(whole, row.keyword);
        return {ServerReply::Ok,
                part.isEmpty() ? QStringList() : splitKeep(part, QStringLiteral(":PWD_SEPARATE:"))};
    }
    case 129:
        return {ServerReply::Ok, fromUtf8(p.health_check)};
    case 130:
        for (const auto& user : p.email_users)
            if (const auto email = user.second.get_child_optional("email"))
                strings << fromUtf8(email->data());
        return {ServerReply::Ok, strings};
    case 131:
        return {ServerReply::Ok, mailboxFolders(p.mailbox_folders)};
    case 132:
        return {ServerReply::Ok, mailboxMessages(p.mailbox_messages)};
    }
    return {ServerReply::Error, QString()};
}

QVariant message(const Row& row, const std::string& reply)
{
    const QString whole = fromUtf8(reply);
    const QString rest = fromUtf8(reply.substr(std::min(reply.size(), std::strlen(row.keyword))));
    switch (row.value) {
    case Value::Text:
        return tr(row.text);
    case Value::Plain:
        return QString::fromUtf8(row.text);
    case Value::WholePlain:
        return whole;
    case Value::Rest: {
        // A reply whose keyword ends before its own colon ("KSM LDAP SERVER DOESNT OPEN: why")
        // would read "...: : why" in a text that has its colon already.
        const QString text = tr(row.text);
        if (rest.startsWith(QLatin1Char(':')) && text.contains(QLatin1String(": %1"))) {
            int from = 1;
            while (from < rest.size() && rest.at(from).isSpace())
                ++from;
            return text.arg(rest.mid(from));
        }
        return text.arg(rest);
    }
    case Value::Field1:
        return tr(row.text).arg(whole.section(QLatin1Char(':'), 1, 1));
    case Value::Whole:
        return tr(row.text).arg(whole);
    case Value::Keyword:
        return tr(row.text).arg(QString::fromUtf8(row.keyword));
    case Value::Joined:
        return tr(row.text).arg(
            splitKeep(rest, QStringLiteral(":SEPARATE:")).join(QString::fromUtf8(row.separator)));
    case Value::Switch: {
        const QStringList parts = splitKeep(whole, QStringLiteral(":"));
        const bool listed = parts.size() == 2 && !parts.at(1).isEmpty();
        return tr(row.text).arg(listed ? parts.at(1) : QObject::tr("no data"));
    }
    case Value::SecondPart:
        return tr(row.text).arg(secondPart(whole, row.keyword));
    case Value::SecondPartPlain:
        return secondPart(whole, row.keyword);
    case Value::Data:
        break;
    }
    return QVariant();
}

// A payload that did not arrive whole, in words; the marker and what happened go to the details.
ServerResult payloadFault(const ks_payload::payload_members& payloads, const std::string& reply)
{
    using ks_payload::payload_fault;
    QString text;
    switch (payloads.fault) {
    case payload_fault::none:
    case payload_fault::unreadable:
        text = QObject::tr("The server's reply could not be read: it is not in the form KSM expects.");
        break;
    case payload_fault::cut_off:
        text = QObject::tr("The server's reply was cut off before its end.");
        break;
    case payload_fault::too_large:
        text = QObject::tr("The server's reply is larger than KSM accepts (%1 MiB at most).")
                   .arg(ks_payload::max_body_size / (1024 * 1024));
        break;
    case payload_fault::too_deep:
        text = QObject::tr("The server's reply is nested deeper than KSM accepts (%1 levels at most).")
                   .arg(ks_payload::max_tree_depth);
        break;
    case payload_fault::too_many_elements:
        text = QObject::tr("The server's reply holds more entries than KSM accepts (%1 at most).")
                   .arg(ks_payload::max_elements);
        break;
    }
    return {ServerReply::Error, text,
            fromUtf8(reply) + QStringLiteral(": ") + fromUtf8(payloads.fault_detail)};
}

} // namespace

bool startsWithKeyword(const std::string& reply, const std::string& keyword)
{
    return fromUtf8(reply).startsWith(fromUtf8(keyword), Qt::CaseSensitive);
}

QString treeText(const boost::property_tree::ptree& node, const std::string& child)
{
    return fromUtf8(node.get<std::string>(child));
}

bool tlsRefusal(const connection_failure& failure)
{
    using stage = connection_failure::stage;
    if (failure.where == stage::none || failure.where == stage::connect)
        return false;
    if (failure.certificate_error != 0 || failure.where == stage::handshake)
        return true;
    // With TLS 1.3 the server's refusal of KSM's certificate arrives with the first read.
    switch (failure.tls_reason) {
    case SSL_R_TLSV1_ALERT_UNKNOWN_CA:
    case SSL_R_SSLV3_ALERT_CERTIFICATE_EXPIRED:
    case SSL_R_TLSV13_ALERT_CERTIFICATE_REQUIRED:
    case SSL_R_SSLV3_ALERT_BAD_CERTIFICATE:
    case SSL_R_SSLV3_ALERT_UNSUPPORTED_CERTIFICATE:
    case SSL_R_SSLV3_ALERT_CERTIFICATE_REVOKED:
    case SSL_R_SSLV3_ALERT_CERTIFICATE_UNKNOWN:
    case SSL_R_TLSV1_ALERT_ACCESS_DENIED:
        return true;
    default:
        return false;
    }
}

QString connectionFailureText(const connection_failure& failure, const std::string& host)
{
    using stage = connection_failure::stage;
    const QString server = fromUtf8(host);
    const QString ca = fromUtf8(serverRootCaFile());
    const QString own = fromUtf8(clientCertificateFile());
    QString words;
    if (failure.where == stage::none)
        return QString();
    if (failure.where == stage::connect) {
        words = QObject::tr("Nothing accepts connections for the Kestrova server at %1.").arg(server);
    } else if (failure.certificate_error != 0) {
        // The manager refused the server's certificate.
        switch (failure.certificate_error) {
        case X509_V_ERR_CERT_HAS_EXPIRED:
            words = QObject::tr("The server's certificate has expired.");
            break;
        case X509_V_ERR_CERT_NOT_YET_VALID:
            words = QObject::tr("The server's certificate is not valid yet.");
            break;
        case X509_V_ERR_KEYUSAGE_NO_DIGITAL_SIGNATURE:
            words =
                QObject::tr("The server's certificate does not allow digital signatures (its key usage).");
            break;
        case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
        case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
        case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
        case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
            words = QObject::tr("The server's certificate is not signed by the certificate authority KSM "
                                "trusts (%1).")
                        .arg(ca);
            break;
        default:
            words = QObject::tr("KSM refused the server's certificate: %1.")
                        .arg(QString::fromUtf8(X509_verify_cert_error_string(failure.certificate_error)));
            break;
        }
    } else {
        // The server refused the manager's certificate, with the alert it sent.
        switch (failure.tls_reason) {
        case SSL_R_TLSV1_ALERT_UNKNOWN_CA:
            words = QObject::tr("The server does not trust the certificate authority that signed KSM's "
                                "certificate (%1).")
                        .arg(own);
            break;
        case SSL_R_SSLV3_ALERT_CERTIFICATE_EXPIRED:
            words = QObject::tr("The server refused KSM's certificate as expired (%1).").arg(own);
            break;
        case SSL_R_TLSV13_ALERT_CERTIFICATE_REQUIRED:
            words = QObject::tr("The server asked for KSM's certificate and received none (%1).").arg(own);
            break;
        case SSL_R_SSLV3_ALERT_BAD_CERTIFICATE:
        case SSL_R_SSLV3_ALERT_UNSUPPORTED_CERTIFICATE:
        case SSL_R_SSLV3_ALERT_CERTIFICATE_REVOKED:
        case SSL_R_SSLV3_ALERT_CERTIFICATE_UNKNOWN:
        case SSL_R_TLSV1_ALERT_ACCESS_DENIED:
            words = QObject::tr("The server refused KSM's certificate (%1).").arg(own);
            break;
        default:
            words = failure.where == stage::handshake
                        ? QObject::tr("The secure connection to the server could not be set up.")
                        : QObject::tr("The server closed the connection before it answered.");
            break;
        }
    }
    return words + QLatin1Char(' ') + QStringLiteral("(%1)").arg(fromUtf8(failure.text));
}

ServerResult interpretReply(bool ok, const std::string& reply, const std::string& request,
                            const std::string& host, const ks_payload::payload_members& payloads,
                            const QString& failure)
{
    if (!ok)
        return {ServerReply::Error,
                QObject::tr("It looks like Kestrova server process doesn't work now at host: %1")
                    .arg(fromUtf8(host)),
                failure};
    if (payloads.fault != ks_payload::payload_fault::none)
        return payloadFault(payloads, reply);

    qCDebug(lcTransport) << "From server: " << fromUtf8(reply);

    for (const Row& row : chain) {
        if (!matches(row, reply, request))
            continue;
        if (row.value == Value::Data)
            return data(row, reply, payloads);
        return {row.status, message(row, reply)};
    }
    return {ServerReply::Error,
            QObject::tr("We don't know how to parse this server response:  %1").arg(fromUtf8(reply))};
}

ServerResult requestOfString(const std::string& request, const std::string& host)
{
    return requestOfString(request, host, requestTimeLimit());
}

ServerResult requestOfString(const std::string& request, const std::string& host,
                             std::chrono::milliseconds limit)
{
    const std::shared_ptr<ksm_client> client = requestToServer(request, host, limit);
    const std::chrono::milliseconds waited = client->timed_out_after();
    if (waited.count() > 0) {
        const long long seconds = (waited.count() + 999) / 1000;
        return {ServerReply::Error,
                QObject::tr("%1: the server did not answer within %2 s").arg(fromUtf8(host)).arg(seconds)};
    }
    const QString failure = connectionFailureText(client->failure(), host);
    // A refused handshake is no missing server: the headline says which side refused and why.
    if (!client->is_ok() && tlsRefusal(client->failure()))
        return {ServerReply::Error,
                QObject::tr("The TLS handshake with the Kestrova server at %1 was refused: %2")
                    .arg(fromUtf8(host), failure),
                failure};
    return interpretReply(client->is_ok(), client->reply(), request, host, *client, failure);
}

} // namespace KSGUI
