/*
 * Lays out the program icon beside a selectable version label, above one default button that
 * accepts the dialog. The constructor does all the building; VersionText reads the string back
 * from the label, which is its only store.
 */
#include "aboutdialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("关于"));
    auto *icon = new QLabel(this);
    icon->setPixmap(QIcon(QStringLiteral(":/icons/quillmark.svg")).pixmap(48, 48));
    icon->setAccessibleName(QStringLiteral("Quillmark"));
    m_text = new QLabel(QStringLiteral("Quillmark 1.02 (Build 415)"), this);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(tr("确定"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *row = new QHBoxLayout;
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addSpacing(12);
    row->addWidget(m_text, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    // The hint is taken once the layout is filled. A hint of 240 by 110 becomes 300 by 110, as the
    // 0 leaves the height alone.
    setFixedSize(sizeHint().expandedTo(QSize(300, 0)));
}

QString AboutDialog::VersionText() const
{
    return m_text->text();
}
