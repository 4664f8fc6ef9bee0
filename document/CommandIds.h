#pragma once
// The command ids of the program's menus, toolbars and accelerators (the numbers the report files, the user
// menus and the frames' command tables share). Grouped by the part of the program whose handler answers them;
// add yours under the heading of your part (or a new heading at the end).
namespace CommandId {

// --- framework commands (file, edit, window, help)
inline constexpr int FileNew = 57600;
inline constexpr int FileOpen = 57601;
inline constexpr int FileClose = 57602;
inline constexpr int FileSave = 57603;
inline constexpr int FileSaveAs = 57604;
inline constexpr int FilePageSetup = 57605;
inline constexpr int FilePrintSetup = 57606;
inline constexpr int FilePrint = 57607;
inline constexpr int FilePrintDirect = 57608;
inline constexpr int FilePrintPreview = 57609;
inline constexpr int FileMruFirst = 57616;
inline constexpr int EditClear = 57632;
inline constexpr int EditCopy = 57634;
inline constexpr int EditCut = 57635;
inline constexpr int EditPaste = 57637;
inline constexpr int EditPasteSpecial = 57639;
inline constexpr int EditReplace = 57641;
inline constexpr int EditUndo = 57643;
inline constexpr int EditRedo = 57644;
inline constexpr int WindowArrange = 57649;
inline constexpr int WindowSplit = 57653;
inline constexpr int Help = 57670;
inline constexpr int OleVerbFirst = 57872;

// --- report document: files and calculation
inline constexpr int SavePageAs = 33336;
inline constexpr int RecalcTable = 33236;
inline constexpr int RecalcPage = 33262;
inline constexpr int PageNoCalc = 33253;
inline constexpr int AskAccountSetOnCalc = 33319;
inline constexpr int DrillToLedger = 33308;
inline constexpr int InsertChartFromArea = 32850;
// Sent by the main frame to a new report after it chose an XML file (no menu entry).
inline constexpr int ImportReportXml = 1280;
inline constexpr int ImportSpreadsheetXml = 1285;
inline constexpr int ExportOtherSoftware = 33258;

// --- report document: structure, keywords, sort, lines, delete, fill, formats
inline constexpr int FillDown = 32845;
inline constexpr int FillRight = 32779;
inline constexpr int FillUp = 32780;
inline constexpr int FillLeft = 32781;
inline constexpr int AutoFillDown = 33345;
inline constexpr int AutoFillRight = 33346;
inline constexpr int AutoFillUp = 33347;
inline constexpr int AutoFillLeft = 33348;
inline constexpr int DrawTickLines = 32791;
inline constexpr int DeleteTickLines = 32792;
inline constexpr int RowHeight = 32795;
inline constexpr int ColumnWidth = 32796;
inline constexpr int CellAttributes = 32797;
inline constexpr int CombineCells = 32800;
inline constexpr int ApplyFormat = 32807;
inline constexpr int FormatLock = 32808;
inline constexpr int FormatUnlock = 32809;
inline constexpr int AppendPages = 32813;
inline constexpr int DeletePages = 32815;
inline constexpr int InsertPages = 32816;
inline constexpr int DeleteColumns = 32830;
inline constexpr int Italic = 32866;
inline constexpr int Bold = 32870;
inline constexpr int AlignLeft = 32871;
inline constexpr int AlignCenter = 32872;
inline constexpr int AlignRight = 32873;
inline constexpr int AppendRows = 32957;
inline constexpr int AppendColumns = 32958;
inline constexpr int InsertRows = 32978;
inline constexpr int InsertColumns = 32979;
inline constexpr int DeleteRows = 32980;
inline constexpr int SortPages = 32981;
inline constexpr int SortVarArea = 32982;
inline constexpr int CurrencyStyle = 33063;
inline constexpr int ThousandsStyle = 33065;
inline constexpr int Underline = 33071;
inline constexpr int PercentStyle = 33075;
inline constexpr int SwapRows = 33079;
inline constexpr int SwapColumns = 33080;
inline constexpr int SwapPages = 33081;
inline constexpr int Locate = 33082;
inline constexpr int SetVarArea = 33083;
inline constexpr int CancelVarArea = 33084;
inline constexpr int SetKeyword = 33085;
inline constexpr int InputKeywords = 33086;
inline constexpr int CancelKeyword = 33087;
inline constexpr int DrawAreaLines = 33092;
inline constexpr int KeywordOffset = 33238;
inline constexpr int FewerDecimals = 33283;
inline constexpr int MoreDecimals = 33284;
inline constexpr int FormatReadOnly = 33350;
inline constexpr int ReadOnlyEditableCells = 33351;

// --- report document: formulas, clipboard, find, consolidation, templates
inline constexpr int DefineCellFormula = 32801;
inline constexpr int EditAuditFormulas = 32802;
inline constexpr int EditRoundingFormulas = 32803;
inline constexpr int AuditCheck = 32883;
inline constexpr int RoundingCheck = 32885;
inline constexpr int DataCollection = 32977;
inline constexpr int FormulaList = 32994;
inline constexpr int Find = 33208;
inline constexpr int ReportTemplate = 33212;
inline constexpr int TableConsolidation = 33214;
inline constexpr int VarAreaConsolidation = 33215;
inline constexpr int CellStyle = 33224;
inline constexpr int ResetVarArea = 33232;
inline constexpr int Pivot = 33234;
inline constexpr int FilePassword = 33249;
inline constexpr int CustomTemplate = 33255;
inline constexpr int AutoSumDown = 33275;
inline constexpr int AutoSumRight = 33277;
inline constexpr int AutoSumBoth = 33278;
inline constexpr int CommonReports = 33302;

// --- report document: audit-office interface
inline constexpr int AuditSettings = 33339;  // 文件(&F)/审计署接口/设置
inline constexpr int AuditListCount = 33337; // no menu entry

// --- report view and frames
inline constexpr int InterfaceProgram = 33299; // 工具(&T)/标准的数据接口转换程序
inline constexpr int PrevTablePage = 120;
inline constexpr int NextTablePage = 121;
inline constexpr int TableSize = 32793;
inline constexpr int Zoom = 33216;
inline constexpr int DisplayStyle = 33217;
inline constexpr int ObjectPrintPreview = 33245;
inline constexpr int ObjectPrint = 33247;
inline constexpr int PrintDataOnly = 33248;
inline constexpr int ExportHtml = 33237;
inline constexpr int ForcePageBreak = 33285;
inline constexpr int ShowPageBreaks = 33294;
inline constexpr int ClearPageBreaks = 33295;
inline constexpr int ToggleState = 33298;
inline constexpr int ExportXml = 33323;
inline constexpr int SelectAll = 33349;
inline constexpr int DataState = 64567;   // the page tab strip's state button in format state
inline constexpr int FormatState = 64568; // the same in data state
inline constexpr int PageTab = 64569;

// --- main frame
inline constexpr int CancelInput = 32944;
inline constexpr int AcceptInput = 32945;
inline constexpr int CommandWindow = 33210;
inline constexpr int ScheduledTasks = 33354;
inline constexpr int ServerFiles = 33358;

} // namespace CommandId
