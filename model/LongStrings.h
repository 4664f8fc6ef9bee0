#pragma once
// The long cell texts of a report and its indexed strings, both kept in the "STRINGEX" stream.
//
// A cell text of kLongTextLength characters or more does not fit the page data: the cell keeps
// the marker "#ZAQver#" followed by a decimal index, and the text lies at that index of the
// long-string list, which also records the page that owns each entry so that page edits can
// free or move them. Entry 0 is always present and always empty; an empty entry is a free slot.
// The indexed strings are texts the chart code stores by index.
#include <QString>
#include <QtGlobal>

#include <vector>

class CCompoundStorage;

class CLongStrings
{
public:
    static constexpr int kLongTextLength = 32;
    static constexpr qint32 kFreeOwner = -1;
    static const QString kMarker;

    // Reads both lists from the storage's "STRINGEX"; a missing stream leaves them empty. A
    // damaged stream gives the entries read in full before the damage.
    void Load(CCompoundStorage& storage);
    // Writes both lists when they changed; false when the stream could not be written (the
    // lists then stay marked changed, so that a later save tries again).
    bool Save(CCompoundStorage& storage);
    bool IsChanged() const { return m_bChanged; }

    // Stores `text` for a cell whose stored text is `cellText` (in and out): an existing
    // reference is overwritten in place, otherwise the lowest free slot or a new entry is taken
    // and `cellText` becomes its marker. `page` is the page that owns the text.
    void InsertVersionMarker(const QString& text, QString& cellText, qint32 page);
    // The full text of a stored cell text: the referenced entry for a marker ("" when the index
    // is out of range), else the text itself.
    QString StripVersionMarker(const QString& cellText) const;
    static bool HasMarker(const QString& cellText);

    // Every entry owned by page `from` is given to page `to`; to -1 frees them.
    void ReassignPages(qint32 from, qint32 to);
    bool HasLongString(qint32 page) const;

    void SetIndexedString(const QString& text, int index);
    QString GetIndexedString(int index) const;

    int Count() const { return static_cast<int>(m_Texts.size()); }
    QString Text(int index) const;
    qint32 OwnerPage(int index) const;

private:
    // The index behind the marker; -1 for a text without a readable one.
    static qint64 MarkerIndex(const QString& cellText);
    int TakeSlot();

    std::vector<QString> m_Texts;
    std::vector<qint32> m_OwnerPages; // at the same index as m_Texts
    std::vector<QString> m_IndexedStrings;
    bool m_bChanged = false;
};
