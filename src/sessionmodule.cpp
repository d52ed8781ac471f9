// The session module's entry, looked up by name by the program.
#include "sessionmodule.h"

#include "authorizer.h"
#include "sessionstart.h"

static_assert(AuthorizerEnum::UnknownErrorCode == ksmSessionUnavailable);

extern "C" __attribute__((visibility("default"))) void ksmStartSession(MyQuickView& view,
                                                                       const QString& devPassword)
{
    startSession(view, devPassword);
}
