/* The checks of the C programs that test libZaqAudit: a failed check is printed and counted, and the
 * program ends with Finish(). */
#ifndef ZAQAUDIT_CHECK_H
#define ZAQAUDIT_CHECK_H

#include <stdio.h>

static int g_failures = 0;

#define CHECK(condition)                                                                                       \
    do {                                                                                                       \
        if (!(condition)) {                                                                                    \
            fprintf(stderr, "%s:%d: CHECK failed: %s\n", __FILE__, __LINE__, #condition);                      \
            ++g_failures;                                                                                      \
        }                                                                                                      \
    } while (0)

/* The program's exit code: 0 when every check held. */
static int Finish(void)
{
    if (g_failures)
        fprintf(stderr, "%d checks failed\n", g_failures);
    return g_failures == 0 ? 0 : 1;
}

#endif /* ZAQAUDIT_CHECK_H */
