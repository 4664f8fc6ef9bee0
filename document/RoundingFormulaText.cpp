#include "document/RoundingFormulaText.h"

#include <algorithm>

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// Reads the stored lines one after the other; past the end every line is empty.
class CLineReader
{
public:
    explicit CLineReader(const QString& text) : m_text(text) {}

    // The next line without its first `skip` characters, up to (not including) its line end.
    QString NextLine(qsizetype skip)
    {
        const qsizetype start = m_position;
        const qsizetype next = m_text.indexOf(u'\n', start);
        m_position = next < 0 ? m_text.size() : next + 1;
        qsizetype end = m_text.indexOf(u'\r', start);
        if (end < 0 || (next >= 0 && next < end))
            end = next < 0 ? m_text.size() : next;
        return m_text.mid(std::min(start + skip, end), std::max<qsizetype>(0, end - start - skip));
    }
    // The rest of the text without its first `skip` characters.
    QString Rest(qsizetype skip) const { return m_text.mid(std::min(m_position + skip, m_text.size())); }

private:
    const QString& m_text;
    qsizetype m_position = 0;
};

QString EndedAndCut(QString text)
{
    if (!text.endsWith(kLineEnd))
        text += kLineEnd;
    text.truncate(RoundingFormulaText::kMaxStoredLength);
    return text;
}

} // namespace

namespace RoundingFormulaText {

RoundingFormulaFields Parse(const QString& text)
{
    RoundingFormulaFields fields;
    if (text.isEmpty())
        return fields;
    CLineReader reader(text);
    QString target = reader.NextLine(8); // report "
    target.chop(1);                      // the closing quote
    fields.target = target;
    fields.range = reader.NextLine(6); // range
    fields.digits = std::clamp(reader.NextLine(4).trimmed().toInt(), kMinDigits, kMaxDigits); // wei
    fields.formulas = reader.Rest(8); // formula
    return fields;
}

QString Compose(const RoundingFormulaFields& fields)
{
    const QString text = QStringLiteral("report \"") + fields.target + QStringLiteral("\"\r\nrange ") + fields.range +
                         QStringLiteral("\r\nwei ") + QString::number(fields.digits) + QStringLiteral("\r\nformula ") +
                         fields.formulas;
    return EndedAndCut(text);
}

QString AuditText(const QString& text)
{
    return EndedAndCut(text);
}

} // namespace RoundingFormulaText
