/*
 * Both dialog classes send Answer through one helper, which puts the call's name into a status
 * text and returns an empty optional, meaning Cancel.
 */
#include "document/HeadlessDialogs.h"

#include "document/DocumentTexts.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"

namespace {

std::optional<std::any> CancelNoticed(const char* call)
{
    ShowStatusText(LoadResString(DocumentText::kDialogCancelled).arg(QString::fromLatin1(call)));
    return std::nullopt;
}

} // namespace

// The request is not looked at, so its contents cannot change the outcome.
std::optional<std::any> CHeadlessDocDialogs::Answer(const char* call, const std::any& request)
{
    (void)request;
    return CancelNoticed(call);
}

std::optional<std::any> CHeadlessAppDialogs::Answer(const char* call, const std::any& request)
{
    (void)request;
    return CancelNoticed(call);
}
