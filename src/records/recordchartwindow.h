#pragma once

#include "records/recordchartmodel.h"

#include <QWidget>

#include <optional>

class DefaultHandler;
class DialogService;
class QComboBox;
class QListWidget;
class RecordChartView;

// "Lecture Record": the chart of one lecture of the open show, a bar per
// slide of the seconds it stayed against its allotment (over-runs in red)
// and the running total against the hour, with the slide's name on hover;
// beside it the show's past lectures, and a second lecture laid over the
// first to compare; lectures with the lecturer's voice recorded are
// marked. The chart goes out as PNG or SVG, the record to the
// desktop's spreadsheet, and the chosen lecture to whoever makes its video.
class RecordChartWindow : public QWidget
{
    Q_OBJECT

public:
    // The list's lectures carry under this role whether the lecturer's
    // voice was recorded with them; those that have it are marked.
    static constexpr int HasVoiceRole = Qt::UserRole + 1;

    // The lectures of the show in showFolder, as its records name it.
    RecordChartWindow(const QString &recordsFolder, const QString &showFolder, DialogService &dialogs,
                      DefaultHandler &spreadsheet, QWidget *parent = nullptr);

    // The show's lectures, the newest first, as the list shows them.
    QStringList recordPaths() const { return m_paths; }
    // Shows lecture index of the list, and another laid over it (-1: none).
    void choose(int index, int comparedIndex = -1);
    int chosen() const;
    const std::optional<RecordChartModel> &model() const { return m_model; }
    const std::optional<RecordChartModel> &compared() const { return m_compared; }
    // The chart as drawn; when the chart library cannot be loaded, a line
    // that says so in its place.
    QWidget *chartView() const { return m_view; }

    bool exportPng(const QString &path) const;
    bool exportSvg(const QString &path) const;

signals:
    // "Export Handouts...": the handouts of the lecture chosen, by its record.
    void handoutsRequested(const QString &recordPath);
    // "Export Lecture as Video...": the chosen lecture's record.
    void videoExportRequested(const QString &recordPath);

private:
    void buildParts();
    QWidget *makeChartView();
    void fillLists();
    void redraw();
    void askAndExport(const QString &filter, const QString &extension);
    void openInSpreadsheet();
    QString chosenPath() const;

    QString m_showName;
    DialogService &m_dialogs;
    DefaultHandler &m_spreadsheet;
    QStringList m_paths;
    QListWidget *m_lectures = nullptr;
    QComboBox *m_compareWith = nullptr;
    // Null when the chart library cannot be loaded.
    RecordChartView *m_chart = nullptr;
    QWidget *m_view = nullptr;
    std::optional<RecordChartModel> m_model;
    std::optional<RecordChartModel> m_compared;
};
