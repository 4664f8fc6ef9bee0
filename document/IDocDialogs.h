#pragma once
// The modal dialogs that the report document shows. The windows program implements them with its dialogs and
// hands the implementation to the documents (CZaqsDoc::SetDialogs); a document without one answers Cancel.
//
// One call per dialog: it takes a request (what the document hands in) and gives std::optional of the result,
// nullopt for Cancel. Each call has a body that ends in CDialogSeam::Answer, so adding a call breaks no
// implementation, and a test seam overrides Answer alone (tests/fakes/FakeDialogs.h). Calls are grouped by the
// work that adds them; add yours under your group's heading (or a new heading of your own at the end) so that
// two groups never touch the same lines.
#include "model/DialogSeam.h"

#include <QString>

// --- requests and results ---------------------------------------------------------------------------------

// The format password dialog (dialog 162): one password of at most 9 characters.
struct FormatPasswordRequest
{
    QString caption;
    QString prompt;
};

class IDocDialogs : public CDialogSeam
{
public:
    // --- document core: format design
    // The typed password, or nullopt.
    virtual std::optional<QString> AskFormatPassword(const FormatPasswordRequest& request)
    {
        return Ask<QString>("AskFormatPassword", request);
    }

    // --- editing commands: structure, keywords, sort, lines, delete, fill, formats

    // --- calculation, formulas, clipboard, find, consolidation, templates

    // --- format dialogs

    // --- editing dialogs: read-only protection, find, replace, keywords, file password, exchange

    // --- formula dialogs and tools

    // --- consolidation client files and services

    // --- charts and embedded objects
};

// The dialogs of a document that has no windows: every call answers Cancel.
class CNoDocDialogs : public IDocDialogs
{
};
