#include "ks_transport_log.h"

Q_LOGGING_CATEGORY(lcTransport, "ksm.transport")
