// kestrova-sim-server: the substitute backup server for the tests and the demo.
#include "host_heartbeat.h"
#include "load_sampler.h"
#include "sim_server.h"

#include <boost/asio/signal_set.hpp>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <thread>
#include <vector>

namespace {

const char* kUsage =
    "usage: kestrova-sim-server --root DIR [--port N] [--ready-file FILE]\n"
    "         [--db-host H] [--db-port P] [--db-name DB] [--db-superuser U]\n"
    "         [--request-log FILE] [--reply-script FILE] [--ldap-accounts FILE]\n"
    "         [--version-text T] [--alive-timeout SECONDS]\n"
    "The catalogue superuser's password is read from KESTROVA_SIM_DB_PASSWORD.\n"
    "Clients and media servers on line stay on line: their last_online is renewed every quarter\n"
    "of the alive timeout (60 s by default); those off line stay off line, but the client of a\n"
    "media server's host name, renewed with the media server. SIGUSR1 renews them at once.\n"
    "Media servers on line write a load sample every monitoring period (the catalogue's\n"
    "monitoring_period); SIGUSR2 has them write one at once.\n"
    "--port 0 (the default) takes a free port; the port is printed and written to --ready-file.\n";

} // namespace

int main(int argc, char** argv)
{
    std::map<std::string, std::string> opt{{"--port", "0"}};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-h" || a == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (a.rfind("--", 0) != 0 || i + 1 >= argc) {
            std::cerr << kUsage;
            return 2;
        }
        opt[a] = argv[++i];
    }
    if (!opt.count("--root")) {
        std::cerr << kUsage;
        return 2;
    }
    auto get = [&](const char* name, const std::string& fallback) {
        auto it = opt.find(name);
        return it == opt.end() ? fallback : it->second;
    };

    ServerSettings s;
    s.catalogue.host = get("--db-host", s.catalogue.host);
    s.catalogue.port = get("--db-port", s.catalogue.port);
    s.catalogue.dbName = get("--db-name", s.catalogue.dbName);
    s.catalogue.superUser = get("--db-superuser", s.catalogue.superUser);
    if (const char* pw = std::getenv("KESTROVA_SIM_DB_PASSWORD"))
        s.catalogue.superPassword = pw;
    s.versionText = get("--version-text", s.versionText);
    s.requestLog = get("--request-log", "");
    s.replyScript = get("--reply-script", "");
    s.ldapAccounts = get("--ldap-accounts", "");

    try {
        s.aliveTimeout = static_cast<unsigned>(std::stoul(get("--alive-timeout", "60")));
        const auto port = static_cast<unsigned short>(std::stoul(opt["--port"]));
        boost::asio::io_context io;
        SimServer server(io, opt["--root"], port, std::make_shared<RequestHandler>(s));
        HostHeartbeat heartbeat(io, s.catalogue, s.aliveTimeout);
        heartbeat.start();
        LoadSampler sampler(io, s.catalogue, s.aliveTimeout);
        sampler.start();

        boost::asio::signal_set signals(io, SIGINT, SIGTERM);
        signals.async_wait([&io](auto, int) { io.stop(); });
        // Tests call for a renewal (SIGUSR1) or a load sample (SIGUSR2) at once.
        boost::asio::signal_set callsNow(io, SIGUSR1, SIGUSR2);
        std::function<void()> awaitCall = [&] {
            callsNow.async_wait([&](auto ec, int signo) {
                if (ec)
                    return;
                if (signo == SIGUSR1)
                    heartbeat.beatNow();
                else
                    sampler.sampleNow();
                awaitCall();
            });
        };
        awaitCall();

        std::cout << "kestrova-sim-server listening on 127.0.0.1:" << server.port() << std::endl;
        if (opt.count("--ready-file")) {
            const std::string ready = opt["--ready-file"];
            {
                std::ofstream out(ready + ".tmp");
                out << server.port() << '\n';
            }
            std::rename((ready + ".tmp").c_str(), ready.c_str());
        }

        std::vector<std::thread> pool;
        for (int i = 0; i < 3; ++i)
            pool.emplace_back([&io] { io.run(); });
        io.run();
        for (auto& t : pool)
            t.join();
    } catch (const std::exception& e) {
        std::cerr << "kestrova-sim-server: " << e.what() << std::endl;
        return 1;
    }
    return 0;
}
