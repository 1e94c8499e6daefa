#include "documentframe.h"

#include <QTimer>

#include "potranslation.h"
#include "storywarnings.h"

#include <QCloseEvent>
#include <QIcon>

#include "documentmanager.h"
#include "scenariodocument.h"
#include "scenarioview.h"

namespace {

// Which variables a file sets is read again this long after the last edit:
// a walk of the whole tree, kept out of the edits themselves.
constexpr int STORY_WARNINGS_AFTER_MS = 500;

} // namespace

DocumentFrame::DocumentFrame(DocumentManager *documents, ScenarioDocument *doc)
    : QMdiSubWindow(nullptr), m_documents(documents), m_doc(doc)
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_doc->setParent(this);
    m_view = new ScenarioView(m_doc, documents->Game(), this);
    setWidget(m_view);
    setWindowIcon(QIcon(QStringLiteral(":/icons/quillmark-scenario.svg")));
    m_story = std::make_shared<StoryWarnings>(documents->Game());
    m_translation = std::make_shared<TranslationWarnings>();
    m_storyLater = new QTimer(this);
    m_storyLater->setSingleShot(true);
    m_storyLater->setInterval(STORY_WARNINGS_AFTER_MS);
    connect(m_doc, &ScenarioDocument::titleChanged, this, &DocumentFrame::UpdateTitle);
    UpdateTitle();
}

DocumentFrame::~DocumentFrame()
{
    // The view goes before the document it shows.
    delete m_view;
    delete m_doc;
}

QString DocumentFrame::TabText(const QString &title)
{
    // Titles are full paths; either separator may occur in a path from Windows.
    const qsizetype cut = std::max(title.lastIndexOf(u'/'), title.lastIndexOf(u'\\'));
    return cut < 0 ? title : title.mid(cut + 1);
}

void DocumentFrame::UpdateTitle()
{
    // "[*]" is Qt's placeholder for the modified mark; doubled it shows as itself.
    QString text = TabText(m_doc->GetTitle());
    text.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(text);
    m_documents->DocumentTitleChanged(this);
}

void DocumentFrame::changeEvent(QEvent *event)
{
    QMdiSubWindow::changeEvent(event);
    // The area has just set the tab's text from the title; the frame puts
    // the name back as it is ("&" would underline, "[*]" would vanish).
    if (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::ModifiedChange)
        m_documents->DocumentTitleChanged(this);
}

void DocumentFrame::CloseWithoutPrompt()
{
    m_prompted = true;
    close();
}

void DocumentFrame::closeEvent(QCloseEvent *event)
{
    if (m_busy) {
        event->ignore();
        return;
    }
    if (!m_prompted && !m_documents->SaveModified(this)) {
        event->ignore();
        return;
    }
    m_prompted = true;
    QMdiSubWindow::closeEvent(event);
    m_closed = event->isAccepted();
    if (m_closed)
        m_documents->DocumentClosed(this);
}
