#pragma once
// The string table: every text shown to the user, loaded by its id.
#include <QString>

// Text of string-table entry `id` in the current language; empty when the id has no entry.
QString LoadResString(int id);
