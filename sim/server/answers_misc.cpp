#include "answers.h"

Answer answerMisc(const std::string& request, const ServerSettings& settings)
{
    (void)request;
    (void)settings;
    return std::nullopt;
}
