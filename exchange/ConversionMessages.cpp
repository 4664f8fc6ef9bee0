/*
 * Writes a failed conversion's error text to the error log, if there is one, and picks the shorter
 * status bar text by the error's dynamic type.
 */
#include "exchange/ConversionMessages.h"

#include "exchange/StoreError.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"

namespace ConversionMessages {

void ShowFailure(const CStoreError& error, int failedTextId)
{
    if (CLogWriter* log = GlobalServices().GetLogWriter())
        log->WriteErrorLog(error.Text());
    if (dynamic_cast<const CUnsupportedFormat*>(&error) != nullptr)
        ShowStatusText(LoadResString(kFormatNotSupported));
    else
        ShowStatusText(LoadResString(kConvert) + LoadResString(failedTextId));
}

} // namespace ConversionMessages
