#pragma once
// Every message box of the editor goes through here: the caption is the
// program's name, and tests can answer the boxes instead of a user.

#include <functional>

#include <QMessageBox>
#include <QString>

class QWidget;

// Shows a modal box captioned "Quillmark" and returns the button chosen.
QMessageBox::StandardButton ShowMessage(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// Tests install a hook that sees each box instead of the user and answers it.
struct MessageSeen {
    QMessageBox::Icon icon;
    QString text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;   // what Enter answers
};
using MessageHook = std::function<QMessageBox::StandardButton(const MessageSeen &)>;
// Installs hook (an empty one restores the real boxes); returns the previous one.
MessageHook SetMessageHook(MessageHook hook);
