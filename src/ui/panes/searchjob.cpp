#include "searchjob.h"

#include "piecesinorder.h"
#include "scenariodocument.h"
#include "searchresultmodel.h"

namespace {
// Items tested between two looks at the clock: a share of two thousand for
// each core (the search tests them side by side), few enough that a step
// ends soon after its time.
size_t ItemsPerChunk()
{
    return 2048 * size_t(ThreadsFor(0));
}
}

SearchJob::SearchJob(SearchResultModel *model, const GameData &game, QObject *parent)
    : QObject(parent), m_model(model), m_game(game)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &SearchJob::Step);
}

qint64 SearchJob::Tested() const
{
    return m_done + (m_search ? qint64(m_search->Tested()) : 0);
}

void SearchJob::Start(const std::vector<Source> &sources, const SearchQuery &query)
{
    Cancel();
    m_model->Reset(query);
    m_sources = sources;
    m_query = query;
    m_next = 0;
    m_done = 0;
    m_total = 0;
    for (const Source &s : sources)
        if (s.doc)
            m_total += s.doc->Tree().ItemCount();
    m_running = true;
    m_shown.invalidate();
    Step();
}

void SearchJob::Cancel()
{
    m_timer.stop();
    disconnect(m_rebuilt);
    m_search.reset();
    m_current = {};
    // The flag is cleared before the signal, so a slot that calls Cancel again does not emit
    // finished twice.
    if (std::exchange(m_running, false))
        emit finished(true);
}

bool SearchJob::BeginNextSource()
{
    disconnect(m_rebuilt);
    m_search.reset();
    while (m_next < m_sources.size()) {
        m_current = m_sources[m_next++];
        if (!m_current.doc)
            continue;   // closed before its turn
        ScenarioDocument *doc = m_current.doc;
        m_rebuilt = connect(doc, &ScenarioDocument::treeRebuilt, this, [this] { m_restart = true; });
        m_restart = false;
        m_search.emplace(m_game, doc->Tree(), doc->GetScenario(), m_query);
        return true;
    }
    m_current = {};
    return false;
}

void SearchJob::Step()
{
    QElapsedTimer clock;
    clock.start();
    std::vector<SearchMatch> found;
    const auto flush = [&] {
        if (!found.empty() && m_current.doc)
            m_model->Append(m_current.doc, m_current.name, found);
        found.clear();
    };
    while (m_running) {
        if (m_search && (!m_current.doc || m_restart)) {
            found.clear();
            if (m_current.doc) {
                // Read again since the search began: its items are new, so
                // it is searched from the start (its rows found so far grey).
                m_restart = false;
                m_search.emplace(m_game, m_current.doc->Tree(), m_current.doc->GetScenario(), m_query);
            } else {
                m_search.reset();
            }
        }
        if (!m_search && !BeginNextSource()) {
            m_running = false;
            emit progress();
            emit finished(false);
            return;
        }
        ScenarioDocument *doc = m_current.doc;
        const bool more = m_search->Continue(doc->Tree(), doc->GetScenario(), ItemsPerChunk(), found);
        if (!more) {
            flush();
            m_done += qint64(m_search->Total());
            m_search.reset();
        }
        if (clock.elapsed() >= STEP_MS)
            break;
    }
    flush();
    // The progress is painted a few times a second, not after every step:
    // each paint of the pane would cost the search a share of its step.
    if (!m_shown.isValid() || m_shown.elapsed() >= PROGRESS_MS) {
        m_shown.start();
        emit progress();
    }
    m_timer.start();
}
