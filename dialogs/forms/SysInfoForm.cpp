/*
 * Turns a snapshot of machine data into display texts and writes them once, in Init. The snapshot
 * is copied at construction, so later changes to the caller's data do not show.
 */
#include "dialogs/forms/SysInfoForm.h"

#include "model/StringTable.h"

namespace {
const QString kUnknown = QStringLiteral("UnKnown");

QString OrElse(const QString& text, const QString& otherwise)
{
    return text.isEmpty() ? otherwise : text;
}
} // namespace

QString CSysInfoForm::GroupDigits(quint64 number)
{
    QString digits = QString::number(number);
    // Working from the right keeps the positions still to come valid: "1234567" becomes "1234,567"
    // at 4 and "1,234,567" at 1. The test `at > 0` prevents a leading comma, so "123" stays as it
    // is.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u',');
    return digits;
}

QString CSysInfoForm::MemoryText(quint64 bytes)
{
    return GroupDigits(bytes) + QStringLiteral("Bytes");
}

QString CSysInfoForm::DiskText(quint64 bytes)
{
    constexpr quint64 kKilo = 1024;
    constexpr quint64 kMega = kKilo * kKilo;
    // Division drops the remainder: 1048576 bytes give "1M Bytes", 1048575 give "1023K BYtes", and
    // less than 1024 give "0K BYtes".
    if (bytes >= kMega)
        return GroupDigits(bytes / kMega) + QStringLiteral("M Bytes");
    return GroupDigits(bytes / kKilo) + QStringLiteral("K BYtes");
}

void CSysInfoForm::Init(IDialogControls& controls)
{
    controls.SetText(kComputerNameId, OrElse(m_information.computerName, QStringLiteral("Unknown")));
    controls.SetText(kOperatingSystemId, OrElse(m_information.operatingSystem, kUnknown));
    controls.SetText(kProcessorId, OrElse(m_information.processor, kUnknown));
    controls.SetText(kMemoryId, MemoryText(m_information.totalMemory));
    controls.SetText(kAvailableMemoryId, MemoryText(m_information.availableMemory));
    controls.SetText(kDisplayId, QString::number(m_information.screenWidth) + LoadResString(kTimesText) +
                                     QString::number(m_information.screenHeight));
    controls.SetText(kDiskId, DiskText(m_information.freeDiskSpace));
}
