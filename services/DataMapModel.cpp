#include "services/DataMapModel.h"

#include "model/AuditColumnFormat.h"
#include "model/AuditList.h"
#include "model/GlobalServices.h"
#include "model/ReportTitleScanner.h"
#include "model/StringTable.h"
#include "model/Table.h"

#include <algorithm>

CDataMapModel::CDataMapModel(CTable* table, const QString& configDir)
    : m_pTable(table), m_strConfigDir(configDir), m_correspondence(table, configDir)
{
    const CAuditList list(AuditFlavour::Program, configDir);
    for (int n = 0; n < list.GetCount(); ++n) {
        m_listNames.append(list.GetListName(n));
        m_listPaths.append(list.GetFilePath(n));
    }
}

QString CDataMapModel::ExportFolder()
{
    return GlobalServices().GetImportPath();
}

int CDataMapModel::ListOfReport() const
{
    if (!m_pTable || m_pTable->GetPathName().isEmpty())
        return -1;
    return int(m_listPaths.indexOf(m_pTable->GetPathName()));
}

void CDataMapModel::ChooseList(int index)
{
    m_nCurrentGroup = 0;
    if (index < 0 || index >= m_listNames.size()) {
        m_correspondence.DiscardBuiltFile();
        m_nCurrentList = -1;
        return;
    }
    if (index == m_nCurrentList)
        return;
    m_nCurrentList = index;
    m_correspondence.Load(m_listNames[index]);
    FollowReportLayout();
}

void CDataMapModel::FollowReportLayout()
{
    // Checked once per list chosen: the report cannot change while the dialog is open, and a rebuild on every
    // group move would throw away the ranges typed so far.
    if (m_correspondence.ConfigPath().isEmpty())
        return;
    const CReportTitleScanner scanner(m_pTable, m_correspondence.ListName());
    if (scanner.GetAreaCount() != m_correspondence.Definition().GetAreaCount())
        m_correspondence.Rebuild();
}

int CDataMapModel::GroupCount() const
{
    return std::max(m_correspondence.Definition().GetAreaCount(), 1);
}

void CDataMapModel::ClampGroup()
{
    m_nCurrentGroup = std::clamp(m_nCurrentGroup, 0, GroupCount() - 1);
}

QString CDataMapModel::GroupTitle() const
{
    return LoadResString(kGroupTitleText).replace(QLatin1String("%d"), QString::number(m_nCurrentGroup + 1));
}

void CDataMapModel::PreviousGroup(const QStringList& shownRanges)
{
    StoreRanges(shownRanges);
    --m_nCurrentGroup;
    ClampGroup();
}

void CDataMapModel::NextGroup(const QStringList& shownRanges)
{
    StoreRanges(shownRanges);
    ++m_nCurrentGroup;
    ClampGroup();
}

QStringList CDataMapModel::ColumnNames() const
{
    QStringList names;
    if (m_nCurrentList < 0)
        return names;
    for (const AuditColumn& column : AuditColumnFormat::Parse(m_correspondence.Definition().Format()))
        names.append(QString(column.name).remove(u'\r').remove(u'\n'));
    return names;
}

QStringList CDataMapModel::RowNames() const
{
    return ColumnNames().mid(0, kMaxRows);
}

QStringList CDataMapModel::RowRanges() const
{
    QStringList ranges;
    for (const QString& name : RowNames())
        ranges.append(m_correspondence.Definition().GetCellRange(m_nCurrentGroup, name));
    return ranges;
}

void CDataMapModel::StoreRanges(const QStringList& shownRanges)
{
    if (m_nCurrentList < 0)
        return;
    const QStringList names = RowNames();
    CAuditDefTable& definition = m_correspondence.Definition();
    for (qsizetype row = 0; row < names.size() && row < shownRanges.size(); ++row)
        definition.SetCellRange(m_nCurrentGroup, names[row], shownRanges[row]);
}

CDataMapModel::OkResult CDataMapModel::Ok(const QString& reportPath, const QStringList& shownRanges)
{
    if (m_nCurrentList < 0)
        return OkResult::NoList;
    StoreRanges(shownRanges);
    const QString listName = m_correspondence.ListName();
    // The area file is replaced through a rename, so the old one stays until the new one is complete.
    if (!CAuditList::Update(AuditFlavour::Program, m_strConfigDir,
                            [&](CAuditList& list) { list.SetFilePath(listName, reportPath); }))
        return OkResult::SaveFailed;
    if (!m_correspondence.ConfigPath().isEmpty() && !m_correspondence.Definition().SaveConfig())
        return OkResult::SaveFailed;
    m_correspondence.SetBuilt(false);
    return OkResult::Saved;
}

void CDataMapModel::Cancel()
{
    if (m_nCurrentList < 0 || !m_correspondence.IsBuilt())
        return;
    m_correspondence.DiscardBuiltFile();
    const QString listName = m_correspondence.ListName();
    CAuditList::Update(AuditFlavour::Program, m_strConfigDir,
                       [&](CAuditList& list) { list.SetFilePath(listName, QString()); });
}
