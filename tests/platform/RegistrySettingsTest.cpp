/*
 * Feeds a small settings text to Parse and checks what ReadValue and KeyExists give back. Lookups
 * ignore case and a trailing backslash on the key, and a key also exists when only a longer path
 * below it is listed. Lines that do not parse are collected as errors without losing the good ones
 * around them.
 */
#include "platform/RegistrySettings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
const QString kSettings = QStringLiteral(
    "# comment\n"
    "; also a comment\n"
    "[HKEY_LOCAL_MACHINE\\Software\\Tarvik\\QX\\V8.700\\Install\\CurrentInstPath]\n"
    "@ = /opt/zaqw\n"
    "[HKEY_LOCAL_MACHINE\\Software\\Rovlex\\ZAQ_ZH\\]\n"
    "CWGSK_Dir=D:\\tools\\a=b\n"
    "Empty=\n"
    "[HKEY_CLASSES_ROOT\\Vendor.Service\\ClsId]\n"
    "@={12345678-1234-1234-1234-123456789ABC}\n");
}

TEST(RegistrySettings, ReadsKeysAndValuesWithoutRegardToCase)
{
    QStringList errors;
    const CRegistrySettings settings = CRegistrySettings::Parse(kSettings, &errors);
    EXPECT_TRUE(errors.isEmpty());
    // The @ entry is read with an empty name, and the blanks around its equals sign are gone from
    // the result.
    EXPECT_EQ(settings.ReadValue(QStringLiteral("HKEY_LOCAL_MACHINE\\software\\tarvik\\qx\\V8.700\\Install\\CurrentInstPath"), QString()),
              QStringLiteral("/opt/zaqw"));
    // Only the first equals sign splits a line, so the second one stays in the value.
    EXPECT_EQ(settings.ReadValue(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Rovlex\\ZAQ_ZH"), QStringLiteral("cwgsk_dir")),
              QStringLiteral("D:\\tools\\a=b"));
    // A name listed with nothing after the equals sign reads as empty text; the absent name below
    // gives a result that tests false.
    EXPECT_EQ(settings.ReadValue(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Rovlex\\ZAQ_ZH\\"), QStringLiteral("Empty")), QString());
    EXPECT_FALSE(settings.ReadValue(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Rovlex\\ZAQ_ZH"), QStringLiteral("Missing")));
    // Values are not found through a parent key.
    EXPECT_FALSE(settings.ReadValue(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Rovlex"), QStringLiteral("CWGSK_Dir")));
}

TEST(RegistrySettings, KeysExistWhenListedOrWhenAKeyBelowIsListed)
{
    const CRegistrySettings settings = CRegistrySettings::Parse(kSettings);
    EXPECT_TRUE(settings.KeyExists(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Tarvik\\QX")));
    EXPECT_TRUE(settings.KeyExists(QStringLiteral("HKEY_CLASSES_ROOT\\Vendor.Service\\ClsId")));
    // Paths match by whole parts: Tar is only the beginning of Tarvik, so it does not count as a
    // key above it.
    EXPECT_FALSE(settings.KeyExists(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Tar")));
    EXPECT_FALSE(settings.KeyExists(QStringLiteral("HKEY_CURRENT_USER\\Software\\Tarvik\\QX")));
}

TEST(RegistrySettings, BadLinesAreReportedAndMissingFilesAreEmpty)
{
    QStringList errors;
    const CRegistrySettings settings = CRegistrySettings::Parse(QStringLiteral("orphan=1\n[K]\nno equals sign\n=x\nok=1\n"), &errors);
    // The three errors are a value before any key header, a line without an equals sign and a line
    // without a name.
    EXPECT_EQ(errors.size(), 3);
    EXPECT_EQ(settings.ReadValue(QStringLiteral("K"), QStringLiteral("ok")), QStringLiteral("1"));

    QTemporaryDir dir;
    const CRegistrySettings missing = CRegistrySettings::LoadFile(dir.filePath(QStringLiteral("none.conf")));
    EXPECT_FALSE(missing.KeyExists(QStringLiteral("HKEY_LOCAL_MACHINE")));
}
