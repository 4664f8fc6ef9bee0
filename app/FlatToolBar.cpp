#include "app/FlatToolBar.h"

CFlatToolBar::CFlatToolBar(int id, const QString& title, QWidget* parent) : QToolBar(title, parent), m_nId(id)
{
    setObjectName(ObjectNameOf(id));
    setProperty("barId", id);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(16, 16));
}
