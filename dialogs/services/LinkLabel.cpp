/*
 * Draws a label as a link and passes a clicked path to the m_open callback. The text doubles as
 * the target and is read at the moment of the click, so whoever sets the text sets the link too.
 * Entering and leaving only swap the colour through SetTextColour.
 */
#include "dialogs/services/LinkLabel.h"

#include "model/GlobalServices.h"

#include <QDir>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace {
const QColor kLinkColour(0, 0, 238);
} // namespace

CLinkLabel::CLinkLabel(Opener open, Target target, QWidget* parent)
    : QLabel(parent), m_open(std::move(open)), m_target(target)
{
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setCursor(Qt::PointingHandCursor);
    // A path that happens to look like markup is shown character by character.
    setTextFormat(Qt::PlainText);
    SetTextColour(kLinkColour);
}

QString CLinkLabel::TargetPath(const QString& text, Target target, const QString& workDirectory)
{
    if (text.isEmpty())
        return QString();
    if (target == Target::Path)
        return text;
    // With the work directory "/work", "a.txt" gives "/work/a.txt", while "/tmp/a.txt" stays
    // unchanged.
    return QDir(workDirectory).filePath(text);
}

bool CLinkLabel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && !text().isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}

void CLinkLabel::enterEvent(QEnterEvent* event)
{
    SetTextColour(palette().color(QPalette::Highlight));
    QLabel::enterEvent(event);
}

void CLinkLabel::leaveEvent(QEvent* event)
{
    SetTextColour(kLinkColour);
    QLabel::leaveEvent(event);
}

void CLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Releasing outside the label cancels the click, and calling an empty m_open would throw.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()) || !m_open)
        return;
    const QString path = TargetPath(text(), m_target, GlobalServices().GetWorkDir());
    if (!path.isEmpty())
        m_open(path);
}

void CLinkLabel::SetTextColour(const QColor& colour)
{
    QPalette shades = palette();
    shades.setColor(QPalette::WindowText, colour);
    setPalette(shades);
}
