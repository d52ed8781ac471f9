#pragma once
// The login handler of the program: the table and tree models it publishes at each login.
class QObject;
class QQmlContext;

// Makes and publishes the table and tree models of a login, owned by `owner`; those of the
// previous login are freed once the context holds the new ones.
void publishSessionModels(QQmlContext* context, QObject* owner);
