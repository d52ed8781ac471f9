#pragma once
// Turns a backup server's reply (and the payload it announced) into a status and a value for the
// pages: the ordered chain of reply keywords and the data replies.
#include <chrono>
#include <string>
#include <utility>

#include <QStringList>
#include <QVariant>

#include <boost/property_tree/ptree.hpp>

#include "ks_payload.h"

struct connection_failure;

namespace KSGUI {

enum class ServerReply {
    Error = 0,
    Ok = 1,
    Info = 2,
};

// The status and the value, and for a failure the manager found in the reply itself, the
// technical account of it that goes with the message (it is shown as the details).
struct ServerResult : std::pair<ServerReply, QVariant>
{
    ServerResult(ServerReply status, QVariant value, QString technical = QString())
        : std::pair<ServerReply, QVariant>(status, std::move(value)), details(std::move(technical))
    {
    }
    QString details;
};

// Sends the request to the server at host and interprets the reply; an exchange that runs out of
// `limit` (see requestToServer) is an error that says so. Raises an unresolvable host or service,
// unloadable key files and payload trees that lack a field to the caller.
ServerResult requestOfString(const std::string& request, const std::string& host,
                             std::chrono::milliseconds limit);
// The same with the request time limit.
ServerResult requestOfString(const std::string& request, const std::string& host);

// The chain itself, for a finished exchange; a payload that did not arrive whole (its fault set)
// is an error that says what happened. A failed connection (ok false) is an error whose details
// are `failure` (connectionFailureText).
ServerResult interpretReply(bool ok, const std::string& reply, const std::string& request,
                            const std::string& host, const ks_payload::payload_members& payloads,
                            const QString& failure = QString());

// Why a connection to the server at `host` failed, in words a user can act on (which certificate
// was refused and why, or that nothing accepted the connection), with the library's own text.
QString connectionFailureText(const connection_failure& failure, const std::string& host);
// Whether the TLS handshake was refused, by either side, rather than no server being there.
bool tlsRefusal(const connection_failure& failure);

bool startsWithKeyword(const std::string& reply, const std::string& keyword);
QString treeText(const boost::property_tree::ptree& node, const std::string& child);
template <class Range> void appendAsQStrings(QStringList& list, const Range& range)
{
    for (const auto& text : range)
        list.append(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
}

} // namespace KSGUI

Q_DECLARE_METATYPE(KSGUI::ServerReply)
