#pragma once
// The hosts the substitute server stands for keep in touch with it, as connected hosts do with
// the real server: the last contact of every client and media server that is on line is renewed
// well inside the alive timeout. A host off line (last contact older than the timeout, or none)
// is left alone, so a host stays off line once something marks it so; but the client row of a
// media server in touch is its machine's and is renewed with it. Tests call for a renewal
// at once (SIGUSR1 to the server) rather than wait for the next one.
#include "catalogue_access.h"
#include "repeating_job.h"

#include <chrono>
#include <string>

class HostHeartbeat
{
public:
    HostHeartbeat(boost::asio::io_context& io, CatalogueAccess catalogue, unsigned aliveTimeoutSeconds);

    // The first renewal at once, then one every quarter of the alive timeout.
    void start() { job_.start(); }
    // A renewal at once, from any thread; the next one follows a period after it.
    void beatNow() { job_.runNow(); }

    std::chrono::milliseconds period() const;

private:
    std::chrono::milliseconds beat();

    CatalogueAccess catalogue_;
    unsigned aliveTimeout_;
    std::string lastStamp_; // the contact time written by the last renewal
    RepeatingJob job_;
};
