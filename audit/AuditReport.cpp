/*
 * Opens a report from a private temporary copy and answers queries about its cells, formulas and
 * page keywords. Open finds the file, and Take prepares the snapshot, converts it and opens the
 * table from it, in that order. An object is handed out only when all of this succeeded, so the
 * reading methods use m_pTable without a null check. Rows, columns and pages count from 1, and a
 * page out of range reads as an empty value.
 */
#include "audit/AuditReport.h"

#include "model/GlobalServices.h"
#include "model/ReportFileLayout.h"
#include "model/ReportPath.h"
#include "model/Table.h"
#include "platform/CompoundStorage.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace {

const QString kSnapshotName = QStringLiteral("report.rep");
const QString kFlatFolder = QStringLiteral("flat");
const QString kVepExtension = QStringLiteral(".vep");

bool CopyFile(const QString& from, const QString& to)
{
    // QFile::copy does not overwrite an existing target.
    QFile::remove(to);
    return QFile::copy(from, to);
}

QString NumberText(double value)
{
    // The finite test and the bound of 1e15 keep the conversion to qint64 in range. 2024.0 gives
    // 2024, while 0.5 takes the 15-digit form below.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

} // namespace

CAuditReport::~CAuditReport()
{
    // The table works on the snapshot inside the folder, so it has to be closed before the folder
    // is deleted.
    m_pTable.reset();
    m_pFolder.reset();
}

QString CAuditReport::FindReportFile(const QString& path)
{
    if (path.isEmpty())
        return QString();
    const QString report = ReportPath::WithReportExtension(path);
    return QFileInfo(report).isFile() ? report : QString();
}

std::unique_ptr<CAuditReport> CAuditReport::Open(const QString& path)
{
    const QString source = FindReportFile(path);
    if (source.isEmpty())
        return nullptr;
    // The constructor is private, which rules out std::make_unique. When Take fails, destroying
    // the object also removes the half-filled folder.
    std::unique_ptr<CAuditReport> report(new CAuditReport);
    report->m_strSourcePath = source;
    if (!report->Take(source))
        return nullptr;
    return report;
}

bool CAuditReport::Take(const QString& source)
{
    m_pFolder = std::make_unique<QTemporaryDir>(QDir(QDir::tempPath()).filePath(QStringLiteral("zaqaudit-XXXXXX")));
    if (!m_pFolder->isValid())
        return false;
    const QString snapshot = m_pFolder->filePath(kSnapshotName);
    const CReportFileService& files = GlobalServices().m_fileService;
    if (CCompoundStorage::IsCompoundFile(source)) {
        if (!CopyFile(source, snapshot))
            return false;
    } else {
        // A flat report and its ".vep" become one compound file, inside the private folder only.
        const QString flatFolder = m_pFolder->filePath(kFlatFolder);
        if (!QDir().mkpath(flatFolder))
            return false;
        const QString flatCopy = QDir(flatFolder).filePath(kSnapshotName);
        if (!CopyFile(source, flatCopy))
            return false;
        // The ".vep" is sought beside the source under the same base name and copied next to the
        // flat copy. A report without one is accepted, but one that exists and cannot be copied
        // fails the opening.
        QString base = source;
        CReportFileService::CutExtension(base);
        const QString vep = ReportPath::ResolveExisting(base + kVepExtension);
        if (QFileInfo(vep).isFile() && !CopyFile(vep, QDir(flatFolder).filePath(QStringLiteral("report.vep"))))
            return false;
        if (!files.BuildVepFile(flatCopy, snapshot))
            return false;
    }
    // Runs on the snapshot, so the source keeps its version, and before CTable::Open, so that the
    // table sees the converted file.
    if (!files.ConvertOldVersionFile(snapshot))
        return false;
    m_pTable = CTable::Open(snapshot).table;
    return m_pTable != nullptr;
}

quint32 CAuditReport::PageCount() const
{
    return m_pTable->GetPageCount();
}

int CAuditReport::RowCount() const
{
    int rows = 0, columns = 0;
    m_pTable->GetDisplaySize(rows, columns);
    return rows;
}

int CAuditReport::ColumnCount() const
{
    int rows = 0, columns = 0;
    m_pTable->GetDisplaySize(rows, columns);
    return columns;
}

CellValue CAuditReport::ReadCell(int row, int col, quint32 page) const
{
    CellValue value;
    if (page < 1 || page > PageCount() || row < 1 || col < 1)
        return CellValue();
    // A failed read answers with a fresh empty value, not with whatever the call may have left in
    // this one.
    if (m_pTable->GetCellValue(value, row, col, page) != 0)
        return CellValue();
    if (value.type == CellValue::Number && value.number == 0)
        return CellValue();
    if (value.type == CellValue::Text || value.type == CellValue::TableStyle)
        value.text = m_pTable->StripVersionMarker(value.text);
    return value;
}

bool CAuditReport::IsCharacterCell(int row, int col) const
{
    // The type is looked up by stored cell, while row and col are display positions, where the
    // variable area is repeated; hence the mapping first. A position that maps to no stored cell
    // is not a character cell.
    int storedRow = 0, storedCol = 0;
    if (row < 1 || col < 1 || !m_pTable->File().MapToStoredCell(row, col, storedRow, storedCol))
        return false;
    int type = 0;
    m_pTable->File().GetCellType(storedRow, storedCol, type);
    return type == ReportLayout::CellFields::kTypeCharacter;
}

QString CAuditReport::CellText(int row, int col, quint32 page) const
{
    const CellValue value = ReadCell(row, col, page);
    QString text;
    // Fixed notation never gives an exponent, so CutDecimals can shorten the text: 1234.5 becomes
    // 1234.500000. ReadCell has already emptied a zero, which therefore gives an empty text and
    // not 0.000000.
    if (value.type == CellValue::Number)
        text = QString::number(value.number, 'f', 6);
    else if (value.type == CellValue::Text || value.type == CellValue::TableStyle)
        text = value.text;
    text.remove(u' ');
    return text;
}

QString CAuditReport::FormulaText(int row, int col) const
{
    CellFormulaRecord record;
    return m_pTable->GetCellFormula(row, col, record) ? record.text : QString();
}

CellValue CAuditReport::Keyword(int kind, quint32 page) const
{
    namespace Kind = ReportLayout::KeywordKind;
    if (page < 1 || page > PageCount())
        return CellValue();
    // The custom keyword is read under one of two kinds, and the file tells which applies, so
    // callers can pass kCustom in both cases. Unlike a cell, a numeric keyword of zero is kept,
    // and KeywordText gives "0" for it.
    if (kind == Kind::kCustom && !m_pTable->File().IsCustomKeywordNumeric())
        kind = Kind::kCustomText;
    CellValue value;
    if (m_pTable->GetPageKeyword(kind, value, page) != 0)
        return CellValue();
    return value;
}

QString CAuditReport::KeywordText(int kind, quint32 page) const
{
    const CellValue value = Keyword(kind, page);
    if (value.type == CellValue::Number)
        return NumberText(value.number);
    return value.type == CellValue::Text ? value.text : QString();
}

QString CAuditReport::PageDate(quint32 page) const
{
    namespace Kind = ReportLayout::KeywordKind;
    const int year = int(Keyword(Kind::kYear, page).number);
    int month = int(Keyword(Kind::kMonth, page).number);
    int day = int(Keyword(Kind::kDay, page).number);
    if (year < 1)
        return QString();
    // The month is settled and checked first, because the default day depends on it. Year 2024
    // with month and day 0 gives 2024-12-31; month 2 with day 0 gives 2024-02-29.
    if (month < 1)
        month = 12;
    if (month > 12)
        return QString();
    if (day < 1)
        day = QDate(year, month, 1).daysInMonth();
    // Zero padding gives the parts a fixed width, so that comparing two dates as texts, as
    // CheckPeriod does, orders them by time.
    return QStringLiteral("%1-%2-%3")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'));
}
