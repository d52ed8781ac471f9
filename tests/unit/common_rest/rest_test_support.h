#pragma once
// Shared fixtures of the runtime-library tests: a recorded log, files, fake tools on PATH,
// shell oracles and processes that are not children of the test.
#include "ks_log_destinations.h"
#include "ks_log_levels.h"
#include "ks_log_stream.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace resttest {

// Records every line given to it.
class Recorder : public KsDestination::KsLogger
{
public:
    Recorder() : KsLogger(KsDestination::ServerCode) {}
    std::vector<std::string> lines()
    {
        std::lock_guard<std::mutex> lock(m);
        return recorded;
    }
    std::string all()
    {
        std::string text;
        for (const auto& l : lines())
            text += l;
        return text;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m);
        recorded.clear();
    }

protected:
    int write_log_impl(const ks_unistring_t& line) override
    {
        std::lock_guard<std::mutex> lock(m);
        recorded.push_back(line);
        return 0;
    }

private:
    std::mutex m;
    std::vector<std::string> recorded;
};

// The global log goes to a recorder only, every level on.
inline std::shared_ptr<Recorder> captureLog(int mask = 0xff)
{
    auto recorder = std::make_shared<Recorder>();
    std::lock_guard<std::recursive_mutex> lock(ks_logger::configMutex);
    ks_logger::configPending = false;
    ks_logger::loggingEnabled = true;
    ks_logger::levelMask = mask;
    ks_logger::globalDestinations = {recorder};
    return recorder;
}

inline std::string env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? v : "";
}

inline std::string tmp()
{
    return env("KSM_TEST_TMP");
}
inline std::string root()
{
    return env("KESTROVA_ROOT");
}

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void writeFile(const std::string& path, const std::string& content, mode_t mode = 0644)
{
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << content;
    }
    chmod(path.c_str(), mode);
}

inline bool exists(const std::string& path)
{
    struct stat st
    {
    };
    return lstat(path.c_str(), &st) == 0;
}

// Output of a shell command line (the test's own oracle).
inline std::string shell(const std::string& command)
{
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p)
        return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof(buf), p)) > 0)
        out.append(buf, n);
    pclose(p);
    return out;
}

inline std::string shellQuote(const std::string& s)
{
    std::string q = "'";
    for (char c : s) {
        if (c == '\'')
            q += "'\\''";
        else
            q += c;
    }
    return q + "'";
}

// A folder of fake tools placed first on PATH for the test's lifetime.
inline std::string fakeToolDir()
{
    const std::string dir = tmp() + "/fakebin";
    mkdir(dir.c_str(), 0755);
    static bool added = false;
    if (!added) {
        setenv("PATH", (dir + ":" + env("PATH")).c_str(), 1);
        added = true;
    }
    return dir;
}

inline void fakeTool(const std::string& name, const std::string& script)
{
    writeFile(fakeToolDir() + "/" + name, "#!/bin/sh\n" + script, 0755);
}

// A process that is not a child of the test: a shell started by the test runs it in the
// background and reaps it when it ends. Kill the target, then call finish().
struct Target
{
    pid_t shell = -1;
    pid_t pid = -1;
    void finish()
    {
        if (pid > 0)
            ::kill(pid, SIGKILL);
        if (shell > 0) {
            int status = 0;
            waitpid(shell, &status, 0);
        }
        shell = pid = -1;
    }
    ~Target() { finish(); }
};

// Whether the target has come to its sleep (the body's last step): it, or a child of it, is the
// sleep program. Its signal dispositions are set by then.
inline bool sleeping(pid_t pid)
{
    const std::string at = "/proc/" + std::to_string(pid);
    if (readFile(at + "/comm") == "sleep\n")
        return true;
    std::istringstream children(readFile(at + "/task/" + std::to_string(pid) + "/children"));
    for (std::string child; children >> child;)
        if (readFile("/proc/" + child + "/comm") == "sleep\n")
            return true;
    return false;
}

// body runs in a subshell and ends in a sleep; "exec" it so that the pid is the program itself.
// Returns once the target sleeps.
inline void startTarget(Target& target, const std::string& body)
{
    int fds[2];
    if (pipe(fds) != 0)
        return;
    const pid_t child = fork();
    if (child == 0) {
        dup2(fds[1], 1);
        close(fds[0]);
        close(fds[1]);
        const std::string script = "(" + body + ") >/dev/null 2>&1 </dev/null & echo $!; wait";
        execl("/bin/sh", "sh", "-c", script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    char buf[32] = {};
    ssize_t n = read(fds[0], buf, sizeof(buf) - 1);
    close(fds[0]);
    target.shell = child;
    target.pid = n > 0 ? std::atoi(buf) : -1;
    // Only a hang guard: the shell comes to its sleep in milliseconds.
    for (int i = 0; i < 60000 && target.pid > 0 && !sleeping(target.pid); ++i)
        usleep(1000);
}

inline bool alive(pid_t pid)
{
    if (pid <= 0 || ::kill(pid, 0) != 0)
        return false;
    // A zombie is as good as gone.
    const std::string status = readFile("/proc/" + std::to_string(pid) + "/stat");
    const auto close = status.rfind(')');
    return close == std::string::npos || close + 2 >= status.size() || status[close + 2] != 'Z';
}

} // namespace resttest
