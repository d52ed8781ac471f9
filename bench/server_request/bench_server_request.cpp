// One request as the manager's commands send it (KSGUI::requestToServer: a fresh mutual-TLS
// connection per request, the request written, the reply read), against a bare OpenSSL client
// doing the same exchange with the same keys and a context made once. Both talk to the
// substitute server, started here on a fresh key root; rounds alternate ours and the reference.
// Each side is counted on both ends: the wall time, this process's CPU (all threads), the
// server's CPU for the requests it answered, and their sum.
//   bench_server_request [requests per round]    (default 200)
#include "cpu.h"
#include "ks_server_exchange.h"
#include "rounds.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

const char* const request = "WHO ARE YOU?";

std::string readFile(const std::string& path)
{
    std::ifstream f(path);
    std::string s;
    std::getline(f, s);
    return s;
}

// The bare exchange: connect, handshake with the client certificate, write, read the reply.
bool bareExchange(SSL_CTX* ctx, int port, std::string& reply)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    SSL* ssl = SSL_new(ctx);
    SSL_set_fd(ssl, fd);
    ok = ok && SSL_connect(ssl) == 1;
    ok = ok && SSL_write(ssl, request, static_cast<int>(std::strlen(request))) > 0;
    char buffer[4096];
    const int n = ok ? SSL_read(ssl, buffer, sizeof buffer) : 0;
    reply.assign(buffer, n > 0 ? n : 0);
    SSL_shutdown(ssl);
    SSL_free(ssl);
    ::close(fd);
    return ok && n > 0;
}

} // namespace

int main(int argc, char** argv)
{
    const int perRound = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    char dirTemplate[] = "/tmp/bench_server_request-XXXXXX";
    const std::string dir = mkdtemp(dirTemplate);
    const std::string root = dir + "/root";
    if (std::system(("\"" KSM_SOURCE_DIR "/sim/pki/make-pki\" \"" + root + "\" >/dev/null").c_str()) != 0)
        return 1;
    const pid_t server = fork();
    if (server == 0) {
        execl(SIM_SERVER, SIM_SERVER, "--root", root.c_str(), "--port", "0", "--ready-file",
              (dir + "/port").c_str(), "--request-log", (dir + "/requests.log").c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int port = 0;
    for (int i = 0; i < 100 && port == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        port = std::atoi(readFile(dir + "/port").c_str());
    }
    struct Cleanup
    {
        pid_t pid;
        std::string dir;
        ~Cleanup()
        {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
            std::system(("rm -rf \"" + dir + "\"").c_str());
        }
    } cleanup{server, dir};
    if (port == 0) {
        std::fprintf(stderr, "the substitute server did not start\n");
        return 1;
    }
    setenv("KESTROVA_ROOT", root.c_str(), 1);
    setenv("KESTROVA_KSM_PORT", std::to_string(port).c_str(), 1);

    SSL_CTX* ctx = SSL_CTX_new(TLS_client_method());
    SSL_CTX_load_verify_locations(ctx, KSGUI::serverRootCaFile().c_str(), nullptr);
    SSL_CTX_use_certificate_chain_file(ctx, KSGUI::clientCertificateFile().c_str());
    SSL_CTX_use_PrivateKey_file(ctx, KSGUI::clientKeyFile().c_str(), SSL_FILETYPE_PEM);
    SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER, nullptr);

    std::string ourReply, bareReply;
    // CPU of each timed side, client and server, in the order the rounds ran it (warm-up first).
    struct Cpu
    {
        double client = 0, server = 0;
    };
    std::vector<Cpu> oursCpu, bareCpu;
    auto timed = [&](std::vector<Cpu>& cpu, const std::function<void()>& exchange) {
        const long long client = ksbench::selfCpuNs(), peer = ksbench::peerCpuNs(server);
        const double wall = ksbench::seconds([&] {
            for (int i = 0; i < perRound; ++i)
                exchange();
        });
        cpu.push_back({(ksbench::selfCpuNs() - client) / 1e9, (ksbench::peerCpuNs(server) - peer) / 1e9});
        return wall;
    };
    auto ours = [&] {
        return timed(oursCpu, [&] { ourReply = KSGUI::requestToServer(request, "127.0.0.1")->reply(); });
    };
    auto reference = [&] { return timed(bareCpu, [&] { bareExchange(ctx, port, bareReply); }); };
    const int warmUp = 1;
    const std::vector<ksbench::Pair> pairs = ksbench::alternate(ksbench::rounds(), warmUp, ours, reference);
    if (ourReply.rfind("I am Kestrova server", 0) != 0 || bareReply != ourReply) {
        std::fprintf(stderr, "unexpected replies: \"%s\" / \"%s\"\n", ourReply.c_str(), bareReply.c_str());
        return 1;
    }
    std::vector<double> oursMs, bareMs, clientRatios, serverRatios, sumRatios;
    for (size_t i = 0; i < pairs.size(); ++i) {
        oursMs.push_back(pairs[i].ours * 1e3 / perRound);
        bareMs.push_back(pairs[i].reference * 1e3 / perRound);
        const Cpu& o = oursCpu[warmUp + i];
        const Cpu& b = bareCpu[warmUp + i];
        clientRatios.push_back(o.client / b.client);
        serverRatios.push_back(o.server / b.server);
        sumRatios.push_back((o.client + o.server) / (b.client + b.server));
    }
    std::printf("\"%s\" against the substitute server, one mutual-TLS connection per request, %d requests a "
                "round, %zu rounds after a warm-up\n",
                request, perRound, pairs.size());
    ksbench::printSpread("bare exchange, per request", ksbench::spread(bareMs), " ms", "");
    ksbench::printSpread("ours, per request", ksbench::spread(oursMs), " ms", "");
    ksbench::printSpread("ours / bare, wall", ksbench::spread(ksbench::costRatios(pairs)), "x",
                         "(target median <= 1.2)");
    ksbench::printSpread("ours / bare, client CPU", ksbench::spread(clientRatios), "x", "");
    ksbench::printSpread("ours / bare, server CPU", ksbench::spread(serverRatios), "x", "");
    ksbench::printSpread("ours / bare, client + server", ksbench::spread(sumRatios), "x", "");
    SSL_CTX_free(ctx);
    return 0;
}
