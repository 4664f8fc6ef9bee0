#pragma once
// What a paste takes from clipboard data. A plain paste takes the cells when the data hold text or our cell
// records, else a chart when they hold our chart block. The paste special dialog lists every kind the data can
// give, our cell records first, and the entry chosen pastes only its own formats: text pastes the text alone,
// without the cell records that came with it.
#include "model/PasteSpecialFields.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QMimeData;

class CPasteChoices
{
public:
    enum class Kind
    {
        Cells, // our cell records with their texts
        Text,  // the text, split into cells at tabs and line breaks
        Chart, // our chart block
    };
    struct Entry
    {
        Kind kind;
        QString name;   // the list's entry
        QString result; // what choosing it does, shown under the list
    };

    explicit CPasteChoices(const QMimeData& offered);

    // The dialog's entries in order; empty when the data offer nothing the report can paste.
    const std::vector<Entry>& Entries() const { return m_entries; }
    // The entries as the paste special dialog takes them, the first one chosen.
    PasteSpecialFields DialogFields() const;
    // The kind a plain paste takes, or none.
    std::optional<Kind> PlainPaste() const;
    // The formats of the offered data that `kind` pastes (a copy: the clipboard may change meanwhile).
    std::unique_ptr<QMimeData> DataOf(Kind kind) const;

private:
    bool Offers(Kind kind) const;

    const QMimeData& m_offered;
    std::vector<Entry> m_entries;
};
