#pragma once
// A toolbar of the main frame: flat buttons, its id and its title. The id names the bar in the saved layout
// ("ToolBar<id>" as the object name) and in the frame's show and hide calls.
#include <QToolBar>

class CFlatToolBar : public QToolBar
{
    Q_OBJECT

public:
    CFlatToolBar(int id, const QString& title, QWidget* parent = nullptr);

    int BarId() const { return m_nId; }
    static QString ObjectNameOf(int id) { return QStringLiteral("ToolBar%1").arg(id); }

private:
    int m_nId;
};
