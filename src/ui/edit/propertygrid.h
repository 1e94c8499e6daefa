#pragma once
// A small property grid: categories of captioned values, a description area
// for the selected item, number items that check a range and a folder item
// with a browse button. Sorted by category or by caption.

#include <cstdint>
#include <memory>
#include <vector>

#include <QString>
#include <QWidget>

class PropertyGrid;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

class PropertyGridItem
{
public:
    PropertyGridItem(const QString &caption, const QString &value);
    virtual ~PropertyGridItem() = default;

    QString GetCaption() const { return m_caption; }
    // The grid shows a new caption at its next Relabel().
    void SetCaption(const QString &caption) { m_caption = caption; }
    QString GetValue() const { return m_value; }
    QString GetDescription() const { return m_description; }
    void SetDescription(const QString &text) { m_description = text; }
    int GetID() const { return m_id; }
    void SetID(int id) { m_id = id; }

    // The user committed an edited text.
    virtual void OnValueChanged(const QString &text) { SetValue(text); }
    // Whether the value is typed in place, and whether a browse button shows.
    virtual bool IsEditable() const { return true; }
    virtual bool HasInplaceButton() const { return false; }
    virtual void OnInplaceButtonDown() {}

protected:
    void SetValue(const QString &text);
    PropertyGrid *Grid() const { return m_grid; }

private:
    friend class PropertyGrid;
    QString m_caption;
    QString m_value;
    QString m_description;
    int m_id = 0;
    PropertyGrid *m_grid = nullptr;
    QTreeWidgetItem *m_row = nullptr;
};

// A number bound to a configuration value.
class PropertyGridNumberItem : public PropertyGridItem
{
public:
    PropertyGridNumberItem(const QString &caption, uint32_t *bound);
    uint32_t GetNumber() const { return *m_bound; }
    // Shows n and writes it into the bound value.
    void SetNumber(uint32_t n);
    void OnValueChanged(const QString &text) override;

private:
    uint32_t *m_bound;
};

class PropertyGrid : public QWidget
{
    Q_OBJECT

public:
    enum SortOrder { Categorized, Alphabetical };

    explicit PropertyGrid(QWidget *parent = nullptr);
    ~PropertyGrid() override;

    // Returns the category's number for AddItem.
    int AddCategory(const QString &caption);
    PropertyGridItem *AddItem(int category, std::unique_ptr<PropertyGridItem> item);
    void ExpandCategory(int category);
    bool IsCategoryExpanded(int category) const;

    SortOrder GetSortOrder() const { return m_order; }
    void SetSortOrder(SortOrder order);

    // Items in the order shown (categories left out).
    std::vector<PropertyGridItem *> ShownItems() const;
    PropertyGridItem *FindItem(const QString &caption) const;
    PropertyGridItem *SelectedItem() const;
    void SelectItem(PropertyGridItem *item);
    // The text shown in the value column of the item's row.
    QString ShownValue(const PropertyGridItem *item) const;
    QString DescriptionShown() const;
    QTreeWidget *Tree() const { return m_tree; }
    // The width that shows every caption whole beside a value of ten digits
    // and its button, in the language in use.
    int ContentWidth() const;

    // Refreshes an item's row after its value changed.
    void RefreshItem(PropertyGridItem *item);
    void SetCategoryCaption(int category, const QString &caption);
    // Shows the captions and descriptions as they are now (after a change
    // of language), keeping the selection and what is expanded.
    void Relabel();

signals:
    void valueChanged(PropertyGridItem *item);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Category {
        QString caption;
        QTreeWidgetItem *row = nullptr;
        bool expanded = false;
        std::vector<std::unique_ptr<PropertyGridItem>> items;
    };
    friend class PropertyGridDelegate;
    PropertyGridItem *ItemOfRow(const QTreeWidgetItem *row) const;
    QTreeWidgetItem *NewRow(PropertyGridItem *item);
    void AddButton(PropertyGridItem *item);
    void Rebuild();
    void ShowDescription();
    void Commit(PropertyGridItem *item, const QString &text);

    QTreeWidget *m_tree;
    QLabel *m_descCaption;
    QLabel *m_descText;
    std::vector<Category> m_categories;
    SortOrder m_order = Categorized;
    int m_captionColumn = 120;   // the caption column's width that shows every caption
};
