/*
 * Passes run texts of the basic context unchanged to ShowStatusText.
 */
#include "model/IRunContext.h"

#include "model/GlobalServices.h"

void CBasicRunContext::ShowRunText(const QString& text)
{
    ShowStatusText(text);
}
