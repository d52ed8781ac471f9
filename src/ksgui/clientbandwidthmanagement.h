#pragma once
// The bandwidth windows of a client (client_bandwidth).
#include "bandwidthwindowmanagement.h"

namespace KSGUI {

class ClientBandwidthManagement : public BandwidthWindowManagement
{
public:
    ClientBandwidthManagement()
        : BandwidthWindowManagement(QStringLiteral("client_bandwidth"), QStringLiteral("client"))
    {
    }
};

inline QString getClientBandwidthTableName()
{
    return QStringLiteral("client_bandwidth");
}

} // namespace KSGUI
