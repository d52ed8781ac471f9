#pragma once
// Built-in answers of the substitute server, one function per area of requests, each in its own
// file. An area answers the requests it knows and returns nothing for the others.
#include "request_handler.h"

#include <optional>
#include <string>

using Answer = std::optional<Reply>;

// The catalogue user of the directory account (domain, user, password) in the accounts file
// (tab-separated: domain, user, password, catalogue user), or nothing.
std::optional<std::string> directoryAccount(const std::string& accountsFile, const std::string& domain,
                                            const std::string& user, const std::string& password);

Answer answerDirectory(const std::string& request, const ServerSettings& settings);
Answer answerTape(const std::string& request, const ServerSettings& settings);
Answer answerFiles(const std::string& request, const ServerSettings& settings);
Answer answerRules(const std::string& request, const ServerSettings& settings);
Answer answerTasks(const std::string& request, const ServerSettings& settings);
Answer answerRecords(const std::string& request, const ServerSettings& settings);
Answer answerStorages(const std::string& request, const ServerSettings& settings);
Answer answerReports(const std::string& request, const ServerSettings& settings);
Answer answerMisc(const std::string& request, const ServerSettings& settings);
