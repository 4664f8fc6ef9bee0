/*
 * Sends messages and questions to the error log; a question returns at once with the answer its
 * caller supplied.
 */
#include "audit/ErrorLogUiHost.h"

#include "model/GlobalServices.h"

void CErrorLogUiHost::ShowMessage(const QString& text)
{
    GlobalServices().GetLogWriter()->WriteErrorLog(text);
}

IUiHost::Answer CErrorLogUiHost::AskYesNo(const QString& text, Answer unattendedAnswer)
{
    GlobalServices().GetLogWriter()->WriteErrorLog(text);
    return unattendedAnswer;
}
