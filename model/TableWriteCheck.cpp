/*
 * Turns a status into true or false, showing the failure text and noting it in the run context, if
 * there is one.
 */
#include "model/TableWriteCheck.h"

#include "model/GlobalServices.h"
#include "model/IRunContext.h"
#include "model/MessageIds.h"
#include "model/StringTable.h"
#include "model/TableStatus.h"

bool CheckTableWrite(int status)
{
    if (status == TableStatus::kOk)
        return true;
    ShowStatusText(LoadResString(MessageId::kSaveFailed));
    if (IRunContext* context = GlobalServices().GetRunContext())
        context->NoteSaveFailure();
    return false;
}

bool CheckTableStorage(int status)
{
    // A refusal gives true without reaching CheckTableWrite, so nothing is shown.
    return !IsStorageFailure(status) || CheckTableWrite(status);
}
