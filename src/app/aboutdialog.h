#pragma once
// The about box: the program's icon, name, version and build.

#include <QDialog>

class QLabel;

class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);
    QString VersionText() const;

private:
    QLabel *m_text;
};
