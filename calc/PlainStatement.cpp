/*
 * Packs a compiled statement, with its text, code items, phrases and areas, into one block of
 * memory. Layout::Of computes the offsets from the sizes of the parts, MakeIn or MakeShared
 * obtains the block, and MakeAt fills it and links the reference items to the areas beside them.
 * Since the statement holds pointers into its own block, it stays valid only where it was built.
 * ReadsAlikeWith later lowers each recorded phrase through PhraseIn and asks a server function
 * hook whether it knows it.
 */
#include "calc/PlainStatement.h"

#include "calc/ServerFunctionHook.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <type_traits>

// The items and phrases of a statement are copied into its block and never destroyed one by one.
static_assert(std::is_trivially_destructible_v<CodeItem> &&
              std::is_trivially_destructible_v<CPlainStatement::OfferedPhrase>);

namespace {

// Integer division drops the remainder, so an offset already aligned stays put: with alignment 8,
// 13 gives 20 / 8 * 8 = 16, and 16 gives 23 / 8 * 8 = 16. The alignment must not be zero.
size_t RoundUp(size_t offset, size_t alignment)
{
    return (offset + alignment - 1) / alignment * alignment;
}

} // namespace

// Where each part lies in a statement's block: the statement, the items, the phrases, the areas, the text.
struct CPlainStatement::Layout
{
    size_t targetItems = 0;
    size_t sourceItems = 0;
    size_t phrases = 0;
    size_t areas = 0;
    size_t text = 0;
    size_t size = 0;

    // The offsets build on one another, so a new part has to be added here in sequence and filled
    // in MakeAt at the same offset. `textSize` counts characters, not bytes.
    static Layout Of(qsizetype textSize, const Parts& parts)
    {
        Layout layout;
        layout.targetItems = RoundUp(sizeof(CPlainStatement), alignof(CodeItem));
        // No rounding is needed here: both lists hold CodeItem, whose size is a multiple of its
        // alignment.
        layout.sourceItems = layout.targetItems + sizeof(CodeItem) * size_t(parts.targetItems.size());
        layout.phrases = RoundUp(layout.sourceItems + sizeof(CodeItem) * size_t(parts.sourceItems.size()),
                                 alignof(OfferedPhrase));
        layout.areas = RoundUp(layout.phrases + sizeof(OfferedPhrase) * size_t(parts.phrases.size()),
                               alignof(AreaDescriptor));
        layout.text = RoundUp(layout.areas + sizeof(AreaDescriptor) * size_t(parts.areas.size()), alignof(QChar));
        layout.size = layout.text + sizeof(QChar) * size_t(textSize);
        return layout;
    }
    // The offsets are aligned relative to the block's start, so the block itself must meet the
    // strictest alignment of its parts.
    static constexpr size_t kAlignment =
        std::max({alignof(CPlainStatement), alignof(CodeItem), alignof(OfferedPhrase), alignof(AreaDescriptor)});
};

void CPlainStatement::Parts::Clear()
{
    areas.Clear();
    targetItems.Clear();
    sourceItems.Clear();
    targetKind = 0;
    sourceKind = 0;
    phrases.Clear();
}

// Only the areas need destroying, as each holds a QString. The block is not released here; that is
// left to whoever obtained it.
CPlainStatement::~CPlainStatement()
{
    std::destroy(m_Areas.begin(), m_Areas.end());
}

CPlainStatement* CPlainStatement::MakeIn(std::pmr::memory_resource& memory, const QString& text, const Parts& parts)
{
    return MakeIn(memory, text, QStringView(), parts);
}

CPlainStatement* CPlainStatement::MakeIn(std::pmr::memory_resource& memory, QStringView prefix, QStringView source,
                                         const Parts& parts)
{
    const Layout layout = Layout::Of(prefix.size() + source.size(), parts);
    return MakeAt(memory.allocate(layout.size, Layout::kAlignment), layout, prefix, source, parts);
}

std::shared_ptr<CPlainStatement> CPlainStatement::MakeShared(QStringView prefix, QStringView source,
                                                             const Parts& parts)
{
    const Layout layout = Layout::Of(prefix.size() + source.size(), parts);
    // The deleter must pass the same alignment to the matching operator delete. It can free the
    // block through the statement's pointer because the statement sits at offset 0.
    void* block = ::operator new(layout.size, std::align_val_t(Layout::kAlignment));
    return std::shared_ptr<CPlainStatement>(MakeAt(block, layout, prefix, source, parts),
                                            [](CPlainStatement* statement) {
                                                std::destroy_at(statement);
                                                ::operator delete(static_cast<void*>(statement),
                                                                  std::align_val_t(Layout::kAlignment));
                                            });
}

CPlainStatement* CPlainStatement::MakeAt(void* block, const Layout& layout, QStringView prefix, QStringView source,
                                         const Parts& parts)
{
    char* bytes = static_cast<char*>(block);
    auto* characters = reinterpret_cast<QChar*>(bytes + layout.text);
    const auto write = [](QChar* out, QStringView text) {
        // An empty view may have a null data pointer, which memcpy must not be given even for zero
        // bytes.
        if (!text.isEmpty())
            std::memcpy(static_cast<void*>(out), text.data(), sizeof(QChar) * size_t(text.size()));
    };
    write(characters, prefix);
    // Prefix and source are joined without a separator: a prefix of 4 characters puts the source
    // at character 4.
    write(characters + prefix.size(), source);
    // The text reads the block's copy, which lives as long as the statement.
    auto* statement =
        ::new (block) CPlainStatement(QString::fromRawData(characters, prefix.size() + source.size()));
    const auto copied = [bytes](size_t offset, const auto& list) {
        using Entry = std::remove_cvref_t<decltype(*list.data())>;
        // The entries are trivially copyable: copied as bytes, which is what makes them there.
        auto* place = reinterpret_cast<Entry*>(bytes + offset);
        if (list.size() == 1)
            ::new (place) Entry(*list.data());
        else if (list.size() > 1)
            std::memcpy(static_cast<void*>(place), list.data(), sizeof(Entry) * size_t(list.size()));
        return std::span<Entry>(place, size_t(list.size()));
    };
    // The areas are constructed one by one because raw memory holds no QString that could be
    // assigned to.
    auto* areas = reinterpret_cast<AreaDescriptor*>(bytes + layout.areas);
    for (const CellArea& read : parts.areas)
        ::new (areas++)
            AreaDescriptor{read.flags, QString(), 0, read.firstRow, read.firstColumn, read.lastRow, read.lastColumn};
    // The loop left `areas` one past the last entry, so stepping back by the count gives the
    // first.
    statement->m_Areas = std::span<AreaDescriptor>(areas - parts.areas.size(), size_t(parts.areas.size()));
    statement->m_TargetItems = copied(layout.targetItems, parts.targetItems);
    statement->m_SourceItems = copied(layout.sourceItems, parts.sourceItems);
    statement->m_Phrases = copied(layout.phrases, parts.phrases);
    statement->m_nTargetKind = parts.targetKind;
    statement->m_nSourceKind = parts.sourceKind;
    // Until this point a reference item carries the index of its area in `elementCount`; here it
    // gets the address of that area in the block. m_Areas must therefore be set before this runs,
    // and each index must be below the number of areas.
    const auto pointAtAreas = [statement](std::span<CodeItem> items) {
        for (CodeItem& item : items)
            if (item.kind == CodeKind::Reference)
                item.payload.area = &statement->m_Areas[size_t(item.payload.elementCount)];
    };
    pointAtAreas(statement->m_TargetItems);
    pointAtAreas(statement->m_SourceItems);
    return statement;
}

// Lowers only the word and keeps the rest as written: for "Abc DE" with start 0, wordEnd 3 and
// phraseEnd 6 the result is "abc DE". The returned view points into `buffer` and holds only until
// the buffer is changed or destroyed.
QStringView CPlainStatement::PhraseIn(const QString& statement, const OfferedPhrase& phrase, PhraseBuffer& buffer)
{
    const QStringView word = QStringView(statement).mid(phrase.start, phrase.wordEnd - phrase.start);
    const QStringView rest = QStringView(statement).mid(phrase.wordEnd, phrase.phraseEnd - phrase.wordEnd);
    buffer.clear();
    // Outside ASCII a letter may lower-case to more than one character: the full conversion.
    if (std::all_of(word.begin(), word.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        for (const QChar c : word)
            buffer.append(c.toLower());
    } else {
        const QString lowered = word.toString().toLower();
        buffer.append(lowered.constData(), lowered.size());
    }
    buffer.append(rest.data(), rest.size());
    return QStringView(buffer.constData(), buffer.size());
}

// True when the hook finds no function for any of the phrases, which includes a statement without
// phrases and a null hook. The first phrase found ends the search.
bool CPlainStatement::ReadsAlikeWith(IServerFunctionHook* servers) const
{
    if (servers == nullptr)
        return true;
    PhraseBuffer buffer;
    for (const OfferedPhrase& phrase : m_Phrases)
        if (servers->FindFunction(PhraseIn(m_Statement, phrase, buffer)))
            return false;
    return true;
}
