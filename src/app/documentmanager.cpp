#include "documentmanager.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTabBar>
#include <QTimer>
#include <QTranslator>

#include "documentframe.h"
#include "documenttabs.h"
#include "filedialogs.h"
#include "language.h"
#include "messages.h"
#include "paramwarnings.h"
#include "recentfilelist.h"
#include "recoverydialog.h"
#include "scenariodocument.h"
#include "scenarioview.h"
#include "potranslation.h"
#include "shownwords.h"
#include "storywarnings.h"
#include "textexport.h"
#include "textformformat.h"

namespace {
QString ScenarioFilter()
{
    return QCoreApplication::translate("DocumentManager", "톨미라전극본파일 (*.eex)");
}
QString TextFormFilter()
{
    return QCoreApplication::translate("DocumentManager", "텍스트 극본 (*.qmt)");
}
QString TextFilter()
{
    return QCoreApplication::translate("DocumentManager", "문서파일 (*.txt)");
}
// What the locale's encoding is called, for the export's choice.
QString LocaleEncodingName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("ANSI");
#else
    return QStringLiteral("UTF-8");   // Qt's locale encoding outside Windows
#endif
}
} // namespace

DocumentManager::DocumentManager(GameData *game, RecentFileList *recent, QObject *parent)
    : QObject(parent), m_ownGame(game ? nullptr : std::make_unique<GameData>()),
      m_game(game ? game : m_ownGame.get()), m_recent(recent), m_area(new QMdiArea)
{
    // Open and Save take the text form of scenarios too.
    AddTextForm(m_formats, m_game->CodePage());
    m_area->setViewMode(QMdiArea::TabbedView);
    m_area->setDocumentMode(true);
    m_area->setTabsClosable(true);
    m_area->setTabsMovable(false);   // tab order stays the order of opening
    m_area->setActivationOrder(QMdiArea::CreationOrder);
    m_tabs = new DocumentTabs(m_area, this);
    connect(m_tabs, &DocumentTabs::tabMenuRequested, this, &DocumentManager::tabMenuRequested);
    connect(m_tabs, &DocumentTabs::activateRequested, this, &DocumentManager::Activate);
    connect(m_area, &QMdiArea::subWindowActivated, this, &DocumentManager::OnActiveChildChanged);
}

DocumentManager::~DocumentManager()
{
    DeleteAll();
    // Not put in a window (tests): the area is ours.
    if (m_area && !m_area->parent())
        delete m_area;
}

void DocumentManager::DeleteAll()
{
    // The documents go before the clipboard they share; nothing is asked.
    if (!m_area)
        return;
    disconnect(m_area, nullptr, this, nullptr);
    delete std::exchange(m_tabs, nullptr);
    // Every document window, also those closed whose deletion is still
    // waiting for the event loop (the area no longer lists them, and quitting
    // may never get back to that loop): left to the area, they would go after
    // the clipboard their documents use.
    QList<QPointer<QMdiSubWindow>> windows;
    for (QMdiSubWindow *w : m_area->findChildren<QMdiSubWindow *>())
        windows.append(w);
    for (const QPointer<QMdiSubWindow> &w : windows)
        delete w.data();
}

QTabBar *DocumentManager::TabBar() const
{
    return m_tabs ? m_tabs->Bar() : nullptr;
}

QWidget *DocumentManager::Window() const
{
    return m_area->window();
}

ScenarioDocument *DocumentManager::MakeDocument()
{
    auto *doc = new ScenarioDocument;
    doc->SetFormats(&m_formats);
    doc->SetClipboard(&m_clipboard);
    doc->SetWatchDiskFile(true);
    return doc;
}

namespace {

// Where a document's exits look for their files: its file's folder.
QString FolderOf(const ScenarioDocument *doc)
{
    const QString path = doc->GetPathName();
    return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
}

} // namespace

void DocumentManager::ApplyWarningRules(DocumentFrame *child)
{
    ParamWarningRule rule = WithStoryWarnings(MakeParamWarningRule(*m_game), child->Story());
    std::shared_ptr<const TranslationWarnings> translation = child->Translation();
    child->Translation()->SetEnabled(m_translationWarnings);
    // Every part of the rule reads only (the story's and the translation's
    // sets change between checks, on this thread): a large file's first
    // check runs on every core.
    child->GetDocument()->Problems().SetWarningRule(
        [rule = std::move(rule), translation](Scenario &scn, int record, std::vector<QString> *texts) {
            return rule(scn, record, texts) + translation->Warn(scn, record, texts);
        },
        ProblemChecker::RuleThreads::Any);
}

void DocumentManager::SetTranslationWarnings(bool on)
{
    m_translationWarnings = on;
    for (DocumentFrame *c : Children())
        ApplyWarningRules(c);
    emit problemsMayHaveChanged();
}

void DocumentManager::UpdateStoryWarnings(DocumentFrame *child)
{
    ScenarioDocument *doc = child->GetDocument();
    StoryWarnings &story = *child->Story();
    const QString folder = FolderOf(doc);
    const bool moved = folder != story.Folder();
    story.SetFolder(folder);
    // Either change may reword any code: everything is checked again.
    if (story.Update(doc->Tree(), doc->GetScenario()) || moved) {
        ApplyWarningRules(child);
        emit problemsMayHaveChanged();
    }
}

DocumentFrame *DocumentManager::AddChild(ScenarioDocument *doc)
{
    auto *child = new DocumentFrame(this, doc);
    if (m_journals)
        m_journals->Watch(doc);
    child->Story()->SetFolder(FolderOf(doc));
    child->Story()->Update(doc->Tree(), doc->GetScenario());
    ApplyWarningRules(child);
    connect(child->StoryLater(), &QTimer::timeout, child, [this, child] { UpdateStoryWarnings(child); });
    for (auto signal : {&ScenarioDocument::historyChanged, &ScenarioDocument::treeRebuilt})
        connect(doc, signal, child, [child] { child->StoryLater()->start(); });
    connect(doc, &ScenarioDocument::titleChanged, child, [child] { child->StoryLater()->start(); });
    // Tied to the window, not to the frame: the frame drops its connections
    // to a document when another one becomes active.
    connect(doc, &ScenarioDocument::diskFileChanged, child, [this, child] { OnDiskFileChanged(child); });
    // The problems follow every edit, undo and reading of the file at once.
    for (auto signal : {&ScenarioDocument::historyChanged, &ScenarioDocument::treeRebuilt,
                        &ScenarioDocument::recordsRenumbered})
        connect(doc, signal, child, [this] { emit problemsMayHaveChanged(); });
    m_area->addSubWindow(child);
    child->showMaximized();
    UpdateTabText(child);
    emit documentAdded(child);
    m_lastActive = child;
    m_area->setActiveSubWindow(child);
    child->GetView()->setFocus(Qt::OtherFocusReason);
    OnActiveChildChanged();
    return child;
}

DocumentFrame *DocumentManager::NewDocument()
{
    ScenarioDocument *doc = MakeDocument();
    doc->OnNewDocument();
    return AddChild(doc);
}

void DocumentManager::Activate(DocumentFrame *child)
{
    m_area->setActiveSubWindow(child);
}

void DocumentManager::OnActiveChildChanged()
{
    if (auto *c = qobject_cast<DocumentFrame *>(m_area->currentSubWindow()))
        m_lastActive = c;
    else if (m_lastActive && m_lastActive->IsClosed())
        m_lastActive = nullptr;
    emit activeChanged();
    if (DocumentFrame *c = ActiveChild())
        c->GetDocument()->PollDiskFile();
}

void DocumentManager::ShowLastActive()
{
    if (m_lastActive && !m_area->activeSubWindow())
        m_area->setActiveSubWindow(m_lastActive);
}

void DocumentManager::DocumentTitleChanged(DocumentFrame *child)
{
    UpdateTabText(child);
    if (child == ActiveChild())
        emit activeTitleChanged();
}

void DocumentManager::DocumentClosed(DocumentFrame *)
{
    // The area activates another window, or none, after this one is gone.
    QMetaObject::invokeMethod(this, &DocumentManager::OnActiveChildChanged, Qt::QueuedConnection);
}

bool DocumentManager::SaveAllModified()
{
    for (DocumentFrame *child : Children())
        if (!SaveModified(child))
            return false;
    return true;
}

void DocumentManager::CloseAllWithoutPrompt()
{
    for (DocumentFrame *child : Children())
        child->CloseWithoutPrompt();
}

void DocumentManager::WindowActivated()
{
    AskPendingDiskChanges();
    PollDiskFiles();
}

DocumentFrame *DocumentManager::FindOpen(const QString &path) const
{
    const QFileInfo wanted(path);
    const QString canon = wanted.canonicalFilePath();
    for (DocumentFrame *c : Children()) {
        const QString p = c->GetDocument()->GetPathName();
        if (p.isEmpty())
            continue;
        const QFileInfo fi(p);
        if (!canon.isEmpty() ? fi.canonicalFilePath() == canon : fi.absoluteFilePath() == wanted.absoluteFilePath())
            return c;
    }
    return nullptr;
}

DocumentFrame *DocumentManager::OpenDocumentFile(const QString &path)
{
    if (DocumentFrame *open = FindOpen(path)) {
        m_area->setActiveSubWindow(open);
        return open;
    }
    // The new document the editor starts with gives way to the first file
    // opened, as long as nobody has touched it.
    DocumentFrame *untouched = nullptr;
    if (const QList<DocumentFrame *> open = Children(); open.size() == 1) {
        const ScenarioDocument *d = open[0]->GetDocument();
        if (d->GetPathName().isEmpty() && !d->IsModified() && d->History().Count() == 0)
            untouched = open[0];
    }
    ScenarioDocument *doc = MakeDocument();
    const ScenarioDocument::OpenResult r = doc->OnOpenDocument(QFileInfo(path).absoluteFilePath());
    if (!r.opened) {
        delete doc;
        ShowMessage(Window(), QMessageBox::Warning, r.message);
        return nullptr;
    }
    DocumentFrame *child = AddChild(doc);
    if (untouched)
        untouched->CloseWithoutPrompt();
    if (m_recent)
        m_recent->Add(doc->GetPathName());
    // The load error; the document shows what could be read.
    if (!r.message.isEmpty())
        ShowMessage(Window(), QMessageBox::NoIcon, r.message);
    return child;
}

void DocumentManager::SetJournals(RecoveryJournals *journals)
{
    m_journals = journals;
    if (!journals)
        return;
    for (DocumentFrame *child : Children())
        journals->Watch(child->GetDocument());
    // A journal that cannot be written is said once, where the user looks.
    connect(journals, &RecoveryJournals::journalFailed, this, [this](const QString &why) {
        emit statusMessage(tr("복구 파일을 쓰지 못했습니다: %1").arg(why));
    });
}

DocumentFrame *DocumentManager::RecoverDocument(const RecoveryJournals::Found &listed)
{
    // The list read only the journal's head: its text is read and checked now.
    RecoveryJournals::Found found = listed;
    if (!found.checked && m_journals && !m_journals->Check(found)) {
        ShowMessage(Window(), QMessageBox::Warning, tr("%1\n복구하지 못했습니다: %2").arg(RecoveryDialog::FileText(found), found.problem));
        return nullptr;
    }
    const JournalInfo &info = found.contents.info;
    // Two journals of one file (two editors had it open): the second comes
    // back as a new document, so that neither save overwrites the other.
    const bool taken = !info.path.isEmpty() && FindOpen(info.path);
    ScenarioDocument *doc = MakeDocument();
    QString why;
    if (!doc->OnRecoverDocument(found.text, taken ? QString() : info.path, info.textForm && !taken, info.stat, info.hash,
                                why)) {
        delete doc;
        ShowMessage(Window(), QMessageBox::Warning, tr("%1\n복구하지 못했습니다: %2").arg(RecoveryDialog::FileText(found), why));
        return nullptr;
    }
    DocumentFrame *child = AddChild(doc);
    if (taken)
        ShowMessage(Window(), QMessageBox::Information,
                    tr("%1\n이 파일은 이미 열려 있어, 함께 남아 있던 다른 수정은 새 문서로 엽니다.")
                        .arg(QDir::toNativeSeparators(info.path)));
    // The journal it came from goes once the document has one of its own.
    if (m_journals && m_journals->WriteNow(doc))
        m_journals->Discard(found);
    if (!listed.checked && found.contents.state != JournalContents::Whole)   // damage the head did not show
        ShowMessage(Window(), QMessageBox::Warning, tr("%1\n%2").arg(RecoveryDialog::FileText(found), found.problem));
    // A file changed since it was read is asked about now, not at the save.
    doc->PollDiskFile();
    return child;
}

void DocumentManager::OpenFromDialog()
{
    for (const QString &path : AskOpenFileNames(Window(), ScenarioFilter() + QStringLiteral(";;") + TextFormFilter()))
        OpenDocumentFile(path);
}

DocumentFrame *DocumentManager::ActiveChild() const
{
    auto *c = qobject_cast<DocumentFrame *>(m_area->currentSubWindow());
    if (!c)
        c = m_lastActive;
    return c && !c->IsClosed() ? c : nullptr;
}

ScenarioView *DocumentManager::ActiveView() const
{
    DocumentFrame *c = ActiveChild();
    return c ? c->GetView() : nullptr;
}

QList<DocumentFrame *> DocumentManager::Children() const
{
    QList<DocumentFrame *> list;
    for (QMdiSubWindow *w : m_area->subWindowList(QMdiArea::CreationOrder))
        if (auto *c = qobject_cast<DocumentFrame *>(w); c && !c->IsClosed())
            list.append(c);
    return list;
}

bool DocumentManager::DoSave(DocumentFrame *child, const QString &path)
{
    ScenarioDocument *doc = child->GetDocument();
    const SaveOutcome out = doc->OnSaveDocument(path);
    emit documentStateChanged();
    if (out.ok)
        return true;
    // A refused tree: show the item that stops the save.
    QString text = out.message;
    if (out.item != NO_ITEM) {
        child->GetView()->SelectItem(out.item);
        // The problems pane shows it among the others.
        emit saveRefused(doc, out.item, out.message);
        const int errors = std::max(1, doc->Problems().ErrorCount());
        text = tr("%1\n\n파일을 저장하지 않았습니다. 이 문서에는 오류가 %2개 있습니다. 문제 목록에서 모두 볼 수 있습니다.")
                   .arg(out.message)
                   .arg(errors);
    }
    ShowMessage(Window(), QMessageBox::Critical, text);
    return false;
}

bool DocumentManager::SaveDocument(DocumentFrame *child)
{
    ScenarioDocument *doc = child->GetDocument();
    const QString path = doc->GetPathName();
    if (path.isEmpty())
        return SaveDocumentAs(child);
    if (doc->SaveWouldOverwritePartialSource(path)) {
        const auto answer = ShowMessage(
            Window(), QMessageBox::Warning,
            tr("%1\n이 파일은 읽다가 오류가 나서 일부만 열렸습니다. 여기에 저장하면 "
                           "읽지 못한 부분은 파일에서 없어집니다.\n\n그래도 이 파일에 저장하려면 "
                           "[예], 다른 이름으로 저장하려면 [아니요]를 누르십시오.")
                .arg(QDir::toNativeSeparators(path)),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No);
        if (answer == QMessageBox::No)
            return SaveDocumentAs(child);
        if (answer != QMessageBox::Yes)
            return false;
    }
    // Another program wrote the file since we read or saved it.
    if (doc->CheckDiskFile() == DiskFileWatch::Changed) {
        const auto answer = AskAboutDisk(
            QMessageBox::Warning,
            tr("%1\n이 파일은 연 뒤(또는 마지막으로 저장한 뒤) 다른 프로그램이 바꾸었습니다. "
                           "저장하면 다른 프로그램이 바꾼 내용은 없어집니다.\n\n그래도 덮어쓰려면 [예], "
                           "저장하지 않으려면 [아니요]를 누르십시오.")
                .arg(QDir::toNativeSeparators(path)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
    }
    return DoSave(child, path);
}

bool DocumentManager::ReloadDocument(DocumentFrame *child)
{
    ScenarioDocument *doc = child->GetDocument();
    ScenarioView *view = child->GetView();
    // The selection goes back to the same record of the file, when there is one.
    const TreeItem selected = view->SelectedItem();
    const int record = selected == NO_ITEM ? -1 : doc->Tree().GetRecordIndex(selected);
    // As File > Open reads it, with the same messages.
    const ScenarioDocument::OpenResult r = doc->OnOpenDocument(doc->GetPathName());
    if (!r.opened) {
        ShowMessage(Window(), QMessageBox::Warning, r.message);
        return false;
    }
    if (record >= 0)
        if (const TreeItem item = doc->Tree().FindItemByRecord(record); item != NO_ITEM)
            view->SelectItem(item);
    emit documentStateChanged();
    if (!r.message.isEmpty())
        ShowMessage(Window(), QMessageBox::NoIcon, r.message);
    return true;
}

QMessageBox::StandardButton DocumentManager::AskAboutDisk(QMessageBox::Icon icon, const QString &text,
                                                     QMessageBox::StandardButtons buttons,
                                                     QMessageBox::StandardButton defaultButton)
{
    ++m_diskQuestions;
    const auto answer = ShowMessage(Window(), icon, text, buttons, defaultButton);
    // What changed meanwhile is asked about once this question is done.
    if (--m_diskQuestions == 0 && !m_diskPending.isEmpty())
        QMetaObject::invokeMethod(this, &DocumentManager::AskPendingDiskChanges, Qt::QueuedConnection);
    return answer;
}

void DocumentManager::AskPendingDiskChanges()
{
    const QList<QPointer<DocumentFrame>> pending = std::exchange(m_diskPending, {});
    for (const QPointer<DocumentFrame> &c : pending)
        if (c)
            OnDiskFileChanged(c);
}

void DocumentManager::OnDiskFileChanged(DocumentFrame *child)
{
    // One question at a time, and none while the user works in another
    // program (a checkout that changes many files): they wait for the window.
    if (m_diskQuestions > 0 || !Window()->isActiveWindow()) {
        if (!m_diskPending.contains(child))
            m_diskPending.append(child);
        return;
    }
    if (child->IsClosed())
        return;
    ScenarioDocument *doc = child->GetDocument();
    // What the file is now, not what the notification said a moment ago.
    const DiskFileWatch::State state = doc->CheckDiskFile();
    if (state == DiskFileWatch::Unchanged)
        return;
    m_area->setActiveSubWindow(child);
    const QString path = QDir::toNativeSeparators(doc->GetPathName());
    if (state == DiskFileWatch::Removed) {
        AskAboutDisk(QMessageBox::Warning,
                     tr("%1\n다른 프로그램이 이 파일을 지우거나 옮겼습니다. 열린 문서는 그대로 "
                                    "있으며, 수정된 것으로 표시했습니다.\n\n파일을 다시 만들려면 저장하십시오.")
                         .arg(path),
                     QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    QMessageBox::StandardButton answer;
    if (!doc->IsModified())
        answer = AskAboutDisk(QMessageBox::Question,
                              tr("%1\n다른 프로그램이 이 파일을 바꾸었습니다.\n\n바뀐 파일을 다시 "
                                             "읽으려면 [예], 지금 열린 내용을 그대로 두려면 [아니요]를 누르십시오.")
                                  .arg(path),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    else
        answer = AskAboutDisk(QMessageBox::Warning,
                              tr("%1\n다른 프로그램이 이 파일을 바꾸었습니다. 이 문서에는 저장하지 "
                                             "않은 수정이 있습니다.\n\n파일을 다시 읽고 수정을 버리려면 [예], "
                                             "수정을 그대로 두려면 [아니요]를 누르십시오. 수정을 둔 채 저장하면 "
                                             "다른 프로그램이 바꾼 내용 위에 덮어쓰게 됩니다.")
                                  .arg(path),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes)
        ReloadDocument(child);
}

bool DocumentManager::SaveDocumentAs(DocumentFrame *child)
{
    ScenarioDocument *doc = child->GetDocument();
    const QString initial = doc->GetPathName().isEmpty() ? QStringLiteral("Scenario") : doc->GetPathName();
    // A text form is offered its own kind first.
    const bool text = doc->IsTextForm();
    const QString filters = text ? TextFormFilter() + QStringLiteral(";;") + ScenarioFilter()
                                 : ScenarioFilter() + QStringLiteral(";;") + TextFormFilter();
    const QString path = AskSaveFileName(Window(), filters, text ? QStringLiteral("qmt") : QStringLiteral("eex"), initial);
    if (path.isEmpty())
        return false;
    if (doc->SaveWouldOverwritePartialSource(path)) {
        const auto answer = ShowMessage(
            Window(), QMessageBox::Warning,
            tr("%1\n이 파일은 읽다가 오류가 나서 일부만 열렸습니다. 여기에 저장하면 "
                           "읽지 못한 부분은 파일에서 없어집니다.\n\n그래도 저장하시겠습니까?")
                .arg(QDir::toNativeSeparators(path)),
            QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Yes)
            return false;
    }
    return DoSave(child, path);
}

void DocumentManager::ExportText(DocumentFrame *child)
{
    ScenarioDocument *doc = child->GetDocument();
    // The scenario's own name with .txt, beside it.
    QString initial = QStringLiteral("Scenario.txt");
    if (const QString source = doc->GetPathName(); !source.isEmpty()) {
        const QFileInfo fi(source);
        initial = fi.dir().filePath(fi.completeBaseName() + QStringLiteral(".txt"));
    }
    // The listing's encoding: the locale's first, then the game's code pages.
    struct Encoding {
        QString name;   // as the writer takes it; empty for the locale's
        QString label;
    };
    const Encoding encodings[] = {
        {QString(), tr("시스템 기본값 (%1)").arg(LocaleEncodingName())},
        {QStringLiteral("windows-949"), tr("코드 페이지 949 (한국어)")},
        {QStringLiteral("windows-950"), tr("코드 페이지 950 (중국어 번체)")},
        {QStringLiteral("UTF-8"), QStringLiteral("UTF-8")},
    };
    QStringList labels;
    for (const Encoding &e : encodings)
        labels << e.label;
    int chosen = 0;
    const QString path = AskSaveFileName(Window(), TextFilter(), QStringLiteral("txt"), initial,
                                         tr("인코딩(&E):"), labels, &chosen);
    if (path.isEmpty())
        return;
    const QString encoding = encodings[std::clamp(chosen, 0, int(std::size(encodings)) - 1)].name;
    // In a game's code page the program's words are those of its language.
    const std::unique_ptr<QTranslator> language = Language::TranslationForEncoding(encoding);
    std::optional<WordBook> words;
    if (language)
        words.emplace(*language);
    const ExportOutcome out =
        ::ExportText(*m_game, doc->Tree(), doc->GetScenario(), path, encoding, words ? &*words : nullptr);
    emit documentStateChanged();
    if (!out.ok)
        ShowMessage(Window(), QMessageBox::Critical,
                    tr("%1\n문서로 저장하지 못했습니다. 이미 있던 파일은 바뀌지 않았습니다.\n(%2)")
                        .arg(QDir::toNativeSeparators(path), out.message));
}

QMessageBox::StandardButton DocumentManager::AskToSave(DocumentFrame *child, bool others)
{
    ScenarioDocument *doc = child->GetDocument();
    m_area->setActiveSubWindow(child);
    const QString name = doc->GetPathName().isEmpty() ? QStringLiteral("Scenario")
                                                      : QFileInfo(doc->GetPathName()).fileName();
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    if (others)
        buttons |= QMessageBox::YesToAll | QMessageBox::NoToAll;
    return ShowMessage(Window(), QMessageBox::Question, tr("是否保存对 %1 的更改?").arg(name), buttons, QMessageBox::Yes);
}

bool DocumentManager::SaveModified(DocumentFrame *child)
{
    if (!child->GetDocument()->IsModified())
        return true;
    const auto answer = AskToSave(child, false);
    if (answer == QMessageBox::Yes)
        return SaveDocument(child);
    return answer == QMessageBox::No;
}

bool DocumentManager::CloseAllDocuments()
{
    // With more than one modified document the question also offers to save
    // all of them, or none, without asking again.
    const QList<DocumentFrame *> children = Children();
    int modified = 0;
    for (DocumentFrame *child : children)
        modified += child->GetDocument()->IsModified() ? 1 : 0;
    QMessageBox::StandardButton forAll = QMessageBox::NoButton;
    for (DocumentFrame *child : children) {
        if (child->GetDocument()->IsModified()) {
            QMessageBox::StandardButton answer = forAll;
            if (answer == QMessageBox::NoButton) {
                answer = AskToSave(child, modified > 1);
                if (answer == QMessageBox::YesToAll || answer == QMessageBox::NoToAll)
                    forAll = answer;
            }
            --modified;
            if (answer == QMessageBox::Cancel)
                return false;
            if ((answer == QMessageBox::Yes || answer == QMessageBox::YesToAll) && !SaveDocument(child))
                return false;
        }
        child->CloseWithoutPrompt();
    }
    return true;
}

DocumentFrame *DocumentManager::ChildOf(const ScenarioDocument *doc) const
{
    for (DocumentFrame *c : Children())
        if (c->GetDocument() == doc)
            return c;
    return nullptr;
}

void DocumentManager::UpdateTabText(DocumentFrame *child)
{
    QTabBar *tabs = TabBar();
    const int index = m_area->subWindowList(QMdiArea::CreationOrder).indexOf(child);
    if (!tabs || index < 0 || index >= tabs->count())
        return;
    // The file name as it is: a tab would take "&" for a mnemonic.
    QString text = DocumentFrame::TabText(child->GetDocument()->GetTitle());
    text.replace(u'&', QStringLiteral("&&"));
    if (tabs->tabText(index) != text)
        tabs->setTabText(index, text);
    const QString path = child->GetDocument()->GetPathName();
    tabs->setTabToolTip(index, path.isEmpty() ? DocumentFrame::TabText(child->GetDocument()->GetTitle())
                                              : QDir::toNativeSeparators(path));
}

void DocumentManager::PollDiskFiles()
{
    // Notifications may be lost (some file systems, a full watch table):
    // coming back to the window looks at the files again.
    for (DocumentFrame *c : Children())
        c->GetDocument()->PollDiskFile();
}
