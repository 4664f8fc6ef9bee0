#pragma once
// The tree of systems and their tables in the SQL and condition wizards. It brings its four images (a folder
// with a plus, with a minus, closed, open) and tells its owner whether the last double-click hit a group: a
// group's double-click sets the flag to 0 and gives the group the image of the state it is about to take,
// before the tree expands or collapses it and reports the double-click.
#include <QTreeWidget>

class CTableFieldTreeCtrl : public QTreeWidget
{
    Q_OBJECT

public:
    enum Image
    {
        kGroupClosed = 0, // the plus sign
        kGroupOpen = 1,   // the minus sign
        kTable = 2,
        kTableSelected = 3,
    };

    explicit CTableFieldTreeCtrl(QWidget* parent = nullptr);

    // 1 unless the last double-click hit a group.
    int DoubleClickFlag() const { return m_nDoubleClickFlag; }

    // A group (a system) and an item under it (a table).
    QTreeWidgetItem* AddGroup(const QString& text);
    QTreeWidgetItem* AddItem(QTreeWidgetItem* group, const QString& text);
    static void SetImage(QTreeWidgetItem* item, Image image);
    static int ImageOf(const QTreeWidgetItem* item);
    static QIcon Icon(Image image);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int m_nDoubleClickFlag = 1;
};
