#include "answers.h"

Answer answerReports(const std::string& request, const ServerSettings& settings)
{
    (void)request;
    (void)settings;
    return std::nullopt;
}
