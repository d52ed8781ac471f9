#pragma once
// The session module: what the program needs only for a session (the catalogue driver, the TLS
// channel, the command catalogues, the watchers and the models), loaded from beside the program
// once the login page has shown, so that its first frame waits for none of it.
class MyQuickView;
class QString;

// The module's entry: publishes the session in the view (see startSession).
extern "C" void ksmStartSession(MyQuickView& view, const QString& devPassword);
using KsmStartSession = void (*)(MyQuickView&, const QString&);
#define KSM_SESSION_ENTRY "ksmStartSession"

// The login's result when the module cannot be loaded: AuthorizerEnum::UnknownErrorCode.
constexpr int ksmSessionUnavailable = 9;
