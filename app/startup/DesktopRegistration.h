#pragma once
// Makes the program known to the user's desktop: a desktop entry that opens files with it and the report file
// type "*.rep" ("ZAQ-电子表"), both in the user's own data folder; the desktop's caches are refreshed by their
// programs when they are installed (found on absolute PATH entries only, started without a shell).
#include <QString>

class CDesktopRegistration
{
public:
    static const QString kMimeType;

    // `dataHome` is the user's data folder ($XDG_DATA_HOME); `program` the program file.
    static bool Register(const QString& dataHome, const QString& program, QString* error);

    static QString DesktopEntry(const QString& program);
    static QString MimePackage();
    // `argument` quoted for an Exec line.
    static QString QuotedExecArgument(const QString& argument);
};
