#pragma once
// A text that works as a link: blue (0, 0, 238) and underlined, in the highlight colour while the mouse is
// over it, a hand cursor, its tooltip. A click opens the file it names in the program's own text viewer; the
// file is shown, never run. In its shell mode the text is taken below the work directory.
#include <QLabel>

#include <functional>

class CLinkLabel : public QLabel
{
    Q_OBJECT

public:
    enum class Target
    {
        Path,          // the text is the path
        WorkDirectory, // the work directory joined with the text (an absolute text stays as it is)
    };
    // Opens the file a click names.
    using Opener = std::function<void(const QString& path)>;

    explicit CLinkLabel(Opener open, Target target = Target::Path, QWidget* parent = nullptr);

    // The file a click on a label showing `text` opens; empty for an empty text.
    static QString TargetPath(const QString& text, Target target, const QString& workDirectory);

    // The tooltip when one was set, else the text itself.
    bool event(QEvent* event) override;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetTextColour(const QColor& colour);

    Opener m_open;
    Target m_target;
};
