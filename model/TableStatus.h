#pragma once
// Status codes of the report storage and the report table; 0 is success everywhere.
#include <QtGlobal>

#include <exception>

namespace TableStatus {
inline constexpr int kOk = 0;
inline constexpr int kRefused = 1;            // bad argument, or not allowed in this state
inline constexpr int kNotOpened = 1005;       // file or streams not opened
inline constexpr int kAlreadyOpen = 1007;     // file open in another table, or read-only protection
inline constexpr int kTooManyTables = 1009;
inline constexpr int kHeaderInvalid = 1010;   // the file is damaged or no report of this format
inline constexpr int kReadFailure = 1030;
inline constexpr int kWriteFailure = 1035;
inline constexpr int kCloseFailure = 1037;
inline constexpr int kNoMemory = 1040;
inline constexpr int kCountOutOfRange = 1070;  // a count out of range for setting or appending lines
inline constexpr int kOutsideTable = 1075;
inline constexpr int kCutsCombinedCell = 1080; // a line edit or exchange would cut a combined cell
inline constexpr int kDiskFull = 1090;
inline constexpr int kCutsVariableArea = 1170;
inline constexpr int kTouchesVarArea = 1180;   // a deleted run of lines touches the variable area
inline constexpr int kCutsFormulaArea = 1230;  // a line edit would cut a formula area
} // namespace TableStatus

// A table status other than kOk in flight: thrown where a table cannot be opened or written and a command's
// boundary shows the status as its run error.
class CTableError : public std::exception
{
public:
    explicit CTableError(int status) : m_nStatus(status) {}
    int Status() const { return m_nStatus; }
    const char* what() const noexcept override { return "table error"; }

private:
    int m_nStatus;
};

// A failure of the report's storage (its streams, a read, a write, memory), as against a refusal of what was asked.
inline bool IsStorageFailure(int status)
{
    using namespace TableStatus;
    return status == kNotOpened || status == kReadFailure || status == kWriteFailure || status == kCloseFailure ||
           status == kNoMemory || status == kDiskFull;
}

// Throws a failure of the storage as a CTableError, for code inside a command's boundary to which a refusal is an
// answer (a value the cell does not take, a line the table does not have).
inline void ThrowIfStorageFailed(int status)
{
    if (IsStorageFailure(status))
        throw CTableError(status);
}

// Throws a status other than kOk as a CTableError, for code that runs inside a command's boundary.
inline void ThrowIfFailed(int status)
{
    if (status != TableStatus::kOk)
        throw CTableError(status);
}
