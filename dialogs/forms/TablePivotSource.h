#pragma once
// The pivot's view of a report table: its pages, keyword cells and cell values as the pivot shows them
// (numbers with the cell's decimals, texts without their version marker, keywords by kind).
#include "dialogs/forms/PivotModel.h"

class CTable;

class CTablePivotSource : public IPivotSource
{
public:
    explicit CTablePivotSource(CTable& table) : m_table(table) {}

    quint32 PageCount() const override;
    quint32 CurrentPage() const override;
    std::vector<int> KeywordKinds() const override;
    QString CustomKeywordName() const override;
    Cell ReadCell(int row, int column, quint32 page) const override;
    Cell ReadKeyword(int kind, quint32 page) const override;

private:
    CTable& m_table;
};
