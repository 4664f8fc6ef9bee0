/*
 * Creates the program's single environment on first use and returns it.
 */
#include "document/DocumentEnvironment.h"

CDocumentEnvironment& CDocumentEnvironment::Instance()
{
    static CDocumentEnvironment environment;
    return environment;
}
