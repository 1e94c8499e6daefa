#pragma once
// A search of one or more open documents that never holds the window up:
// it runs in short steps on the window's thread, between the events, over
// the documents as they are at each step (IncrementalSearch), and adds what
// each step finds to the result rows. An edit between two steps is seen by
// the next one; a document read again is searched again from its start; a
// document closed meanwhile is left out.

#include <optional>
#include <vector>

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include "documentsource.h"
#include "scenariodocument.h"
#include "scenariosearch.h"

class SearchResultModel;
struct GameData;

class SearchJob : public QObject
{
    Q_OBJECT

public:
    using Source = DocumentSource;

    // game: what the lines and texts searched are read with; it outlives the job.
    SearchJob(SearchResultModel *model, const GameData &game, QObject *parent = nullptr);

    // Stops a search under way, clears the rows and searches the sources:
    // the first step at once (a small scenario is done when this returns),
    // the rest as the event loop comes back.
    void Start(const std::vector<Source> &sources, const SearchQuery &query);
    void Cancel();
    bool IsRunning() const { return m_running; }
    qint64 Tested() const;
    qint64 Total() const { return m_total; }

    // How long one step may take before the events get their turn.
    static constexpr int STEP_MS = 15;
    // How often the progress is told while the search runs.
    static constexpr int PROGRESS_MS = 100;

signals:
    void progress();
    void finished(bool cancelled);

private:
    void Step();
    // The next document still open, its search begun; false when none is left.
    bool BeginNextSource();

    SearchResultModel *m_model;
    const GameData &m_game;
    QTimer m_timer;
    std::vector<Source> m_sources;
    size_t m_next = 0;   // the source after the current one
    Source m_current;
    std::optional<IncrementalSearch> m_search;
    bool m_restart = false;   // the current document was read again
    QMetaObject::Connection m_rebuilt;
    SearchQuery m_query;
    qint64 m_done = 0;    // items of the sources finished
    qint64 m_total = 0;
    bool m_running = false;
    QElapsedTimer m_shown;   // since the progress was last told
};
