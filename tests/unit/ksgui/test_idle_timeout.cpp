// The idle timeout in minutes becomes the timer's interval without overflowing: beyond what the
// timer can hold (about 24 days) it stays at the timer's limit.
#include "authorizer.h"
#include "guiconfig.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(IdleTimeout, LongTimeoutsDoNotOverflow)
{
    GuiConfig::init(GuiConfig::ksm);
    Authorizer* authorizer = Authorizer::getInstance();
    const std::pair<uint, int> cases[] = {
        {1, 60000},
        {35791, 35791 * 60000},
        {35792, std::numeric_limits<int>::max()},
        {100000, std::numeric_limits<int>::max()},
        {std::numeric_limits<uint>::max(), std::numeric_limits<int>::max()},
    };
    for (const auto& [minutes, interval] : cases) {
        authorizer->setIdleTimeout(minutes);
        EXPECT_EQ(authorizer->idleTimer().interval(), interval) << minutes;
    }
}

} // namespace
