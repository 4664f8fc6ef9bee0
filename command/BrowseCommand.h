#pragma once
// `browse`: shows areas of the current report with their titles in the pivot view. The command reads and
// checks the areas; the view itself belongs to the windows, which install a browser. Without one (no windows)
// the checked areas are shown nowhere.
#include "command/ReportSheet.h"

#include <QStringList>
#include <optional>
#include <vector>

class CShlInterpreter;
class CTable;

class IAreaBrowser
{
public:
    virtual ~IAreaBrowser() = default;
    // Shows the areas (0-based cells; none for an empty slot) with their titles, modally.
    virtual void ShowAreas(CTable& table, const std::vector<std::optional<SheetRect>>& areas,
                           const QStringList& titles) = 0;
};

class CBrowseCommand
{
public:
    explicit CBrowseCommand(CShlInterpreter& interpreter) : m_interpreter(interpreter) {}

    // The windows' browser; none before they install it.
    static void InstallBrowser(IAreaBrowser* browser);

    [[nodiscard]] int CmdBrowse();

private:
    // Reads the area slots and the titles up to the end of the statement; false when an area cannot be read or
    // resolved or `;` ends the reading early.
    [[nodiscard]] bool ReadOperands(std::vector<std::optional<SheetRect>>& areas, QStringList& titles);

    CShlInterpreter& m_interpreter;
};
