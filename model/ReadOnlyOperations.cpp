#include "model/ReadOnlyOperations.h"

#include "model/StringTable.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr int kMaxRows = 9999;
constexpr int kMaxColumns = 255;

struct OperationName
{
    int key;
    int stringId;
};

// Note that the ids are not in key order.
constexpr OperationName kOperationNames[] = {
    {CReadOnlyOperations::EditCell, 63208},             // "编辑单元格"
    {CReadOnlyOperations::ModifyCellAttributes, 63209}, // "修改单元格属性"
    {CReadOnlyOperations::EditKeyword, 63212},          // "编辑关键字"
    {CReadOnlyOperations::AddRow, 63213},               // "增加行"
    {CReadOnlyOperations::DeleteRow, 63215},            // "减少行"
    {CReadOnlyOperations::AddColumn, 63216},            // "增加列"
    {CReadOnlyOperations::DeleteColumn, 63214},         // "减少列"
};

const QString kUnnamedOperation = QStringLiteral("未命名操作");

struct Cell
{
    int row = 0;
    int col = 0;
};

bool ParseCell(const QString& name, Cell& cell)
{
    return CEditableCellMask::ParseCellName(name, cell.row, cell.col);
}

QStringList SplitAt(const QString& text, const QString& separator)
{
    CStringTokenizer tokenizer;
    tokenizer.SetSeparator(separator);
    tokenizer.SetText(text);
    QStringList pieces;
    tokenizer.Split(pieces);
    return pieces;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Splitting

void CStringTokenizer::Split(QStringList& pieces) const
{
    if (m_strSeparator.isEmpty())
    {
        if (!m_strText.isEmpty() || !m_bSkipEmpty)
            pieces << m_strText;
        return;
    }
    QString rest = m_strText;
    if (!rest.endsWith(m_strSeparator))
        rest += m_strSeparator;
    qsizetype start = 0;
    for (qsizetype end = rest.indexOf(m_strSeparator); end >= 0; end = rest.indexOf(m_strSeparator, start))
    {
        const QString piece = rest.mid(start, end - start);
        if (!piece.isEmpty() || !m_bSkipEmpty)
            pieces << piece;
        start = end + m_strSeparator.size();
    }
}

// ---------------------------------------------------------------------------------------------
// Editable cells

bool CEditableCellMask::ParseCellName(const QString& name, int& row, int& col)
{
    static const QRegularExpression pattern(QStringLiteral("^([A-Za-z]{1,2})([0-9]{1,4})$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return false;
    int column = 0;
    for (const QChar letter : match.captured(1))
        column = column * 26 + (letter.toUpper().unicode() - 'A' + 1);
    const int line = match.captured(2).toInt();
    if (line < 1 || line > kMaxRows || column > kMaxColumns)
        return false;
    row = line - 1;
    col = column - 1;
    return true;
}

QList<QStringList> CEditableCellMask::SplitItems(const QString& list)
{
    QString text = list;
    text.remove(QStringLiteral("\r\n"));
    QList<QStringList> items;
    for (const QString& item : SplitAt(text, QStringLiteral(",")))
        items << SplitAt(item, QStringLiteral(":"));
    return items;
}

template <typename Visit>
void CEditableCellMask::ForEachItem(Visit visit) const
{
    for (const QStringList& parts : SplitItems(m_strCellList))
    {
        Cell first, last;
        if (parts.size() == 1 && ParseCell(parts[0], first))
            visit(first, first);
        else if (parts.size() == 2 && ParseCell(parts[0], first) && ParseCell(parts[1], last))
            visit(first, last);
    }
}

void CEditableCellMask::SetCellList(const QString& list)
{
    m_strCellList = list;
    m_nHighestRow = 0;
    m_nHighestCol = 0;
    m_Flags.clear();
    m_bFlagsBuilt = false;
    ForEachItem([this](const Cell& first, const Cell& last) {
        m_nHighestRow = std::max({m_nHighestRow, first.row, last.row});
        m_nHighestCol = std::max({m_nHighestCol, first.col, last.col});
    });
}

void CEditableCellMask::BuildFlags() const
{
    if (m_bFlagsBuilt)
        return;
    const int width = m_nHighestCol + 1;
    m_Flags.assign(size_t(m_nHighestRow + 1) * size_t(width), false);
    ForEachItem([this, width](const Cell& a, const Cell& b) {
        for (int row = std::min(a.row, b.row); row <= std::max(a.row, b.row); ++row)
            for (int col = std::min(a.col, b.col); col <= std::max(a.col, b.col); ++col)
                m_Flags[size_t(row) * size_t(width) + size_t(col)] = true;
    });
    m_bFlagsBuilt = true;
}

bool CEditableCellMask::IsEditable(int row, int col) const
{
    if (row < 0 || col < 0 || row > m_nHighestRow || col > m_nHighestCol)
        return false;
    BuildFlags();
    return m_Flags[size_t(row) * size_t(m_nHighestCol + 1) + size_t(col)];
}

void CEditableCellMask::MarkCell(int row, int col)
{
    if (row < 0 || col < 0 || row > m_nHighestRow || col > m_nHighestCol)
        return;
    BuildFlags();
    m_Flags[size_t(row) * size_t(m_nHighestCol + 1) + size_t(col)] = true;
}

// ---------------------------------------------------------------------------------------------
// Checking a typed list

bool CCellListValidator::Validate(const QString& list)
{
    QString text = list;
    text.remove(QStringLiteral("\r\n"));
    int row = 0, col = 0;
    for (const QString& item : SplitAt(text, QStringLiteral(",")))
    {
        m_strLastItem = item;
        // Split without trimming: a blank after a comma belongs to the name and makes it wrong.
        const QStringList parts = item.split(QLatin1Char(':'), Qt::SkipEmptyParts);
        if (parts.isEmpty() || parts.size() > 2)
            return false;
        for (const QString& name : parts)
        {
            if (!CEditableCellMask::ParseCellName(name, row, col))
                return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Entries

void CReadOnlySimpleOperation::LoadName(int stringId)
{
    m_strName = LoadResString(stringId);
}

bool CReadOnlyOperation::IsRefused() const
{
    if (!IsOn())
        return false;
    return !(m_pMask && m_pMask->IsEditable(m_nRow, m_nCol));
}

// ---------------------------------------------------------------------------------------------
// The protection table

std::unique_ptr<CReadOnlySimpleOperation> CReadOnlyOperations::CreateOperation(int key)
{
    const auto named = std::find_if(std::begin(kOperationNames), std::end(kOperationNames),
                                    [key](const OperationName& entry) { return entry.key == key; });
    if (key == EditCell || key == ModifyCellAttributes)
    {
        auto entry = std::make_unique<CReadOnlyOperation>(key);
        entry->SetCellMask(&GetEditableCells());
        entry->LoadName(named->stringId);
        return entry;
    }
    auto entry = std::make_unique<CReadOnlySimpleOperation>(key);
    if (named != std::end(kOperationNames))
        entry->LoadName(named->stringId);
    else
        entry->SetName(kUnnamedOperation);
    return entry;
}

CReadOnlySimpleOperation& CReadOnlyOperations::GetOperation(int key)
{
    for (const auto& entry : m_Entries)
    {
        if (entry->GetKey() == key)
            return *entry;
    }
    m_Entries.push_back(CreateOperation(key));
    return *m_Entries.back();
}

CReadOnlyOperation* CReadOnlyOperations::GetAreaOperation(int key)
{
    if (key != EditCell && key != ModifyCellAttributes)
        return nullptr;
    return static_cast<CReadOnlyOperation*>(&GetOperation(key));
}

CEditableCellMask& CReadOnlyOperations::GetEditableCells()
{
    if (!m_pEditableCells)
        m_pEditableCells = std::make_unique<CEditableCellMask>();
    return *m_pEditableCells;
}

bool CReadOnlyOperations::IsLocked(int key, int row, int col)
{
    if (CReadOnlyOperation* cellOperation = GetAreaOperation(key))
    {
        cellOperation->SetCell(qint16(row - 1), qint16(col - 1));
        return cellOperation->IsRefused();
    }
    return GetOperation(key).IsRefused();
}
