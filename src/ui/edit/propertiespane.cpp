/*
 * Builds the settings pane, a tool bar above a property grid whose rows point directly at fields
 * of the configuration. An edit goes from the grid to its item, which tests the input and writes
 * through its pointer at once. Choosing a different folder also runs a callback that the pane
 * turns into its signal. Rows are created without captions; one routine fills them in, both at the
 * end of construction and after a language change.
 */
#include "propertiespane.h"

#include <QCoreApplication>
#include <QEvent>

#include <limits>
#include <memory>

#include <QAction>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editorconfig.h"
#include "filedialogs.h"

// " -12abc" gives -12, and "abc" or an empty text gives 0.
int64_t LeadingNumber(const QString &text)
{
    qsizetype i = 0;
    // The range from tab to carriage return also covers line feed, vertical tab and form feed.
    while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    int64_t n = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        const int d = text[i].unicode() - u'0';
        // Tested before multiplying, because signed overflow is undefined. The largest value is
        // kept and the remaining digits are ignored; its negation still fits.
        if (n > (std::numeric_limits<int64_t>::max() - d) / 10) {
            n = std::numeric_limits<int64_t>::max();
            break;
        }
        n = n * 10 + d;
    }
    return negative ? -n : n;
}

// With a range of 58 to 99, "60x" stores 60, while "100" and an empty text, read as 0, bring back
// the old number.
void ConfigNumberItem::OnValueChanged(const QString &text)
{
    const int64_t n = LeadingNumber(text);
    // Compared unsigned, so a negative number is out of range; a number past
    // 32 bits is out of range too rather than wrapping into it.
    const bool fits = n >= 0 && n <= int64_t(std::numeric_limits<uint32_t>::max());
    // A minimum not below the maximum means no range, as with the initial 0 and 0, and the test is
    // skipped. The check on fits comes before the casts so that a cut-off number is not compared.
    if (m_min >= m_max || (fits && m_min <= uint32_t(n) && uint32_t(n) <= m_max))
        SetNumber(uint32_t(n));
    else
        SetValue(QString::number(GetNumber()));   // the old value stays
}

ConfigFolderItem::ConfigFolderItem(const QString &caption, QString *bound)
    : PropertyGridItem(caption, *bound), m_bound(bound)
{
}

void ConfigFolderItem::OnInplaceButtonDown()
{
    const QString chosen =
        AskFolder(Grid(), QCoreApplication::translate("PropertiesPane", "현톨미라전경로선택"), GetValue().left(260));
    // An empty answer leaves both the configuration and the row as they were.
    if (chosen.isEmpty())
        return;
    // Compared before the assignment makes the two equal; picking the same folder again does not
    // run the callback.
    const bool changed = chosen != *m_bound;
    *m_bound = chosen;
    SetValue(chosen);
    if (changed && m_onChanged)
        m_onChanged();
}

namespace {
struct LimitRow {
    const char *caption;   // as written, translated where shown
    // A pointer to member lets the static table name a field before there is a configuration
    // object to apply it to.
    uint32_t EditorConfig::*value;
    uint32_t min, max;
};
// The order matters: row i describes m_limitItems[i], and the item IDs count up from 4096 in the
// same order. Inserting a row shifts the IDs of those after it.
const LimitRow LIMITS[] = {
    {QT_TRANSLATE_NOOP("PropertiesPane", "극본수"), &EditorConfig::SceMax, 58, 99},
    {QT_TRANSLATE_NOOP("PropertiesPane", "음악수"), &EditorConfig::TrackMax, 21, 255},
    {QT_TRANSLATE_NOOP("PropertiesPane", "법술수"), &EditorConfig::MEffMax, 58, 100},
    {QT_TRANSLATE_NOOP("PropertiesPane", "SE음향수"), &EditorConfig::SEMax, 43, 100},
    {QT_TRANSLATE_NOOP("PropertiesPane", "SE_M음향수"), &EditorConfig::SEMMax, 37, 100},
    {QT_TRANSLATE_NOOP("PropertiesPane", "SE_E음향수"), &EditorConfig::SEEMax, 9, 100},
    {QT_TRANSLATE_NOOP("PropertiesPane", "동화수"), &EditorConfig::AVIMax, 4, 128},
    {QT_TRANSLATE_NOOP("PropertiesPane", "외배경수"), &EditorConfig::MMap1Max, 40, 256},
    {QT_TRANSLATE_NOOP("PropertiesPane", "내배경수"), &EditorConfig::MMap2Max, 74, 256},
    {QT_TRANSLATE_NOOP("PropertiesPane", "지도인물형상수"), &EditorConfig::PMapObjMax, 206, 256},
    {QT_TRANSLATE_NOOP("PropertiesPane", "인물등급"), &EditorConfig::CharLvMax, 50, 127},
    {QT_TRANSLATE_NOOP("PropertiesPane", "보물등급"), &EditorConfig::ItemLvMax, 9, 16},
    {QT_TRANSLATE_NOOP("PropertiesPane", "MCall법술"), &EditorConfig::MCallMax, 9, 100},
    {QT_TRANSLATE_NOOP("PropertiesPane", "Logo.e5그림수"), &EditorConfig::LogoMax, 13, 1024},
};
}   // namespace

PropertiesPane::PropertiesPane(EditorConfig &cfg, QWidget *parent) : QWidget(parent)
{
    m_toolBar = new QToolBar(this);
    m_toolBar->setIconSize(QSize(16, 16));
    m_sortCategorized = m_toolBar->addAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView), QString());
    m_sortAlphabetical = m_toolBar->addAction(style()->standardIcon(QStyle::SP_FileDialogListView), QString());
    m_pages = m_toolBar->addAction(style()->standardIcon(QStyle::SP_FileDialogInfoView), QString());
    // The stored number is what Action searches for.
    m_sortCategorized->setData(ID_GRID_SORT_CATEGORIZED);
    m_sortAlphabetical->setData(ID_GRID_SORT_ALPHABETICAL);
    m_pages->setData(ID_GRID_PROPERTY_PAGES);
    m_sortCategorized->setCheckable(true);
    m_sortAlphabetical->setCheckable(true);
    m_pages->setEnabled(false);
    // triggered comes from the user and not from setChecked, so UpdateButtons can set the check
    // marks without starting another command.
    connect(m_sortCategorized, &QAction::triggered, this, [this] { OnCommand(ID_GRID_SORT_CATEGORIZED); });
    connect(m_sortAlphabetical, &QAction::triggered, this, [this] { OnCommand(ID_GRID_SORT_ALPHABETICAL); });

    m_grid = new PropertyGrid(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_grid, 1);
    setFocusProxy(m_grid);

    m_setup = m_grid->AddCategory(QString());
    auto folder = std::make_unique<ConfigFolderItem>(QString(), &cfg.TolmiraPath);
    folder->m_onChanged = [this] { emit gameFolderChanged(); };
    // The grid takes ownership, and the plain pointer kept here serves for later caption changes.
    m_folder = m_grid->AddItem(m_setup, std::move(folder));
    m_grid->ExpandCategory(m_setup);

    m_limits = m_grid->AddCategory(QString());
    int id = 4096;
    for (const LimitRow &row : LIMITS) {
        auto item = std::make_unique<ConfigNumberItem>(QString(), &(cfg.*row.value));
        item->SetID(id++);
        item->SetRange(row.min, row.max);
        m_limitItems.push_back(m_grid->AddItem(m_limits, std::move(item)));
    }
    m_grid->ExpandCategory(m_limits);
    // Must follow the creation of the rows, since it writes through m_folder and the pointers in
    // m_limitItems.
    Retranslate();
    UpdateButtons();
}

QSize PropertiesPane::sizeHint() const
{
    return QSize(m_grid->ContentWidth(), QWidget::sizeHint().height());
}

void PropertiesPane::Retranslate()
{
    m_toolBar->setAccessibleName(tr("속성 도구표"));
    m_sortCategorized->setText(tr("분류순"));
    m_sortAlphabetical->setText(tr("가나다순"));
    m_pages->setText(tr("속성 페이지"));
    m_grid->SetCategoryCaption(m_setup, tr("설치"));
    m_folder->SetCaption(tr("톨미라전경로"));
    m_folder->SetDescription(tr("현재설치된경로"));
    m_grid->SetCategoryCaption(m_limits, tr("전체변량상한"));
    for (size_t i = 0; i < m_limitItems.size(); ++i) {
        m_limitItems[i]->SetCaption(QCoreApplication::translate("PropertiesPane", LIMITS[i].caption));
        m_limitItems[i]->SetDescription(tr("유효범위 %1~%2").arg(LIMITS[i].min).arg(LIMITS[i].max));
    }
    // SetCategoryCaption only stores its text, so a single rebuild at the end brings the new
    // captions to the screen.
    m_grid->Relabel();
}

void PropertiesPane::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(event);
}

QAction *PropertiesPane::Action(unsigned id) const
{
    for (QAction *a : m_toolBar->actions())
        if (a->data().toUInt() == id)
            return a;
    return nullptr;
}

QWidget *PropertiesPane::FocusTarget() const
{
    return m_grid->Tree();
}

void PropertiesPane::OnCommand(unsigned id)
{
    if (id == ID_GRID_SORT_CATEGORIZED)
        m_grid->SetSortOrder(PropertyGrid::Categorized);
    else if (id == ID_GRID_SORT_ALPHABETICAL)
        m_grid->SetSortOrder(PropertyGrid::Alphabetical);
    // Clicking a checkable action toggles it, so a click on the order already in use would uncheck
    // its button. Setting both from the grid's actual order corrects that.
    UpdateButtons();
}

void PropertiesPane::UpdateButtons()
{
    m_sortCategorized->setChecked(m_grid->GetSortOrder() == PropertyGrid::Categorized);
    m_sortAlphabetical->setChecked(m_grid->GetSortOrder() == PropertyGrid::Alphabetical);
}
