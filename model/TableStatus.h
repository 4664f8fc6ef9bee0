#pragma once
// Status codes of the report storage and the report table; 0 is success everywhere.
#include <QtGlobal>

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
inline constexpr int kOutsideTable = 1075;
inline constexpr int kDiskFull = 1090;
inline constexpr int kCutsVariableArea = 1170;
} // namespace TableStatus
