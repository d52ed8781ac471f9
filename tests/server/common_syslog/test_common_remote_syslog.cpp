// Remote syslog destination against TCP and UDP listeners on 127.0.0.1.
#include "ks_log_stream.h"
#include "ks_logger_config.h"
#include "log_test_support.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/utsname.h>
#include <unistd.h>

using namespace ks_logger;

namespace {

struct Socket
{
    int fd = -1;
    explicit Socket(int fd) : fd(fd) {}
    ~Socket()
    {
        if (fd >= 0)
            close(fd);
    }
};

// A socket bound to 127.0.0.1 (port 0: any free one); returns the port in port.
int bindLoopback(int type, int& port)
{
    int fd = socket(AF_INET, type, 0);
    int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        return -1;
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    if (type == SOCK_STREAM)
        listen(fd, 4);
    return fd;
}

bool readable(int fd, int timeoutMs = 5000)
{
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, timeoutMs) == 1;
}

std::string readBytes(int fd, size_t count)
{
    std::string out;
    char buf[512];
    while (out.size() < count && readable(fd)) {
        const ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n <= 0)
            break;
        out.append(buf, static_cast<size_t>(n));
    }
    return out;
}

std::string nodeName()
{
    utsname u{};
    uname(&u);
    return u.nodename;
}

void useRemote(int port, KsSyslogConnection connection)
{
    logtest::resetLogger();
    saveConfig(KsLogLevel::Info, 1, 10, false, KsLogDeliveryType::RemoteSysLog, "127.0.0.1", port,
               connection);
}

// Bytes of one Info line as sent: node, tag, prefix, text, the line's and the pattern's line feeds.
size_t lineSize(const std::string& text)
{
    return nodeName().size() + std::string(" Kestrova [2026-01-01 00:00:00] Info: ").size() + text.size() + 2;
}

// What the server receives for one line: node, tag, the line and the pattern's line feed.
void expectLine(const std::string& received, const std::string& text)
{
    const std::string head = nodeName() + " Kestrova [";
    ASSERT_GE(received.size(), head.size());
    EXPECT_EQ(received.substr(0, head.size()), head) << received;
    const std::string tail = "] Info: " + text + "\n\n";
    ASSERT_GE(received.size(), tail.size());
    EXPECT_EQ(received.substr(received.size() - tail.size()), tail) << received;
}

} // namespace

TEST(RemoteSyslog, Tcp)
{
    int port = 0;
    Socket listener(bindLoopback(SOCK_STREAM, port));
    ASSERT_GE(listener.fd, 0);
    useRemote(port, KsSyslogConnection::TCP);
    ASSERT_EQ(globalDestinations.size(), 1u);

    KsLog(KsLogLevel::Info) << "hello over tcp" << std::endl;
    ASSERT_TRUE(readable(listener.fd));
    Socket conn(accept(listener.fd, nullptr, nullptr));
    expectLine(readBytes(conn.fd, lineSize("hello over tcp")), "hello over tcp");

    KsLog(KsLogLevel::Info) << "second" << std::endl; // same connection
    expectLine(readBytes(conn.fd, lineSize("second")), "second");
}

TEST(RemoteSyslog, TcpWithoutListenerThenWithOne)
{
    int port = 0;
    {
        Socket probe(bindLoopback(SOCK_STREAM, port)); // a port that is free once closed
    }
    useRemote(port, KsSyslogConnection::TCP);
    for (int i = 0; i < 2; ++i) {
        testing::internal::CaptureStderr();
        KsLog(KsLogLevel::Info) << "lost" << std::endl;
        EXPECT_EQ(
            testing::internal::GetCapturedStderr().rfind("RemoteSyslogLogger got spdlog exception: ", 0), 0u);
    }

    Socket listener(bindLoopback(SOCK_STREAM, port));
    ASSERT_GE(listener.fd, 0);
    KsLog(KsLogLevel::Info) << "now sent" << std::endl;
    ASSERT_TRUE(readable(listener.fd));
    Socket conn(accept(listener.fd, nullptr, nullptr));
    expectLine(readBytes(conn.fd, lineSize("now sent")), "now sent");
}

TEST(RemoteSyslog, UdpOneDatagramPerLine)
{
    int port = 0;
    Socket receiver(bindLoopback(SOCK_DGRAM, port));
    ASSERT_GE(receiver.fd, 0);
    useRemote(port, KsSyslogConnection::UDP);

    KsLog(KsLogLevel::Info) << "first datagram" << std::endl;
    KsLog(KsLogLevel::Warning) << "second datagram" << std::endl;
    char buf[2048];
    ASSERT_TRUE(readable(receiver.fd));
    ssize_t n = recv(receiver.fd, buf, sizeof buf, 0);
    ASSERT_GT(n, 0);
    expectLine(std::string(buf, static_cast<size_t>(n)), "first datagram");
    ASSERT_TRUE(readable(receiver.fd));
    n = recv(receiver.fd, buf, sizeof buf, 0);
    ASSERT_GT(n, 0);
    // No colour codes: the remote destination is not a terminal or file.
    EXPECT_EQ(std::string(buf, static_cast<size_t>(n)).find('\x1b'), std::string::npos);
}
