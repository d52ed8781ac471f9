#pragma once
// The bandwidth windows of a schedule rule (rule_bandwidth).
#include "bandwidthwindowmanagement.h"

namespace KSGUI {

class RuleBandwidthManagement : public BandwidthWindowManagement
{
public:
    RuleBandwidthManagement()
        : BandwidthWindowManagement(QStringLiteral("rule_bandwidth"), QStringLiteral("rule"))
    {
    }
};

} // namespace KSGUI
