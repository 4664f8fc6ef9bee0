/*
 * Chooses a reader or the writer by the path's extension and turns its outcome into true, or into
 * one message and false. Content is not looked at here: a reader that finds the wrong kind of file
 * leads to the same message as an unknown extension, and its other failures count as damage.
 * Messages go through the UI host of the global services.
 */
#include "exchange/WorkbookFiles.h"

#include "exchange/LotusReader.h"
#include "exchange/WorkbookModel.h"
#include "exchange/XlsReader.h"
#include "exchange/XlsxReader.h"
#include "exchange/XlsxWriter.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"

namespace {

constexpr int kFormatNotSupportedId = 62976;
const QString kDamagedWorkbook = QStringLiteral("格式转换错误");
const QString kTransferFailed = QStringLiteral("文件转换错误!");

void Tell(const QString& text)
{
    GlobalServices().GetUiHost()->ShowMessage(text);
}

// Compares only the end of the path, so ".xls" does not match "a.xlsx" and the order of those two
// tests in Read does not matter.
bool HasExtension(const QString& path, QStringView extension)
{
    return path.endsWith(extension, Qt::CaseInsensitive);
}

} // namespace

// A Lotus path gives false here although Read accepts it.
bool WorkbookFiles::IsWorkbookPath(const QString& path)
{
    return HasExtension(path, u".xlsx") || HasExtension(path, u".xls");
}

bool WorkbookFiles::Read(const QString& path, CWorkbookModel& book)
{
    if (HasExtension(path, u".xlsx")) {
        switch (CXlsxReader::Read(path, book)) {
        case CXlsxReader::Result::Ok:
            return true;
        case CXlsxReader::Result::NotAWorkbook:
            Tell(LoadResString(kFormatNotSupportedId));
            return false;
        default:
            Tell(kDamagedWorkbook);
            return false;
        }
    }
    if (HasExtension(path, u".xls")) {
        switch (CXlsReader::Read(path, book)) {
        case CXlsReader::Result::Ok:
            return true;
        case CXlsReader::Result::NotAWorkbook:
            Tell(LoadResString(kFormatNotSupportedId));
            return false;
        default:
            Tell(kDamagedWorkbook);
            return false;
        }
    }
    if (CLotusReader::IsLotusPath(path)) {
        switch (CLotusReader::Read(path, book)) {
        case CLotusReader::Result::Ok:
            return true;
        case CLotusReader::Result::NotAWorksheet:
            Tell(LoadResString(kFormatNotSupportedId));
            return false;
        default:
            Tell(kDamagedWorkbook);
            return false;
        }
    }
    Tell(LoadResString(kFormatNotSupportedId));
    return false;
}

bool WorkbookFiles::Write(const CWorkbookModel& book, const QString& path)
{
    // Tested before the writer runs, so "a.xls" is refused, although Read takes it, and the target
    // is not touched.
    if (!HasExtension(path, u".xlsx")) {
        Tell(LoadResString(kFormatNotSupportedId));
        return false;
    }
    if (!CXlsxWriter::Write(book, path)) {
        Tell(kTransferFailed);
        return false;
    }
    return true;
}
