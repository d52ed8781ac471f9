// Local syslog destination, captured on a private /dev/log: a child process gets its own mount
// namespace with a fresh /dev, so the machine's system log is never touched.
#include "ks_log_stream.h"
#include "ks_logger_config.h"
#include "log_test_support.h"

#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace ks_logger;

namespace {

enum ChildResult { Passed = 0, Failed = 1, NoNamespace = 2 };

bool writeText(const char* path, const std::string& text)
{
    const int fd = open(path, O_WRONLY);
    if (fd < 0)
        return false;
    const bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    return ok;
}

// A mount namespace (inside a user namespace when not root) with a tmpfs on /dev.
bool privateDev()
{
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (uid == 0) {
        if (unshare(CLONE_NEWNS) != 0)
            return false;
    } else {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        writeText("/proc/self/setgroups", "deny");
        if (!writeText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !writeText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return false;
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    return mount("tmpfs", "/dev", "tmpfs", 0, "size=1m") == 0;
}

// Runs in the child; the report goes back through the pipe.
int childBody(int report)
{
    if (!privateDev())
        return NoNamespace;
    const int sock = socket(AF_UNIX, SOCK_DGRAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strcpy(addr.sun_path, "/dev/log");
    if (bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        return NoNamespace;

    logtest::resetLogger();
    saveConfig(KsLogLevel::Info, 1, 10, false, KsLogDeliveryType::LocalSysLog, "", 0,
               KsSyslogConnection::TCP);
    KsLog(KsLogLevel::Error) << "to the system log" << std::endl;

    pollfd p{sock, POLLIN, 0};
    if (poll(&p, 1, 5000) != 1) {
        (void)!write(report, "nothing received", 16);
        return Failed;
    }
    char buf[2048];
    const ssize_t n = recv(sock, buf, sizeof buf, 0);
    if (n > 0)
        (void)!write(report, buf, static_cast<size_t>(n));
    return n > 0 ? Passed : Failed;
}

} // namespace

TEST(LocalSyslog, LineReachesDevLogUnchanged)
{
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        const int rc = childBody(fds[1]);
        close(fds[1]);
        _exit(rc);
    }
    close(fds[1]);
    std::string received;
    char buf[1024];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0)
        received.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == NoNamespace)
        GTEST_SKIP() << "no mount namespace available for a private /dev/log";
    ASSERT_EQ(WEXITSTATUS(status), Passed) << received;

    // "<14>" is LOG_USER with LOG_INFO; the text is the line itself, without colour codes.
    EXPECT_EQ(received.rfind("<14>", 0), 0u) << received;
    const std::string tail = "] Error: to the system log\n";
    ASSERT_GE(received.size(), tail.size());
    EXPECT_EQ(received.substr(received.size() - tail.size()), tail) << received;
    EXPECT_EQ(received.find('\x1b'), std::string::npos);
}
