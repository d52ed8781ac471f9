#include "answers.h"

Answer answerTape(const std::string& request, const ServerSettings& settings)
{
    (void)request;
    (void)settings;
    return std::nullopt;
}
