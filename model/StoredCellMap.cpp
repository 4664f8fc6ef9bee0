#include "model/StoredCellMap.h"

#include "model/TableFile.h"

CStoredCellMap::CStoredCellMap(const CTableFile& file)
    : m_Rows(file.GetRowCount()),
      m_Columns(file.GetColumnCount()),
      m_VarAreaKind(file.GetVarAreaKind()),
      m_VarAreaStart(file.GetVarAreaStart()),
      m_VarAreaCapacity(file.GetVarAreaCapacity())
{
}

