#include "ks_archives.h"

#include "ks_log_stream.h"
#include "ks_process.h"

#include <iomanip>

namespace ks_utils_common {

namespace {

const char* const iso_function =
    "int ks_utils_common::make_isoimage_from_files(const std::map<std::__cxx11::basic_string<char>, "
    "std::vector<std::__cxx11::basic_string<char> > >&, const string&, uid_t, gid_t)";
const char* const tar_function =
    "int ks_utils_common::make_tar_archive_from_files(const std::map<std::__cxx11::basic_string<char>, "
    "std::vector<std::__cxx11::basic_string<char> > >&, std::__cxx11::string&)";

auto single_quoted(const std::string& text)
{
    return std::quoted(text, '\'', '\\');
}

// genisoimage reads "=" as the graft separator and "\" as its escape in both halves.
std::string graft_escape(const std::string& text)
{
    std::string escaped;
    for (char c : text) {
        if (c == '\\' || c == '=')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// A basic regular expression matching the directory literally, for tar's --transform.
std::string regex_escape(const std::string& text, char delimiter)
{
    std::string escaped;
    for (char c : text) {
        if (c == '\\' || c == '.' || c == '[' || c == ']' || c == '*' || c == '^' || c == '$' ||
            c == delimiter)
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// The run of a tool with its version query logged and checked first.
bool tool_present(const char* function, const char* short_name, const std::vector<std::string>& version_cmd,
                  const char* missing_text, const char* tool_label)
{
    KsLog(KsLogLevel::Debug) << short_name
                             << ": Running command: " << single_quoted(command_line_text(version_cmd))
                             << std::endl;
    std::string output;
    if (execute_program(version_cmd, output) != 0) {
        KsLog(KsLogLevel::Error) << function << missing_text << std::endl;
        KsLog(KsLogLevel::Error) << "Command output: " << output << std::endl;
        return false;
    }
    KsLog(KsLogLevel::Debug) << tool_label << " version " << single_quoted(output) << std::endl;
    return true;
}

int run_archive_command(const char* function, const char* short_name, const std::vector<std::string>& args)
{
    const std::string line = mask_command_secrets(command_line_text(args));
    std::string output;
    KsLog(KsLogLevel::Debug) << short_name << ": Running command: " << single_quoted(line) << std::endl;
    if (execute_program(args, output) == 0)
        return 0;
    KsLog(KsLogLevel::Error) << function << ": Following command produced an error: " << single_quoted(line)
                             << std::endl;
    KsLog(KsLogLevel::Error) << "command output: " << output << std::endl;
    return 12;
}

} // namespace

int make_isoimage_from_files(const archive_file_set& files, const std::string& image, uid_t uid, gid_t gid)
{
    if (!tool_present(
            iso_function, "make_isoimage_from_files", {"genisoimage", "-version"},
            ": Utility 'genisoimage' is not installed on current machine. Unable to create ISO image",
            "'genisoimage'"))
        return 12;

    // An argument vector, not a shell line: names reach genisoimage as they are.
    std::vector<std::string> args{"genisoimage", "-graft-points", "-R", "-J"};
    if (uid != static_cast<uid_t>(-1)) {
        args.push_back("-uid");
        args.push_back(std::to_string(uid));
    }
    if (gid != static_cast<gid_t>(-1)) {
        args.push_back("-gid");
        args.push_back(std::to_string(gid));
    }
    args.push_back("-o");
    args.push_back(image);
    for (const auto& [base, paths] : files)
        for (const auto& path : paths) {
            const std::string name = path.size() > base.size() ? path.substr(base.size()) : std::string();
            args.push_back(graft_escape(name) + "=" + graft_escape(path));
        }
    return run_archive_command(iso_function, "make_isoimage_from_files", args);
}

int make_tar_archive_from_files(const archive_file_set& files, std::string& archive)
{
    if (!tool_present(tar_function, "make_tar_archive_from_files", {"/bin/tar", "--version"},
                      ": Utility 'tar' is not installed on current machine. Unable to create tar archive",
                      "'tar'"))
        return 12;

    std::vector<std::string> args{"/bin/tar"};
    for (const auto& entry : files) {
        std::string base = entry.first;
        if (!base.empty() && base[0] == '/')
            base.erase(0, 1);
        // The expression delimiter must not occur in the directory name.
        char delimiter = 0;
        for (char candidate : std::string("|#,:@%~!+")) {
            if (base.find(candidate) == std::string::npos) {
                delimiter = candidate;
                break;
            }
        }
        if (delimiter == 0) {
            KsLog(KsLogLevel::Error) << tar_function
                                     << ": Unsupported base directory name: " << single_quoted(entry.first)
                                     << std::endl;
            archive += ".gz";
            return 12;
        }
        const std::string d(1, delimiter);
        args.push_back("--transform=s" + d + "^" + regex_escape(base, delimiter) + d + d);
    }
    archive += ".gz";
    args.push_back("-czf");
    args.push_back(archive);
    // Names after "--" are never read as options.
    args.push_back("--");
    for (const auto& entry : files)
        for (const auto& path : entry.second)
            args.push_back(path);
    return run_archive_command(tar_function, "make_tar_archive_from_files", args);
}

} // namespace ks_utils_common
