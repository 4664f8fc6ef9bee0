#pragma once
// What the login dialog of a desktop start asks, and the launch string it composes in memory:
// "-L{<account set>\t<year>\t<user>\t<password>\t<date>\t<server>\t<language>\t<file>}". Nothing of it is
// stored, the password least of all.
#include <QDate>
#include <QString>

class CLoginForm
{
public:
    QString server = QStringLiteral("localhost");
    QString accountSet;
    int year = QDate::currentDate().year();
    QString user;
    QString password;
    QDate date = QDate::currentDate();
    QString language = QStringLiteral("ZH-CN");
    QString fileToOpen;

    // Empty when the form can be sent; otherwise what to put right.
    QString Problem() const;
    QString ComposeLaunchString() const;
};
