#include "answers.h"

Answer answerRecords(const std::string& request, const ServerSettings& settings)
{
    (void)request;
    (void)settings;
    return std::nullopt;
}
