#pragma once
// The paste special dialog ("选择性粘贴"): the entries it lists for what the clipboard holds, with what each
// does, and after OK the chosen entry.
#include <QStringList>

struct PasteSpecialFields
{
    QStringList names;
    QStringList results; // one a name: what choosing it does
    int chosen = 0;
};
