#pragma once
// What the program publishes for the session once the login page has shown: the registered QML
// types, the session object, the watchers, the resource container and the models made at each
// login. It all lives in the session module, with the catalogue driver, TLS and the rest that
// only a session needs.
class MyQuickView;
class QObject;
class QQmlContext;
class QString;

// Registers the types and publishes the objects in the view's root context; the developer
// password goes to the session object.
void startSession(MyQuickView& view, const QString& devPassword);

// Makes and publishes the table and tree models of a login, owned by `owner`; those of the
// previous login are freed once the context holds the new ones.
void publishSessionModels(QQmlContext* context, QObject* owner);

// The view's close follows the session: while logged in it logs out or asks first.
void followSession(MyQuickView& view);
