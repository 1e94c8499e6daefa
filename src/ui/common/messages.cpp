#include "messages.h"

#include <utility>

namespace {
MessageHook &Hook()
{
    static MessageHook hook;
    return hook;
}
}   // namespace

QMessageBox::StandardButton ShowMessage(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton)
{
    if (Hook())
        return Hook()(MessageSeen{icon, text, buttons});
    QMessageBox box(icon, QStringLiteral("Quillmark"), text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

MessageHook SetMessageHook(MessageHook hook)
{
    return std::exchange(Hook(), std::move(hook));
}
