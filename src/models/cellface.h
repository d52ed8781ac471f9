#pragma once
// What a table cell shows of its value, worked out once when the view reads the cell: the text,
// the side it stands on and what kind of text it is. A screen of rows would otherwise work each
// of these out in script, cell by cell, on the GUI thread. The rules are those of the cell's
// script (TableViewLogic.js), which does the same for models that do not give a face.
#include <QString>
#include <QVariantMap>

struct CellFace
{
    // False for a value of a type the face does not cover: the cell works it out itself.
    bool valid = false;
    // The value as the cell shows it by default: Yes or No, a moment in the session's date style,
    // a built-in name in the user's language, else the text's first line.
    QString text;
    // The value is a figure, a size or a date: it stands on the right.
    bool right = false;
    // A Yes/No value, by its stored value or by its text.
    bool yesNo = false;
    // The text is a moment with its seconds: the same moment to its minutes, else empty.
    QString minutes;
    // The text is a path, and what a path cut at its start keeps ("…/fstab").
    bool path = false;
    QString pathEnd;
    // The text is a network or hardware address, a domain name.
    bool address = false;
    bool host = false;

    // As a view reads it: a script object of these fields, a copy of its own that stays valid
    // whatever happens to the row it came from.
    QVariantMap toMap() const;
};

// The face of a cell holding `value`, as the model gives it to a view.
CellFace cellFace(const QVariant& value);
