/*
 * Decides which kinds of content a paste can take from the offered data and extracts the formats
 * of the chosen one. Offers is the single test behind the list, the plain paste and the
 * extraction, so the three agree on what counts as available. The list is built once, in the
 * constructor, while the other two ask the data again at each call.
 */
#include "document/PasteChoices.h"

#include "document/ClipboardFormats.h"
#include "model/StringTable.h"

#include <QMimeData>

namespace {

constexpr int kNativeCellsEntry = 62007; // "本地表格数据\n本格式数据只能拷贝到本地！"

QString Mime(const char* format)
{
    return QString::fromLatin1(format);
}

CPasteChoices::Entry EntryOfString(CPasteChoices::Kind kind, const QString& nameAndResult)
{
    // The first line is the name and the rest the result. Without a line break split is -1, and
    // left(-1) returns the whole string as the name.
    const qsizetype split = nameAndResult.indexOf(u'\n');
    return {kind, nameAndResult.left(split), split < 0 ? QString() : nameAndResult.mid(split + 1)};
}

} // namespace

// Only a reference is kept, so the offered data must outlive this object.
CPasteChoices::CPasteChoices(const QMimeData& offered) : m_offered(offered)
{
    if (Offers(Kind::Cells))
        m_entries.push_back(EntryOfString(Kind::Cells, LoadResString(kNativeCellsEntry)));
    if (Offers(Kind::Text))
        m_entries.push_back({Kind::Text, QStringLiteral("无格式文本"), QStringLiteral("将剪贴板中的文本逐格粘贴到当前单元起的区域。")});
    if (Offers(Kind::Chart))
        m_entries.push_back({Kind::Chart, QStringLiteral("图表"), QStringLiteral("将剪贴板中的图表粘贴为本报表的新图表。")});
}

bool CPasteChoices::Offers(Kind kind) const
{
    switch (kind) {
    case Kind::Cells:
        // The records carry no texts of their own: without the text there is nothing to paste.
        return m_offered.hasFormat(Mime(ClipboardFormat::kNative)) && m_offered.hasText();
    case Kind::Text: return m_offered.hasText();
    case Kind::Chart: return m_offered.hasFormat(Mime(ClipboardFormat::kGraph));
    }
    return false;
}

PasteSpecialFields CPasteChoices::DialogFields() const
{
    PasteSpecialFields fields;
    for (const Entry& entry : m_entries) {
        fields.names << entry.name;
        fields.results << entry.result;
    }
    return fields;
}

std::optional<CPasteChoices::Kind> CPasteChoices::PlainPaste() const
{
    // Cells must be tested before text: they are offered only together with text, so the opposite
    // order would never choose them.
    if (Offers(Kind::Cells))
        return Kind::Cells;
    if (Offers(Kind::Text))
        return Kind::Text;
    if (Offers(Kind::Chart))
        return Kind::Chart;
    return std::nullopt;
}

std::unique_ptr<QMimeData> CPasteChoices::DataOf(Kind kind) const
{
    auto data = std::make_unique<QMimeData>();
    // A kind not on offer gives an empty data object, never a null pointer.
    if (!Offers(kind))
        return data;
    switch (kind) {
    case Kind::Cells:
        data->setData(Mime(ClipboardFormat::kNative), m_offered.data(Mime(ClipboardFormat::kNative)));
        // The text must go along, or the result would no longer count as offering cells.
        data->setText(m_offered.text());
        break;
    case Kind::Text: data->setText(m_offered.text()); break;
    case Kind::Chart:
        data->setData(Mime(ClipboardFormat::kGraph), m_offered.data(Mime(ClipboardFormat::kGraph)));
        break;
    }
    return data;
}
