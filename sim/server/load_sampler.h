#pragma once
// The media servers the substitute server stands for sample their load, as the real ones do: once
// a monitoring period (the catalogue's global parameter "monitoring_period", in seconds) every
// media server on line (last contact less than the alive timeout ago) writes one row of
// kestrova_server_system_monitoring stamped with the catalogue's local time. One off line writes
// nothing. Tests call for a sample at once (SIGUSR2 to the server) rather than wait for the next.
#include "catalogue_access.h"
#include "repeating_job.h"

#include <chrono>

class LoadSampler
{
public:
    LoadSampler(boost::asio::io_context& io, CatalogueAccess catalogue, unsigned aliveTimeoutSeconds);

    // The first samples at once, then one a monitoring period.
    void start() { job_.start(); }
    // Samples at once, from any thread; the next ones follow a period after.
    void sampleNow() { job_.runNow(); }

private:
    std::chrono::milliseconds sample();

    CatalogueAccess catalogue_;
    unsigned aliveTimeout_;
    RepeatingJob job_;
};
