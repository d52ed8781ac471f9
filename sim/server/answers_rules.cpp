#include "answers.h"

Answer answerRules(const std::string& request, const ServerSettings& settings)
{
    (void)request;
    (void)settings;
    return std::nullopt;
}
