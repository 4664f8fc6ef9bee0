#pragma once
// The system information (dialog 479 "ZAQ-系统信息"): read-only edits of the computer name (1053), the
// operating system (1000), the processor (1004), the physical memory (1036), the available memory (1050),
// the display (1051) and the free disk space (1052).
#include "dialogs/forms/DialogForm.h"
#include "model/EditDialogFields.h"

class CSysInfoForm : public CDialogForm
{
public:
    static constexpr int kOperatingSystemId = 1000;
    static constexpr int kProcessorId = 1004;
    static constexpr int kMemoryId = 1036;
    static constexpr int kAvailableMemoryId = 1050;
    static constexpr int kDisplayId = 1051;
    static constexpr int kDiskId = 1052;
    static constexpr int kComputerNameId = 1053;
    static constexpr int kTimesText = 62333; // "×"

    explicit CSysInfoForm(const SystemInformation& information) : m_information(information) {}

    void Init(IDialogControls& controls) override;

    // Digits grouped by three from the right with ",": 123456 is "123,456".
    static QString GroupDigits(quint64 number);
    static QString MemoryText(quint64 bytes);
    // Megabytes with "M Bytes", below one megabyte kilobytes with "K BYtes".
    static QString DiskText(quint64 bytes);

private:
    SystemInformation m_information;
};
