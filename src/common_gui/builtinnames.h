#pragma once
// The names the catalogue gives its built-in rows (user 1 and notification group 1 "Nobody", the
// groups of the roles, client group 1 "Default", pool 1 "Default pool") and the descriptions it
// gives them and its other built-in rows (the server's and the first media server's hosts, the
// media server, pool 1): the program's words, shown in the user's language (translation context
// "BuiltInNames") wherever the program shows them. The catalogue keeps them, and a row the user
// renamed or described anew shows its own text.
#include <QStringList>

// The names as the catalogue stores them, untranslated.
const QStringList& builtInNames();

// Gives QML the same list as the array `names` of the singleton BuiltInNames (module BuiltInNames
// 1.0), which the cells' script (TableViewLogic.js) reads. Called before the first document that
// shows a cell loads; a second call does nothing.
void registerBuiltInNames();
