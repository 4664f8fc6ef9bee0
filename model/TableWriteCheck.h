#pragma once
// The one way a failed write of a report reaches the user outside a command's boundary.

// True when `status` is TableStatus::kOk. Otherwise "保存文件失败！" stands in the status bar and the run does
// not end as a success; false.
bool CheckTableWrite(int status);

// CheckTableWrite for a status whose refusals are answers and not failures (a value the cell does not take, a cell
// outside the table): only a failure of the report's storage is shown, and gives false.
bool CheckTableStorage(int status);
