/*
 * The interface of libZaqAudit.so as audit software sees it: a C99 program that includes only zaqaudit.h,
 * loads the library with dlopen, finds every exported name with dlsym and runs the calls on the fixtures of
 * zaq_make_audit_fixtures.
 *
 * Usage: zaq_audit_api_test <libZaqAudit.so> <fixture folder> [locale]
 * With a locale the program runs under it (setlocale), so that numbers are shown to be locale-free.
 */
#define _POSIX_C_SOURCE 200809L

#include "audit/zaqaudit.h"
#include "tests/audit/ZaqAuditCheck.h"

#include <dirent.h>
#include <dlfcn.h>
#include <locale.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

/* --- the library's names */

static void* g_library;

/* Ends the program at once, unlike a failed CHECK, because the cases would otherwise call through
   a null pointer. Serves functions and data alike. */
static void* Find(const char* name)
{
    void* symbol = dlsym(g_library, name);
    if (!symbol) {
        fprintf(stderr, "missing export %s\n", name);
        exit(1);
    }
    return symbol;
}

/* Filled by BindAll and valid until the library is unloaded at the end of main. */
static int (*p_GetListSum)(int);
static int (*p_GetName)(int, int, char*, int);
static int (*p_GetPathNameFromIndex)(int, int, char*, int);
static int (*p_GetPathName)(const char*, char*, int);
static int (*p_SetPathName)(const char*, const char*);
static int (*p_Export)(const char*, const char*, const char*, char*, int);
static int (*p_ExportXml)(const char*, const char*, const char*, int, char*, int);
static int (*p_OpenRep8File)(const char*);
static ZaqBSTR (*p_GetPageLabelString)(int);
static void (*p_SetCurPage)(int);
static ZaqVariant (*p_GetCellDataMatrix)(int, int);
/* These point at the library's own variables, so reading through them after a call shows what that
   call left there. */
static int* p_Pages;
static int* p_Rows;
static int* p_Cols;
static void (*p_CloseFile)(void);
static int (*p_GetCols)(void);
static int (*p_GetPages)(void);
static int (*p_GetRows)(void);
static void (*p_ZaqSysFreeString)(ZaqBSTR);
static void (*p_ZaqVariantClear)(ZaqVariant*);

/* Object pointers to function pointers through memcpy: the one form ISO C accepts. */
#define BIND(pointer, name)                                                                                    \
    do {                                                                                                       \
        void* symbol = Find(name);                                                                             \
        memcpy(&(pointer), &symbol, sizeof symbol);                                                            \
    } while (0)

static void BindAll(void)
{
    BIND(p_GetListSum, "GetListSum");
    BIND(p_GetName, "GetName");
    BIND(p_GetPathNameFromIndex, "GetPathNameFromIndex");
    BIND(p_GetPathName, "GetPathName");
    BIND(p_SetPathName, "SetPathName");
    BIND(p_Export, "Export");
    BIND(p_ExportXml, "ExportXml");
    BIND(p_OpenRep8File, "OpenRep8File");
    BIND(p_GetPageLabelString, "GetPageLabelString");
    BIND(p_SetCurPage, "SetCurPage");
    BIND(p_GetCellDataMatrix, "GetCellDataMatrix");
    /* Data symbols are object pointers already, so a cast is enough and BIND is not needed. */
    p_Pages = (int*)Find("Pages");
    p_Rows = (int*)Find("Rows");
    p_Cols = (int*)Find("Cols");
    BIND(p_CloseFile, "CloseFile");
    BIND(p_GetCols, "GetCols");
    BIND(p_GetPages, "GetPages");
    BIND(p_GetRows, "GetRows");
    BIND(p_ZaqSysFreeString, "ZaqSysFreeString");
    BIND(p_ZaqVariantClear, "ZaqVariantClear");
}

/* --- files */

static char g_folder[1024];

/* Joins a name to the fixture folder in one of eight static buffers used in turn. A result stays
   good until the eighth call after it, so a path kept for longer must be copied. The counter has
   no lock: call it from the main thread only. */
static const char* PathOf(const char* relative)
{
    static char paths[8][1200];
    static int next = 0;
    char* path = paths[next++ % 8];
    snprintf(path, sizeof paths[0], "%s/%s", g_folder, relative);
    return path;
}

static int Exists(const char* path)
{
    /* True for folders as well as files. */
    struct stat status;
    return stat(path, &status) == 0;
}

/* The whole file; its size in *size. The caller frees it. */
static char* ReadAll(const char* path, long* size)
{
    FILE* file = fopen(path, "rb");
    char* bytes;
    long length;
    if (!file)
        return NULL;
    fseek(file, 0, SEEK_END);
    length = ftell(file);
    fseek(file, 0, SEEK_SET);
    /* The extra zero byte lets callers use the string functions on the contents. */
    bytes = (char*)calloc((size_t)length + 1, 1);
    if (bytes && fread(bytes, 1, (size_t)length, file) != (size_t)length) {
        free(bytes);
        bytes = NULL;
    }
    fclose(file);
    /* When the file cannot be opened this is not reached and *size keeps its old value, so test
       the returned pointer first. */
    if (size)
        *size = length;
    return bytes;
}

static void WriteAll(const char* path, const char* text)
{
    FILE* file = fopen(path, "wb");
    if (file) {
        fputs(text, file);
        fclose(file);
    }
}

/* UTF-16LE (after its byte-order mark) as UTF-8 text for searching; the caller frees it. */
static char* Utf16ToUtf8(const unsigned char* bytes, long size)
{
    /* Twice the input is enough: a 2-byte unit becomes at most 3 bytes and a 4-byte surrogate pair
       becomes 4. The rest stays zero and ends the text. */
    char* text = (char*)calloc((size_t)size * 2 + 1, 1);
    char* out = text;
    long at;
    /* An odd last byte is left out. */
    for (at = 0; at + 1 < size; at += 2) {
        unsigned long unit = (unsigned long)bytes[at] | ((unsigned long)bytes[at + 1] << 8);
        /* A high surrogate is joined with the unit after it: D83D DE00 gives 0x10000 + (0x3D <<
           10) + 0x200 = 0x1F600. The second step of at skips the low half. */
        if (unit >= 0xD800 && unit <= 0xDBFF && at + 3 < size) {
            unsigned long low = (unsigned long)bytes[at + 2] | ((unsigned long)bytes[at + 3] << 8);
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            at += 2;
        }
        /* The code point's size decides the number of bytes: 0x5408 falls in the three-byte range
           and becomes E5 90 88, which is how the same character stands in this source, so strstr
           can find it. */
        if (unit < 0x80) {
            *out++ = (char)unit;
        } else if (unit < 0x800) {
            *out++ = (char)(0xC0 | (unit >> 6));
            *out++ = (char)(0x80 | (unit & 0x3F));
        } else if (unit < 0x10000) {
            *out++ = (char)(0xE0 | (unit >> 12));
            *out++ = (char)(0x80 | ((unit >> 6) & 0x3F));
            *out++ = (char)(0x80 | (unit & 0x3F));
        } else {
            *out++ = (char)(0xF0 | (unit >> 18));
            *out++ = (char)(0x80 | ((unit >> 12) & 0x3F));
            *out++ = (char)(0x80 | ((unit >> 6) & 0x3F));
            *out++ = (char)(0x80 | (unit & 0x3F));
        }
    }
    return text;
}

/* A UTF-16LE file as UTF-8; checks its byte-order mark when it has to have one. */
static char* ReadUtf16File(const char* relative, int withMark)
{
    long size = 0;
    char* bytes = ReadAll(PathOf(relative), &size);
    char* text;
    CHECK(bytes != NULL && size >= 2);
    /* After a failed read the caller gets an empty allocated text, so it can search and free the
       result without a test of its own. */
    if (!bytes || size < 2)
        return (char*)calloc(1, 1);
    if (withMark)
        CHECK((unsigned char)bytes[0] == 0xFF && (unsigned char)bytes[1] == 0xFE);
    else
        CHECK(bytes[0] == '[');
    /* The mark is skipped, so that a comparison with the start of the text sees the first real
       character. */
    text = withMark ? Utf16ToUtf8((const unsigned char*)bytes + 2, size - 2) : Utf16ToUtf8((const unsigned char*)bytes, size);
    free(bytes);
    return text;
}

/* Counts matches that do not overlap. The part must not be empty, or the search would stay in one
   place. */
static int Count(const char* text, const char* part)
{
    int count = 0;
    const char* at = text;
    while ((at = strstr(at, part)) != NULL) {
        ++count;
        at += strlen(part);
    }
    return count;
}

/* --- code page 936 texts of the cases (the source is UTF-8) */

static const char kBalanceSheet[] = "\xC6\xF3\xD2\xB5\xD7\xCA\xB2\xFA\xB8\xBA\xD5\xAE\xB1\xED"; /* 企业资产负债表 */
static const char kCashFlow[] = "\xC6\xF3\xD2\xB5\xCF\xD6\xBD\xF0\xC1\xF7\xC1\xBF\xB1\xED"; /* 企业现金流量表 */
static const char kIncomeStatement[] = "\xC6\xF3\xD2\xB5\xC0\xFB\xC8\xF3\xB1\xED";                /* 企业利润表 */
static const char kBudgetExpenditure[] =
    "\xCA\xC2\xD2\xB5\xB5\xA5\xCE\xBB\xD4\xA4\xCB\xE3\xD6\xA7\xB3\xF6\xC7\xE9\xBF\xF6\xB1\xED"; /* 事业单位预算支出情况表 */
/* An array of bytes without a closing zero: compare it with memcmp and its length of 18, nine
   characters of two bytes, not with the string functions. */
static const unsigned char kInstitutionBalance[18] = {0xCA, 0xC2, 0xD2, 0xB5, 0xB5, 0xA5, 0xCE, 0xBB, 0xD7,
                                                      0xCA, 0xB2, 0xFA, 0xB8, 0xBA, 0xD5, 0xAE, 0xB1, 0xED};
/* 的关键字:2024-03-31不在导出期间内 */
static const char kOutsidePeriod[] = "\xB5\xC4\xB9\xD8\xBC\xFC\xD7\xD6:2024-03-31\xB2\xBB\xD4\xDA\xB5\xBC\xB3\xF6"
                                     "\xC6\xDA\xBC\xE4\xC4\xDA";

/* --- the cases */

static void ListsInFreshFolders(void)
{
    /* Has to run first and on new fixtures: the list file must be absent until the first call for
       a list creates it. */
    char buffer[64];
    const char* listFile = PathOf("install/zaq/config/shenjishu.xml");
    CHECK(!Exists(listFile));
    /* Kind 0 takes in the other two: 11 + 8 = 19. */
    CHECK(p_GetListSum(0) == 19);
    CHECK(p_GetListSum(1) == 11);
    CHECK(p_GetListSum(2) == 8);
    CHECK(Exists(listFile));

    /* The buffers are filled with spaces beforehand, so that a byte written past the name, such as
       a closing zero, would show. */
    memset(buffer, ' ', sizeof buffer);
    CHECK(p_GetName(2, 0, buffer, 64) == 18);
    CHECK(memcmp(buffer, kInstitutionBalance, 18) == 0);
    CHECK(buffer[18] == ' ');

    memset(buffer, ' ', sizeof buffer);
    /* Five bytes hold two characters of two bytes and half of a third, so 4 are written while the
       full length of 18 is returned. */
    CHECK(p_GetName(2, 0, buffer, 5) == 18); /* cut at a whole character */
    CHECK(memcmp(buffer, kInstitutionBalance, 4) == 0);
    CHECK(buffer[4] == ' ');

    memset(buffer, ' ', sizeof buffer);
    /* An index past the end gives 0 and leaves the buffer alone; its first and last bytes stand
       for the rest. */
    CHECK(p_GetName(2, 99, buffer, 64) == 0);
    CHECK(buffer[0] == ' ' && buffer[63] == ' ');

    memset(buffer, ' ', sizeof buffer);
    CHECK(p_GetPathNameFromIndex(0, 0, buffer, 64) == 0); /* no report chosen yet */
    CHECK(buffer[0] == ' ');
}

static void ReadsThreePages(void)
{
    /* Asked before a report is open: the cell is empty and the sizes are the starting 1, 50 and 7. */
    ZaqVariant value = p_GetCellDataMatrix(1, 1);
    ZaqBSTR label;
    uint32_t byteLength = 0;
    CHECK(sizeof(ZaqVariant) == 16);
    CHECK(value.vt == ZAQ_VT_EMPTY);
    CHECK(*p_Pages == 1 && *p_Rows == 50 && *p_Cols == 7);

    CHECK(p_OpenRep8File(PathOf("reports/three.REP")) == 1); /* the extension is found without case */
    /* The variables and the functions must tell the same sizes, since a caller may use either. */
    CHECK(*p_Pages == 3 && p_GetPages() == 3);
    CHECK(*p_Rows == 12 && p_GetRows() == 12);
    CHECK(*p_Cols == 6 && p_GetCols() == 6);

    p_SetCurPage(1);
    value = p_GetCellDataMatrix(2, 2);
    CHECK(value.vt == ZAQ_VT_R8 && value.value.dblVal == 1234.5);
    value = p_GetCellDataMatrix(3, 2);
    CHECK(value.vt == ZAQ_VT_EMPTY);
    value = p_GetCellDataMatrix(1, 1); /* a table-style heading */
    CHECK(value.vt == ZAQ_VT_BSTR);
    p_ZaqVariantClear(&value);

    value = p_GetCellDataMatrix(2, 3);
    CHECK(value.vt == ZAQ_VT_BSTR);
    /* CHECK counts a failure and goes on, so the pointer is read only when the value really holds
       a string. */
    if (value.vt == ZAQ_VT_BSTR) {
        const unsigned char* bytes = (const unsigned char*)value.value.bstrVal;
        /* The byte length lies in the four bytes before the first character. memcpy reads it
           without a cast to another pointer type. */
        memcpy(&byteLength, bytes - 4, 4);
        CHECK(byteLength == 4);
        /* The units 0x5408 and 0x8BA1, low byte first. */
        CHECK(bytes[0] == 0x08 && bytes[1] == 0x54 && bytes[2] == 0xA1 && bytes[3] == 0x8B);
        CHECK(value.value.bstrVal[2] == 0);
    }
    p_ZaqVariantClear(&value);
    CHECK(value.vt == ZAQ_VT_EMPTY);

    value = p_GetCellDataMatrix(3, 3); /* a long text comes whole */
    CHECK(value.vt == ZAQ_VT_BSTR);
    if (value.vt == ZAQ_VT_BSTR) {
        memcpy(&byteLength, (const char*)value.value.bstrVal - 4, 4);
        /* 80 bytes are 40 units, so the closing zero is at index 40. */
        CHECK(byteLength == 80 && value.value.bstrVal[0] == 0x957F && value.value.bstrVal[40] == 0);
    }
    p_ZaqVariantClear(&value);

    p_SetCurPage(3);
    value = p_GetCellDataMatrix(2, 2);
    /* The fixture's pages differ by a factor: page 3 holds 3 * 1234.5, which shows that the page
       was really changed. */
    CHECK(value.vt == ZAQ_VT_R8 && value.value.dblVal == 3703.5);
    /* A page past the last one gives empty cells. Page 1 is chosen again afterwards, so that the
       next checks fail on the cell position and not on the page. */
    p_SetCurPage(4);
    CHECK(p_GetCellDataMatrix(2, 2).vt == ZAQ_VT_EMPTY);
    p_SetCurPage(1);
    CHECK(p_GetCellDataMatrix(99, 99).vt == ZAQ_VT_EMPTY);
    /* Rows and columns count from 1 in this interface, so row 0 lies outside. */
    CHECK(p_GetCellDataMatrix(0, 1).vt == ZAQ_VT_EMPTY);

    p_CloseFile();
    CHECK(*p_Pages == 1 && *p_Rows == 50 && *p_Cols == 7);
    CHECK(p_GetRows() == 50 && p_GetCols() == 7 && p_GetPages() == 1);
    /* Closing with nothing open must change nothing. */
    p_CloseFile();
    CHECK(*p_Pages == 1 && *p_Rows == 50 && *p_Cols == 7);
    CHECK(p_GetCellDataMatrix(2, 2).vt == ZAQ_VT_EMPTY);

    /* The label is the number as text, in a string the caller has to free. */
    label = p_GetPageLabelString(12);
    CHECK(label != NULL);
    if (label) {
        memcpy(&byteLength, (const char*)label - 4, 4);
        CHECK(byteLength == 4 && label[0] == '1' && label[1] == '2' && label[2] == 0);
    }
    p_ZaqSysFreeString(label);
    /* Null is accepted by both release functions. */
    p_ZaqSysFreeString(NULL);
    p_ZaqVariantClear(NULL);

    /* Opening answers 1 even for a file that does not exist; the page count of 0 is what tells the
       caller. The folder must not be created on the way either. */
    CHECK(p_OpenRep8File("/nonexistent/x.rep") == 1);
    CHECK(*p_Pages == 0 && *p_Rows == 50 && *p_Cols == 7);
    CHECK(!Exists("/nonexistent"));
    CHECK(p_GetCellDataMatrix(1, 1).vt == ZAQ_VT_EMPTY);
    p_CloseFile();
}

/* Gives -1 for a folder that cannot be opened, which cannot be mistaken for a count. */
static int CountEntries(const char* folder)
{
    int count = 0;
    DIR* directory = opendir(folder);
    struct dirent* entry;
    if (!directory)
        return -1;
    while ((entry = readdir(directory)) != NULL) {
        if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0)
            ++count;
    }
    closedir(directory);
    return count;
}

static void ReadsAFlatReportAndLeavesItsFolder(void)
{
    /* The files beside the report share its base name, so a reader that unpacked or saved next to
       it could overwrite them. Their bytes are kept here and compared after the report is closed. */
    const char* names[3] = {"flat/x.rep", "flat/x.vep", "flat/x.tmp"};
    char* before[3];
    long sizes[3];
    int i;
    ZaqVariant value;
    for (i = 0; i < 3; ++i)
        before[i] = ReadAll(PathOf(names[i]), &sizes[i]);
    CHECK(before[0] && before[1] && before[2]);

    CHECK(p_OpenRep8File(PathOf("flat/x.rep")) == 1);
    CHECK(*p_Pages == 1);
    value = p_GetCellDataMatrix(1, 1);
    CHECK(value.vt == ZAQ_VT_R8 && value.value.dblVal == 42);
    p_CloseFile();

    for (i = 0; i < 3; ++i) {
        long size = 0;
        char* after = ReadAll(PathOf(names[i]), &size);
        /* The pointers are tested first, since a size is set only for a file that could be opened. */
        CHECK(after && before[i] && size == sizes[i] && memcmp(after, before[i], (size_t)size) == 0);
        free(after);
        free(before[i]);
    }
    /* Catches a file left behind, which the comparison of the three known ones would miss. */
    CHECK(CountEntries(PathOf("flat")) == 3);
}

static void ExportsText(void)
{
    char message[512];
    char* text;
    char* description;
    /* Stays in its PathOf buffer through this function; fewer than eight further paths are made
       before its last use. */
    const char* report = PathOf("reports/one.rep");
    const size_t reportLength = strlen(report);

    CHECK(p_SetPathName(kBalanceSheet, report) == 1);
    memset(message, ' ', sizeof message);
    CHECK(p_GetPathName(kBalanceSheet, message, (int)sizeof message) == (int)reportLength);
    CHECK(memcmp(message, report, reportLength) == 0 && message[reportLength] == ' ');

    /* Another list given the same report: the first keeps it (the library sets the named list only). */
    CHECK(p_SetPathName(kCashFlow, report) == 1);
    memset(message, ' ', sizeof message);
    /* This position was empty in ListsInFreshFolders and must still hold the report after the
       second list was given it. */
    CHECK(p_GetPathNameFromIndex(0, 0, message, (int)sizeof message) == (int)reportLength);
    CHECK(memcmp(message, report, reportLength) == 0 && message[reportLength] == ' ');
    memset(message, ' ', sizeof message);
    CHECK(p_GetPathNameFromIndex(1, 2, message, (int)sizeof message) == (int)reportLength);
    CHECK(memcmp(message, report, reportLength) == 0);

    memset(message, 'x', sizeof message);
    CHECK(p_Export("2024-01-01", "2024-12-31", kBalanceSheet, message, (int)sizeof message) == 1);
    /* A successful export leaves the message buffer untouched. */
    CHECK(message[0] == 'x');
    text = ReadUtf16File("import/Q_ZCFZB.TXT", 1);
    /* Comparing with text itself demands that the heading is the very start of the file. */
    CHECK(strstr(text, "\"ZCFZB\"\t\"资产负债表\"\t\"20240331\"\t\"03\"\t\"日照市财政局\"\t\"万元\"\t") == text);
    CHECK(strstr(text, "\"1\"\t\"现金\"\t\"\"\t1234.50\r\n") != NULL);
    CHECK(strstr(text, "\"2\"\t\"存款\"\t\"\"\t0.00\r\n") != NULL);
    /* One heading line and two item lines. */
    CHECK(Count(text, "\r\n") == 3);
    free(text);

    /* Outside the period: the message, no zero after it. */
    memset(message, 'x', sizeof message);
    /* The report is dated 2024-03-31, one day before this period begins. The message is the
       report's path followed by the fixed text. */
    CHECK(p_Export("2024-04-01", "2024-12-31", kBalanceSheet, message, (int)sizeof message) == 0);
    CHECK(memcmp(message, report, reportLength) == 0);
    CHECK(memcmp(message + reportLength, kOutsidePeriod, strlen(kOutsidePeriod)) == 0);
    CHECK(message[reportLength + strlen(kOutsidePeriod)] == 'x');

    /* A second export while the report is open for reading: nothing refuses it. Two equal sections follow. */
    CHECK(p_OpenRep8File(report) == 1 && *p_Pages == 1);
    CHECK(p_Export("2024-01-01", "2024-12-31", kBalanceSheet, message, (int)sizeof message) == 1);
    description = ReadUtf16File("import/GSSM.TXT", 0);
    /* The first export and this one each added a section; the refused export between them added
       none. */
    CHECK(Count(description, "[企业资产负债表]\r\nQ_ZCFZB.TXT\r\n报表编号,C..20\r\n") == 2);
    {
        /* The bytes from the first heading up to the second are one whole section, and the text
           from the second on must begin with the same bytes. */
        const char* first = strstr(description, "[企业资产负债表]");
        const char* second = first ? strstr(first + 1, "[企业资产负债表]") : NULL;
        CHECK(first && second && strncmp(first, second, (size_t)(second - first)) == 0);
    }
    free(description);
    /* The export must not disturb the report the caller has open. */
    CHECK(*p_Pages == 1);
    p_CloseFile();

    /* A name no list carries changes nothing, and the call still answers 1. */
    CHECK(p_SetPathName("no such list", report) == 1);
    CHECK(p_GetListSum(0) == 19);
    CHECK(p_GetPathName("no such list", message, (int)sizeof message) == 0);

    /* The budget expenditure list: all 22 columns reach the file. */
    CHECK(p_SetPathName(kBudgetExpenditure, PathOf("reports/budget.rep")) == 1);
    CHECK(p_Export("2024-01-01", "2024-12-31", kBudgetExpenditure, message, (int)sizeof message) == 1);
    text = ReadUtf16File("import/S_YSZCB.TXT", 1);
    {
        char* line = text;
        int lines = 0;
        char* end;
        while ((end = strstr(line, "\r\n")) != NULL) {
            int tabs = 0;
            char* at;
            /* 22 columns are parted by 21 tabs. The count stops at the line end, so an empty
               column still counts. */
            for (at = line; at < end; ++at)
                tabs += *at == '\t';
            CHECK(tabs == 21);
            ++lines;
            line = end + 2;
        }
        CHECK(lines == 2);
        CHECK(strstr(text, "\"2024\"\t\"03\"\t\"T1\"\t") == text);
        CHECK(strstr(text, "\t520.25\r\n") != NULL);
    }
    free(text);
}

static void ExportsXml(void)
{
    /* Relies on ExportsText, which gave the balance sheet list its report; the plain form below is
       exported without setting it again. */
    char message[512];
    char command[1400];
    char* xml;
    const char* lastSet;
    const char* at;
    CHECK(p_SetPathName(kIncomeStatement, PathOf("reports/cross.rep")) == 1);
    CHECK(p_ExportXml("2024-01-01", "2024-12-31", kIncomeStatement, 0, message, (int)sizeof message) == 1);
    /* The second export adds to the same file instead of replacing it, which the counts below
       depend on. */
    CHECK(p_ExportXml("2024-01-01", "2024-12-31", kIncomeStatement, 0, message, (int)sizeof message) == 1);
    xml = ReadAll(PathOf("import/报表.xml"), NULL);
    CHECK(xml != NULL);
    if (!xml)
        return;
    CHECK(Count(xml, "<报表集>") == 4); /* two exports of two pages */
    /* Finds the last report set, to show that new sets are put in front of the item data and not
       at the end of the file. */
    lastSet = xml;
    for (at = xml; (at = strstr(at, "<报表集>")) != NULL; ++at)
        lastSet = at;
    CHECK(strstr(xml, "<报表项数据>") != NULL && lastSet < strstr(xml, "<报表项数据>"));
    /* Two exports of two pages, with two rows (L4 and L5) of five columns: 40 items. */
    CHECK(Count(xml, "<报表项数据>") == 2 * 2 * 2 * 5);
    CHECK(strstr(xml, "<报表项编号>L4-1</报表项编号>") != NULL);
    CHECK(strstr(xml, "<报表项编号>L5-5</报表项编号>") != NULL);
    CHECK(Count(xml, "<报表项编号>L4-6</报表项编号>") == 0);
    CHECK(strstr(xml, "<报表项名称>项4-栏1</报表项名称>") != NULL);
    CHECK(strstr(xml, "<报表项数值>2047.00</报表项数值>") != NULL); /* page 2, row 4, column G */
    free(xml);
    /* Needs xmllint on the path, and a fixture folder without a single quote in its name. */
    snprintf(command, sizeof command, "xmllint --noout '%s'", PathOf("import/报表.xml"));
    CHECK(system(command) == 0);

    /* A plain form after the cross form: its report set still goes before all item data. */
    CHECK(p_ExportXml("2024-01-01", "2024-12-31", kBalanceSheet, 0, message, (int)sizeof message) == 1);
    xml = ReadAll(PathOf("import/报表.xml"), NULL);
    CHECK(xml != NULL);
    if (!xml)
        return;
    /* The four sets from before and one for the plain form's page. */
    CHECK(Count(xml, "<报表集>") == 5);
    lastSet = xml;
    for (at = xml; (at = strstr(at, "<报表集>")) != NULL; ++at)
        lastSet = at;
    CHECK(lastSet < strstr(xml, "<报表项数据>"));
    CHECK(strstr(xml, "<报表项公式>C4+C5</报表项公式>") != NULL);
    CHECK(strstr(xml, "<报表项数值>1234.50</报表项数值>") != NULL);
    free(xml);

    memset(message, 'x', sizeof message);
    /* The report's date is outside 2025, so the call fails and writes a message. */
    CHECK(p_ExportXml("2025-01-01", "2025-12-31", kIncomeStatement, 0, message, (int)sizeof message) == 0);
    CHECK(message[0] != 'x');
}

/* Calls from several threads at once: the library serialises them. */
static void* ReadListsAndCells(void* unused)
{
    char buffer[64];
    int i;
    /* Mistakes are counted locally and handed back through pthread_join, because the counter
       behind CHECK is a plain int that threads must not change together. */
    int wrong = 0;
    (void)unused;
    for (i = 0; i < 40; ++i) {
        ZaqVariant value;
        memset(buffer, ' ', sizeof buffer);
        wrong += p_GetName(2, 0, buffer, 64) != 18 || memcmp(buffer, kInstitutionBalance, 18) != 0;
        wrong += p_GetListSum(1) != 11;
        value = p_GetCellDataMatrix(2, 3);
        /* The cell holds a text, so the thread owns a string and must release it. */
        p_ZaqVariantClear(&value);
    }
    return wrong ? (void*)1 : NULL;
}

static void CallsFromSeveralThreads(void)
{
    pthread_t threads[4];
    int i;
    /* The report is opened and its page chosen before the threads start, and closed after they
       have been joined, because the open report is shared by the whole process. */
    CHECK(p_OpenRep8File(PathOf("reports/three.rep")) == 1);
    p_SetCurPage(1);
    for (i = 0; i < 4; ++i)
        CHECK(pthread_create(&threads[i], NULL, ReadListsAndCells, NULL) == 0);
    for (i = 0; i < 4; ++i) {
        void* wrong = NULL;
        CHECK(pthread_join(threads[i], &wrong) == 0);
        CHECK(wrong == NULL);
    }
    p_CloseFile();
}

static void DamagedFilesGiveAMessage(void)
{
    char message[512];
    memset(message, 'x', sizeof message);
    /* Stays the last of the cases: it overwrites the settings that the exports before it depend
       on. The XML is cut off after an opened tag. */
    WriteAll(PathOf("install/zaq/config/q_lrb.config"), "<ReportData><Area>");
    CHECK(p_ExportXml("2024-01-01", "2024-12-31", kIncomeStatement, 0, message, (int)sizeof message) == 0);
    CHECK(message[0] != 'x');
    {
        /* The reader's message box went to the error log of the work directory. */
        char* log = ReadUtf16File("install/zaq/zaqerr.log", 1);
        CHECK(strstr(log, "数据对应关系错误,请使用ZAQ重新设置.") != NULL);
        free(log);
    }

    memset(message, 'x', sizeof message);
    /* The same for the list file, broken in the middle of a tag. The export reports it once, and
       the call after it finds lists again. */
    WriteAll(PathOf("install/zaq/config/shenjishu.xml"), "<ReportData><List");
    CHECK(p_Export("2024-01-01", "2024-12-31", kBalanceSheet, message, (int)sizeof message) == 0);
    CHECK(message[0] != 'x');
    CHECK(p_GetListSum(0) == 19); /* the defaults took the damaged file's place */
}

int main(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: %s <libZaqAudit.so> <fixture folder> [locale]\n", argv[0]);
        return 2;
    }
    /* Set before the library is loaded, so that its code runs under this locale from the start.
       Numbers such as 1234.50 must still be written with a point. */
    if (argc > 3 && setlocale(LC_ALL, argv[3]) == NULL) {
        fprintf(stderr, "locale %s is not available\n", argv[3]);
        return 1;
    }
    if (argc > 3)
        CHECK(strcmp(localeconv()->decimal_point, ",") == 0); /* the host really uses a decimal comma */
    /* PathOf builds on this folder, so it is set before the first path is made. */
    snprintf(g_folder, sizeof g_folder, "%s", argv[2]);
    /* The environment is complete before dlopen, so the library finds it whenever it looks. The
       two variables removed below could otherwise lead it to folders outside the fixtures. */
    setenv("ZAQ_INSTALL_DIR", PathOf("install"), 1);
    setenv("ZAQ_REGISTRY_FILE", PathOf("registry.conf"), 1);
    setenv("XDG_CONFIG_HOME", PathOf("xdg/config"), 1);
    setenv("XDG_DATA_HOME", PathOf("xdg/data"), 1);
    unsetenv("ZAQ_WORK_DIR");
    unsetenv("ZAQ_CONFIG_DIR");

    /* RTLD_NOW makes an unresolved function fail here and not in the middle of a case. RTLD_LOCAL
       keeps the names out of the global scope, so they are reached through dlsym. */
    g_library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!g_library) {
        fprintf(stderr, "dlopen: %s\n", dlerror());
        return 1;
    }
    BindAll();
    /* The order matters: the first case needs untouched folders, the XML case uses a path set by
       the text case, and the last one damages the settings. */
    ListsInFreshFolders();
    ReadsThreePages();
    ReadsAFlatReportAndLeavesItsFolder();
    ExportsText();
    ExportsXml();
    CallsFromSeveralThreads();
    DamagedFilesGiveAMessage();
    /* Unloading the library with a report open is harmless. */
    CHECK(p_OpenRep8File(PathOf("reports/three.rep")) == 1 && *p_Pages == 3);
    /* From here on the bound pointers are invalid; Finish uses none of them. */
    dlclose(g_library);
    return Finish();
}
