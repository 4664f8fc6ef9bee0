/*
 * zaqaudit.h - the interface of libZaqAudit.so (soname libZaqAudit.so.1) for audit-office software.
 *
 * The library lists the audit-office lists of ZaqW's list file "shenjishu.xml", exports a list's report as
 * the text and XML files audit software reads, and reads a report's pages, size and cells, without ZaqW
 * running. It needs no application object or event loop in the host. C99 and C++.
 *
 * Conventions
 * - Texts passed in and out are zero-terminated 8-bit texts in code page 936 (simplified Chinese).
 * - A text handed out goes into the caller's buffer, followed by the buffer's size in bytes: the bytes of
 *   the text are copied to the start of the buffer, cut at a whole character when the buffer is smaller,
 *   and no terminating zero is written: the bytes after the text keep what they held. Fill the buffer first
 *   (with zeros, or spaces you trim). An empty text leaves the buffer as it was.
 * - Calls may come from any thread; the library serialises them. No call lets an error escape: a failing
 *   export answers 0 with its message in the message buffer; the other calls give empty results.
 * - Message boxes of the report reader go to ZaqW's error log "zaqerr.log" in the work directory.
 *
 * Exports, with the ordinals of the library's original export table (ELF has no ordinals):
 *    1 GetListSum            2 GetName             3 GetPathNameFromIndex   4 GetPathName
 *    5 SetPathName           6 Export              7 OpenRep8File           8 GetPageLabelString
 *    9 SetCurPage           10 GetCellDataMatrix  11 Pages (data)         12 Rows (data)
 *   13 Cols (data)          14 ExportXml          15 CloseFile            16 GetCols
 *   17 GetPages             18 GetRows
 * and the two release functions ZaqSysFreeString and ZaqVariantClear.
 */
#ifndef ZAQAUDIT_H
#define ZAQAUDIT_H

#include <stdint.h>

#if defined(ZAQAUDIT_BUILDING)
#define ZAQAUDIT_API __attribute__((visibility("default")))
#else
#define ZAQAUDIT_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* A string of UTF-16 units, ended by a zero unit; the 32-bit byte length of the text (without the zero)
 * lies in the four bytes before the first unit. Free it with ZaqSysFreeString. */
typedef uint16_t ZaqOleChar;
typedef ZaqOleChar* ZaqBSTR;

/* Value types of ZaqVariant. */
enum
{
    ZAQ_VT_EMPTY = 0,
    ZAQ_VT_R8 = 5,
    ZAQ_VT_BSTR = 8
};

/* A cell value: 16 bytes, the type, three reserved words and an 8-byte value. A ZAQ_VT_BSTR value belongs
 * to the caller, who releases it with ZaqVariantClear. */
typedef struct ZaqVariant
{
    uint16_t vt;
    uint16_t wReserved1;
    uint16_t wReserved2;
    uint16_t wReserved3;
    union
    {
        double dblVal;
        ZaqBSTR bstrVal;
        int64_t llVal;
    } value;
} ZaqVariant;

/* --- lists (unit type 0 all, 1 enterprise lists, 2 public-institution lists) */

/* The number of lists of the unit type. A missing list file is made with the 19 default lists. */
ZAQAUDIT_API int GetListSum(int unitType);
/* The name of the index-th list of the unit type (0-based). The full length of the name in bytes; 0 for an
 * index out of range (the buffer untouched). */
ZAQAUDIT_API int GetName(int unitType, int index, char* buffer, int bufferSize);
/* The report path of the index-th list of the unit type; its full length in bytes. */
ZAQAUDIT_API int GetPathNameFromIndex(int unitType, int index, char* buffer, int bufferSize);
/* The report path of the list of that name; its full length in bytes. */
ZAQAUDIT_API int GetPathName(const char* listName, char* buffer, int bufferSize);
/* Makes `path` the report of the list of that name (other lists keep theirs) and saves the list file. 1. */
ZAQAUDIT_API int SetPathName(const char* listName, const char* path);

/* --- exports (periods as texts "YYYY-MM-DD"); 1 written, 0 failed with the message in the buffer */

/* Writes the list's text file into the import folder and appends its description to "GSSM.TXT". */
ZAQAUDIT_API int Export(const char* periodStart, const char* periodEnd, const char* listName, char* message,
                        int messageSize);
/* Appends the list's report to "报表.xml" in the import folder; `unused` is not read. */
ZAQAUDIT_API int ExportXml(const char* periodStart, const char* periodEnd, const char* listName, int unused,
                           char* message, int messageSize);

/* --- reading one report */

/* The report's page count, table rows and columns: 1, 50 and 7 while no report is open. */
ZAQAUDIT_API extern int Pages;
ZAQAUDIT_API extern int Rows;
ZAQAUDIT_API extern int Cols;

/* Opens the report file (its extension made ".rep" in any case) as a read-only snapshot, closing the one
 * open before. Always 1; a report that cannot be read shows 0 pages (Rows 50, Cols 7). */
ZAQAUDIT_API int OpenRep8File(const char* path);
/* The page GetCellDataMatrix reads (1-based). */
ZAQAUDIT_API void SetCurPage(int page);
/* The value of the cell (1-based row and column) on the current page: ZAQ_VT_R8 for a number other than 0,
 * ZAQ_VT_BSTR for a text, ZAQ_VT_EMPTY for no value, a zero, an empty text, a cell or page outside the
 * report, or no open report. */
ZAQAUDIT_API ZaqVariant GetCellDataMatrix(int row, int column);
/* The decimal text of `page` as a new string. */
ZAQAUDIT_API ZaqBSTR GetPageLabelString(int page);
/* Closes the open report: Pages, Rows and Cols become 1, 50 and 7. Harmless without one. */
ZAQAUDIT_API void CloseFile(void);
ZAQAUDIT_API int GetPages(void);
ZAQAUDIT_API int GetRows(void);
ZAQAUDIT_API int GetCols(void);

/* --- releasing what the library handed out */
ZAQAUDIT_API void ZaqSysFreeString(ZaqBSTR text);
/* Frees a string value and makes the value ZAQ_VT_EMPTY. */
ZAQAUDIT_API void ZaqVariantClear(ZaqVariant* value);

#ifdef __cplusplus
}
#endif

#endif /* ZAQAUDIT_H */
