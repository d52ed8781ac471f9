#pragma once
// The log category "ksm.transport" of the server channel (requests, replies, payloads): a logging rule such
// as "ksm.transport.debug=false" switches this library's messages alone.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcTransport)
