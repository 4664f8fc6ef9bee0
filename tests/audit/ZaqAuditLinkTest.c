/*
 * libZaqAudit.so linked at build time, as a C program that names it on its link line: the data exports are
 * read through the program's own copies, which the library must update.
 *
 * Usage: zaq_audit_link_test <fixture folder of zaq_make_audit_fixtures>
 */
#define _POSIX_C_SOURCE 200809L

#include "audit/zaqaudit.h"
#include "tests/audit/ZaqAuditCheck.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv)
{
    char path[1200];
    ZaqVariant value;
    if (argc != 2) {
        fprintf(stderr, "usage: %s <fixture folder>\n", argv[0]);
        return 2;
    }
    snprintf(path, sizeof path, "%s/install", argv[1]);
    setenv("ZAQ_INSTALL_DIR", path, 1);
    snprintf(path, sizeof path, "%s/registry.conf", argv[1]);
    setenv("ZAQ_REGISTRY_FILE", path, 1);
    unsetenv("ZAQ_WORK_DIR");
    unsetenv("ZAQ_CONFIG_DIR");

    CHECK(Pages == 1 && Rows == 50 && Cols == 7);
    CHECK(GetListSum(0) == 19);
    snprintf(path, sizeof path, "%s/reports/three.rep", argv[1]);
    CHECK(OpenRep8File(path) == 1);
    CHECK(Pages == 3 && Rows == 12 && Cols == 6);
    CHECK(GetPages() == Pages && GetRows() == Rows && GetCols() == Cols);
    SetCurPage(2);
    value = GetCellDataMatrix(2, 2);
    CHECK(value.vt == ZAQ_VT_R8 && value.value.dblVal == 2469);
    value = GetCellDataMatrix(2, 3);
    CHECK(value.vt == ZAQ_VT_BSTR && value.value.bstrVal[0] == 0x5408);
    ZaqVariantClear(&value);
    CloseFile();
    CHECK(Pages == 1 && Rows == 50 && Cols == 7);
    return Finish();
}
