#pragma once
// The window of the docking pane "속성": a tool bar with the sort buttons over
// a property grid that edits the game folder and the fourteen limits of the
// configuration. Values go straight into the configuration in memory; the
// file is written at exit.

#include <cstdint>
#include <functional>
#include <vector>

#include <QWidget>

#include "propertygrid.h"

struct EditorConfig;
class QAction;
class QToolBar;

// Command numbers of the pane's tool bar.
enum PaneCommandId : unsigned {
    ID_GRID_SORT_CATEGORIZED = 32783,
    ID_GRID_SORT_ALPHABETICAL = 32784,
    ID_GRID_PROPERTY_PAGES = 32785,   // no handler: stays disabled
};

// A number item that takes a new value only inside its range.
class ConfigNumberItem : public PropertyGridNumberItem
{
public:
    ConfigNumberItem(const QString &caption, uint32_t *bound) : PropertyGridNumberItem(caption, bound) {}
    void OnValueChanged(const QString &text) override;
    void SetRange(uint32_t min, uint32_t max)
    {
        m_min = min;
        m_max = max;
    }

private:
    uint32_t m_min = 0;
    uint32_t m_max = 0;
};

// The game folder: shown with a browse button, not typed in place.
class ConfigFolderItem : public PropertyGridItem
{
public:
    ConfigFolderItem(const QString &caption, QString *bound);
    bool IsEditable() const override { return false; }
    bool HasInplaceButton() const override { return true; }
    void OnInplaceButtonDown() override;

    // Called after the user chose another folder.
    std::function<void()> m_onChanged;

private:
    QString *m_bound;
};

class PropertiesPane : public QWidget
{
    Q_OBJECT

public:
    // Edits config, which outlives the pane.
    explicit PropertiesPane(EditorConfig &config, QWidget *parent = nullptr);

    PropertyGrid *Grid() const { return m_grid; }
    // Wide enough for every caption whole, its value and button.
    QSize sizeHint() const override;
    QToolBar *ToolBar() const { return m_toolBar; }
    QAction *Action(unsigned id) const;
    // Where the keyboard goes when the pane is entered.
    QWidget *FocusTarget() const;
    void OnCommand(unsigned id);

signals:
    // The game folder changed: the name tables are to be read from it.
    void gameFolderChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    void UpdateButtons();
    // Every text of the pane, in the language in use.
    void Retranslate();

    PropertyGrid *m_grid;
    QToolBar *m_toolBar;
    QAction *m_sortCategorized;
    QAction *m_sortAlphabetical;
    QAction *m_pages;
    int m_setup = -1, m_limits = -1;
    PropertyGridItem *m_folder = nullptr;
    std::vector<PropertyGridItem *> m_limitItems;   // in the order of the limits' table
};

// The leading decimal number of a typed text, as the C library reads it:
// blanks, a sign and digits; 0 when it does not start with a number.
// Numbers beyond 64 bits saturate.
int64_t LeadingNumber(const QString &text);
