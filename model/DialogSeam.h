#pragma once
// What the two dialog seams (IAppDialogs, IDocDialogs) share: every call of a modal dialog hands its request to
// one hook and gets its result back as std::optional, nullopt meaning Cancel. The windows program overrides the
// calls with its dialogs; a call nobody overrides ends in Answer, which answers Cancel. A test seam overrides
// Answer alone: it sees every call by name with its request and scripts the results.
#include <any>
#include <optional>

class CDialogSeam
{
public:
    virtual ~CDialogSeam() = default;

protected:
    // The result of the dialog `call` shown with `request`: nullopt is Cancel.
    virtual std::optional<std::any> Answer(const char* call, const std::any& request)
    {
        (void)call;
        (void)request;
        return std::nullopt;
    }

    // Asks the hook and hands its result back as a T; a result of another type counts as Cancel.
    template <class T>
    std::optional<T> Ask(const char* call, const std::any& request)
    {
        std::optional<std::any> answer = Answer(call, request);
        if (!answer)
            return std::nullopt;
        if (const T* value = std::any_cast<T>(&*answer))
            return *value;
        return std::nullopt;
    }
};
