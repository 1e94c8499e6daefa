#pragma once
// One document window: a tab of the document area holding the tree view of one
// scenario document. The window owns the document; closing it asks the document manager
// whether the changes may go.

#include <memory>

#include <QMdiSubWindow>

class DocumentManager;
class StoryWarnings;
class TranslationWarnings;
class QTimer;
class ScenarioDocument;
class ScenarioView;

class DocumentFrame : public QMdiSubWindow
{
    Q_OBJECT

public:
    // Takes ownership of doc.
    DocumentFrame(DocumentManager *documents, ScenarioDocument *doc);
    ~DocumentFrame() override;

    ScenarioDocument *GetDocument() const { return m_doc; }
    ScenarioView *GetView() const { return m_view; }

    // The tab text: the document title after its last path separator.
    static QString TabText(const QString &title);

    // Closes without the save prompt (the caller has asked already).
    void CloseWithoutPrompt();
    // Closed and waiting to be deleted.
    bool IsClosed() const { return m_closed; }
    // While busy (a script runs on the document) the window refuses to close:
    // the work holds on to the document until it ends.
    void SetBusy(bool busy) { m_busy = busy; }

    // The story map's warnings of this document (its exits' folder and the
    // variables it sets), which the document's problems include.
    const std::shared_ptr<StoryWarnings> &Story() const { return m_story; }
    // Reads which variables are set again a moment after the last edit.
    QTimer *StoryLater() const { return m_storyLater; }
    // The texts the last translation import left untranslated.
    const std::shared_ptr<TranslationWarnings> &Translation() const { return m_translation; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void UpdateTitle();

    DocumentManager *m_documents;
    ScenarioDocument *m_doc;
    ScenarioView *m_view;
    bool m_prompted = false;
    bool m_closed = false;
    bool m_busy = false;
    std::shared_ptr<StoryWarnings> m_story;
    std::shared_ptr<TranslationWarnings> m_translation;
    QTimer *m_storyLater = nullptr;
};
