#pragma once
// One document window: a tab of the document area holding the tree view of one
// scenario document. The window owns the document; closing it asks the document manager
// whether the changes may go.

#include <QMdiSubWindow>

class DocumentManager;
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
};
