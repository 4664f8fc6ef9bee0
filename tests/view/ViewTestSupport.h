#pragma once
// A report view over the in-memory report of a new 50 x 7 report (rows 15 points, columns 72), 800 x 600 on a
// 96-dpi screen, with a recording main frame.
#include "tests/fakes/FakeMainFrameHost.h"
#include "tests/fakes/FakeReportViewModel.h"
#include "view/ViewUnits.h"
#include "model/GlobalServices.h"
#include "model/UiHost.h"
#include "tests/model/ServiceScope.h"
#include "view/ZaqsView.h"

#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// The view state of a new report: headers of the default zoom.
inline ReportViewState NewReportViewState()
{
    ReportViewState state;
    state.columnHeaderHeight = quint16(ViewUnits::ColumnHeaderHeight(ViewUnits::kDefaultZoom));
    state.rowHeaderWidth = quint16(ViewUnits::RowHeaderWidth(ViewUnits::kDefaultZoom));
    return state;
}

inline QRgb Rgb32(int red, int green, int blue)
{
    return qRgb(red, green, blue);
}

// Records the program's messages while it lives (installed into the program's services).
class CRecordedMessages
{
public:
    CRecordedMessages() { m_services.UseUiHost(std::make_unique<Host>(m_messages)); }
    const QStringList& Texts() const { return m_messages; }

private:
    class Host : public IUiHost
    {
    public:
        explicit Host(QStringList& messages) : m_messages(messages) {}
        bool HasMainWindow() const override { return true; }
        QString GetStatusText() const override { return {}; }
        void SetStatusText(const QString&) override {}
        void ShowMessage(const QString& text) override { m_messages.append(text); }
        Answer AskYesNo(const QString&, Answer unattendedAnswer) override { return unattendedAnswer; }
        bool PollEscape() override { return false; }

    private:
        QStringList& m_messages;
    };
    QStringList m_messages;
    ServiceScope m_services; // gives the host back before the messages it writes into go
};

class ViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_model.viewState = NewReportViewState();
        m_model.selection = DocSelection::AtCell(0, 0);
        MakeView();
    }

    void MakeView()
    {
        m_view = std::make_unique<CZaqsView>(m_model, &m_mainFrame);
        m_view->resize(800, 600);
        m_view->OnInitialUpdate();
    }

    QImage Render()
    {
        QImage image;
        m_view->RenderToImage(image, QRect(0, 0, 800, 600));
        return image;
    }

    // A row variable area at row 10 with 5 repeats, 3 of them used, in data state.
    void UseDataStateWithVarArea()
    {
        m_model.dataState = true;
        m_model.pageCount = 1;
        m_model.currentPage = 1;
        m_model.varArea.kind = VarAreaInfo::Rows;
        m_model.varArea.firstLine = 10;
        m_model.varArea.repeatCount = 5;
        m_model.varArea.usedMinusOne = 2;
    }

    CFakeReportViewModel m_model;
    CFakeMainFrameHost m_mainFrame;
    std::unique_ptr<CZaqsView> m_view;
};
