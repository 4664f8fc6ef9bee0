#pragma once
// What the drill-down from a cell hands to a ledger viewer: the accounts, the year and period, and the
// logged-in account set they are read in. It carries no password and no login object.
#include <QDate>
#include <QString>

struct LedgerQuery
{
    QString accountCodes;  // ascending, joined by "/"
    qint16 year = 0;
    QString period;
    bool includeFlag = false;  // the call of the first account asks for "Y"

    QString accountId;         // "...@" followed by the account-set number
    QString accountSetNumber;
    QString accountYear;
    QString userId;
    QDate loginDate;
};
