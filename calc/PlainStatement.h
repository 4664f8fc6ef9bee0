#pragma once
// A formula statement of plain arithmetic ("let <cell or area>=<expression>" over numbers, cells, cell areas,
// + - * / ^ and parentheses) compiled by the plain statement parser: the code items the full compiler gives for
// its target and its expression, in memory of its own, so that the formula check and the recalculation of a
// run share one compilation.
#include "calc/AreaDescriptor.h"
#include "calc/CodeItem.h"
#include "calc/CompiledExpr.h"

#include <QString>
#include <QVarLengthArray>

#include <memory>
#include <memory_resource>
#include <new>
#include <span>
#include <type_traits>

class IServerFunctionHook;

class CPlainStatement
{
public:
    // Where the lexer offers a word to the server functions: the word's first character, the end of the word
    // and the end of the phrase that runs on over the blanks and letters after it.
    struct OfferedPhrase
    {
        qsizetype start = 0;
        qsizetype wordEnd = 0;
        qsizetype phraseEnd = 0;
    };

    // A list held in place up to `kCapacity` entries whose room is never constructed entry by entry, so that
    // the parser's lists cost nothing to make or to empty.
    template <class Entry, int kCapacity>
    class FixedList
    {
        static_assert(std::is_trivially_copyable_v<Entry> && std::is_trivially_destructible_v<Entry>);

    public:
        FixedList() {}
        FixedList(const FixedList&) = delete;
        FixedList& operator=(const FixedList&) = delete;

        // False when the list is full.
        bool Add(const Entry& entry)
        {
            if (m_nSize == kCapacity)
                return false;
            ::new (&m_Entries[m_nSize++]) Entry(entry);
            return true;
        }
        void Clear() { m_nSize = 0; }
        qsizetype size() const { return m_nSize; }
        const Entry* data() const { return m_Entries; }
        const Entry* begin() const { return m_Entries; }
        const Entry* end() const { return m_Entries + m_nSize; }

    private:
        union {
            Entry m_Entries[kCapacity];
        };
        qsizetype m_nSize = 0;
    };

    // A reference as the parser reads it: a cell or a cell area of the current page of this report.
    struct CellArea
    {
        qint32 firstRow = 0;
        qint32 firstColumn = 0;
        qint32 lastRow = AreaDescriptor::kLast;
        qint32 lastColumn = AreaDescriptor::kLast;
        quint8 flags = 0;
    };

    // What the parser reads for a statement, in lists as long as the compiler's limits allow (an item more than
    // the limit is refused; a word is offered and its area read before its item). Reference items carry the
    // index of their area in `areas` (payload.elementCount); in the statement made of them, they point at its
    // descriptor. The target's area is the first.
    struct Parts
    {
        static constexpr int kMostAreas = CompiledExpr::kMaxItems + 2;
        FixedList<CellArea, kMostAreas> areas;
        FixedList<CodeItem, 1> targetItems;
        FixedList<CodeItem, CompiledExpr::kMaxItems> sourceItems;
        quint8 targetKind = 0;
        quint8 sourceKind = 0;
        FixedList<OfferedPhrase, kMostAreas + 1> phrases;

        void Clear();
    };

    // The statement of `text` and `parts`, made in one block of `memory` that holds the statement, its lists at
    // their exact sizes and its text. The block is given back only with the memory (an arena's).
    static CPlainStatement* MakeIn(std::pmr::memory_resource& memory, const QString& text, const Parts& parts);
    // The same for the text `prefix` followed by `source`, written only in the block.
    static CPlainStatement* MakeIn(std::pmr::memory_resource& memory, QStringView prefix, QStringView source,
                                   const Parts& parts);
    // The same for the text `prefix` followed by `source` in a block of its own on the heap, freed with the last
    // pointer.
    static std::shared_ptr<CPlainStatement> MakeShared(QStringView prefix, QStringView source, const Parts& parts);

    CPlainStatement(const CPlainStatement&) = delete;
    CPlainStatement& operator=(const CPlainStatement&) = delete;
    ~CPlainStatement();

    const QString& Statement() const { return m_Statement; }
    // The target and the expression as the compiler yields them; their items live as long as this statement.
    CompiledExpr Target() { return Expression(m_TargetItems, m_nTargetKind); }
    CompiledExpr Source() { return Expression(m_SourceItems, m_nSourceKind); }
    // The areas the expression reads, in the order of its items (what a walk over Source() meets).
    std::span<const AreaDescriptor> SourceAreas() const { return m_Areas.subspan(1); }

    // Whether the statement reads the same with `servers`: no word the lexer offers them names a server function.
    // Asking has no effect on the servers unless one is named.
    bool ReadsAlikeWith(IServerFunctionHook* servers) const;
    // Where PhraseIn writes a phrase, so that asking the servers for a plain word allocates nothing.
    using PhraseBuffer = QVarLengthArray<QChar, 64>;
    // The phrase the lexer offers for `phrase` of `statement`: the word lower-cased, the rest as written, in
    // `buffer` (valid while the buffer is unchanged).
    static QStringView PhraseIn(const QString& statement, const OfferedPhrase& phrase, PhraseBuffer& buffer);
    std::span<const OfferedPhrase> OfferedPhrases() const { return m_Phrases; }

private:
    struct Layout;
    explicit CPlainStatement(QString statement) : m_Statement(std::move(statement)) {}
    static CPlainStatement* MakeAt(void* block, const Layout& layout, QStringView prefix, QStringView source,
                                   const Parts& parts);

    static CompiledExpr Expression(std::span<CodeItem> items, quint8 kind)
    {
        CompiledExpr expression;
        expression.resultKind = kind;
        expression.count = quint8(items.size());
        expression.items = items.empty() ? nullptr : items.data();
        return expression;
    }

    QString m_Statement; // reads the characters kept in the statement's block
    std::span<AreaDescriptor> m_Areas; // the references' descriptors; the items point into it
    std::span<CodeItem> m_TargetItems;
    std::span<CodeItem> m_SourceItems;
    std::span<const OfferedPhrase> m_Phrases;
    quint8 m_nTargetKind = 0;
    quint8 m_nSourceKind = 0;
};
