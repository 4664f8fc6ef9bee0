#pragma once
// The program's own file-manager control: a tree of the work folder. A double-click hands a file to the main
// window, which opens it by its extension; a right-click asks the main window for the context menu of what was
// clicked (a folder, a file or the empty area). New folder, new file, refresh, delete and properties work on the
// item clicked; the other commands of the suite's control do nothing here.
#include "app/FileManagerActions.h"
#include "app/IFileManagerControl.h"

#include <QTreeView>

class QFileSystemModel;

class CFileManagerView : public QTreeView, public IFileManagerControl
{
    Q_OBJECT

public:
    explicit CFileManagerView(QWidget* parent = nullptr);

    QWidget* Widget() override { return this; }
    void SetWorkDir(const QString& folder) override;
    void Initialize() override;
    bool IsReady() const override { return m_bReady; }
    void Refresh() override;
    void RunCommand(int number, const QString& text) override;
    void AddFavourite(const QString& activeReport, const QString& path) override;
    void SetHandOver(HandOver handOver) override { m_handOver = std::move(handOver); }

    const QString& WorkDir() const { return m_strWorkDir; }
    // The item the last context menu was asked for (the work folder for the empty area).
    const QString& ContextPath() const { return m_strContextPath; }
    // Asks for the context menu of the item at `pos` (viewport coordinates), as a right-click does.
    void AskContextMenu(const QPoint& pos);
    QFileSystemModel* FileModel() const { return m_pModel; }

private:
    void OnActivated(const QModelIndex& index);
    void SelectPath(const QString& path);

    QFileSystemModel* m_pModel = nullptr;
    CFileManagerActions m_actions;
    QString m_strWorkDir;
    QString m_strContextPath;
    HandOver m_handOver;
    bool m_bReady = false;
};
