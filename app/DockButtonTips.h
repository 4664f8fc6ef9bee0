#pragma once
// The tooltips of the caption buttons of a docked bar: "关闭" on the close button, "还原" on the one that
// floats the bar or docks it again. The buttons are found by the object names Qt's dock widget gives them.
class QDockWidget;

namespace DockButtonTips {

// Sets both tooltips; false (and nothing set) when the dock lacks one of the named buttons.
bool Apply(QDockWidget& dock);

} // namespace DockButtonTips
