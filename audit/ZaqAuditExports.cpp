// The exported functions of libZaqAudit: code page 936 and caller buffers outside, UTF-16 inside. Each call
// goes through CAuditLibrary, under its mutex, and gives its empty result when anything fails.
#include "audit/zaqaudit.h"

#include "audit/AuditLibrary.h"
#include "audit/AuditUtilities.h"
#include "audit/CallerBuffers.h"

namespace {

// Leaves the count at its default of -1, so the bytes are read up to their terminating zero.
QString Text(const char* bytes)
{
    return AuditUtilities::FromCodePage(bytes);
}

// Runs either export and turns its outcome into 1 or 0. `failure` is declared outside the lambda
// so that the reason outlives the serialised call. If the call fails without setting it, the text
// is empty and the caller's buffer keeps what it held.
int ExportWith(bool xml, const char* periodStart, const char* periodEnd, const char* listName, char* message,
               int messageSize)
{
    QString failure;
    const bool written = CAuditLibrary::Serialised(false, [&](CAuditLibrary& library) {
        return library.Export(Text(periodStart), Text(periodEnd), Text(listName), xml, failure);
    });
    if (!written)
        CallerBuffers::CopyText(failure, message, messageSize);
    return written ? 1 : 0;
}

} // namespace

extern "C" {

// These start at the closed-report figures, so a host reading them before its first call sees the
// same as after CloseFile.
int Pages = CAuditLibrary::kClosedPages;
int Rows = CAuditLibrary::kClosedRows;
int Cols = CAuditLibrary::kClosedCols;

int GetListSum(int unitType)
{
    return CAuditLibrary::Serialised(0, [&](CAuditLibrary& library) { return library.ListSum(unitType); });
}

int GetName(int unitType, int index, char* buffer, int bufferSize)
{
    // The name comes out of the serialised call as a QString, and the conversion into the caller's
    // buffer happens after that call has returned. A failure gives the empty QString, hence a
    // length of 0 and an untouched buffer.
    const QString name = CAuditLibrary::Serialised(QString(), [&](CAuditLibrary& library) {
        return library.ListName(unitType, index);
    });
    return CallerBuffers::CopyText(name, buffer, bufferSize);
}

int GetPathNameFromIndex(int unitType, int index, char* buffer, int bufferSize)
{
    const QString path = CAuditLibrary::Serialised(QString(), [&](CAuditLibrary& library) {
        return library.ListPathFromIndex(unitType, index);
    });
    return CallerBuffers::CopyText(path, buffer, bufferSize);
}

int GetPathName(const char* listName, char* buffer, int bufferSize)
{
    const QString path = CAuditLibrary::Serialised(QString(), [&](CAuditLibrary& library) {
        return library.ListPath(Text(listName));
    });
    return CallerBuffers::CopyText(path, buffer, bufferSize);
}

int SetPathName(const char* listName, const char* path)
{
    // The result of the serialised call is dropped: the function answers 1 whether or not the path
    // was stored.
    CAuditLibrary::Serialised(0, [&](CAuditLibrary& library) {
        library.SetListPath(Text(listName), Text(path));
        return 1;
    });
    return 1;
}

int Export(const char* periodStart, const char* periodEnd, const char* listName, char* message, int messageSize)
{
    return ExportWith(false, periodStart, periodEnd, listName, message, messageSize);
}

int ExportXml(const char* periodStart, const char* periodEnd, const char* listName, int unused, char* message,
              int messageSize)
{
    (void)unused;
    return ExportWith(true, periodStart, periodEnd, listName, message, messageSize);
}

int OpenRep8File(const char* path)
{
    // The answer is 1 here too, so a caller learns from the page count, not from the return value,
    // whether the report could be read.
    CAuditLibrary::Serialised(0, [&](CAuditLibrary& library) {
        library.OpenReport(Text(path));
        return 1;
    });
    return 1;
}

void SetCurPage(int page)
{
    CAuditLibrary::Serialised(0, [&](CAuditLibrary& library) {
        library.SetCurrentPage(page);
        return 1;
    });
}

ZaqVariant GetCellDataMatrix(int row, int column)
{
    return CAuditLibrary::Serialised(CallerBuffers::EmptyValue(), [&](CAuditLibrary& library) {
        const CellValue value = library.CellAt(row, column);
        if (value.type == CellValue::Number)
            return CallerBuffers::NumberValue(value.number);
        // Texts of the cell and texts of the table style both reach the caller as a newly
        // allocated string. An empty one falls through to the empty value, so there is nothing to
        // release for it.
        if ((value.type == CellValue::Text || value.type == CellValue::TableStyle) && !value.text.isEmpty())
            return CallerBuffers::StringValue(value.text);
        return CallerBuffers::EmptyValue();
    });
}

// Only formats the number, without the library object or its mutex: 12 gives "12" whether or not a
// report with that page is open. The caller frees the string with ZaqSysFreeString.
ZaqBSTR GetPageLabelString(int page)
{
    return CallerBuffers::NewString(QString::number(page));
}

void CloseFile(void)
{
    CAuditLibrary::Serialised(0, [&](CAuditLibrary& library) {
        library.CloseReport();
        return 1;
    });
}

int GetPages(void)
{
    // Reading under the mutex keeps the figure from being taken while another thread is inside
    // OpenRep8File or CloseFile; a direct read of the exported variable has no such protection.
    return CAuditLibrary::Serialised(0, [](CAuditLibrary&) { return Pages; });
}

int GetRows(void)
{
    return CAuditLibrary::Serialised(0, [](CAuditLibrary&) { return Rows; });
}

int GetCols(void)
{
    return CAuditLibrary::Serialised(0, [](CAuditLibrary&) { return Cols; });
}

// Needs the exact pointer that was handed out, because the block to free starts four bytes before
// it. Null is ignored.
void ZaqSysFreeString(ZaqBSTR text)
{
    CallerBuffers::FreeString(text);
}

void ZaqVariantClear(ZaqVariant* value)
{
    CallerBuffers::ClearValue(value);
}

} // extern "C"
