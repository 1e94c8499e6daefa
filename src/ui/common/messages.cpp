/*
 * Shows a message box and returns the button pressed, or lets an installed hook answer instead.
 * ShowMessage asks the hook first and builds a real box only when the hook is empty;
 * SetMessageHook swaps that same shared hook and hands back the old one, so a caller can restore
 * it.
 */
#include "messages.h"

#include <utility>

#include <QAbstractButton>
#include <QCoreApplication>

namespace {
MessageHook &Hook()
{
    // A local static is constructed on the first call, so the hook works even if it is reached
    // during static initialisation.
    static MessageHook hook;
    return hook;
}
}   // namespace

QMessageBox::StandardButton ShowMessage(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton)
{
    if (Hook())
        return Hook()(MessageSeen{icon, text, buttons, defaultButton});
    QMessageBox box(icon, QStringLiteral("Quillmark"), text, buttons, parent);
    // The texts name the buttons ("[예]를 누르십시오"), so the buttons carry
    // those names, in the language in use, whatever Qt's own say.
    static const std::pair<QMessageBox::StandardButton, const char *> NAMES[] = {
        {QMessageBox::Yes, QT_TRANSLATE_NOOP("Messages", "예(&Y)")},
        {QMessageBox::No, QT_TRANSLATE_NOOP("Messages", "아니요(&N)")},
        {QMessageBox::Cancel, QT_TRANSLATE_NOOP("Messages", "취소")},
        {QMessageBox::Ok, QT_TRANSLATE_NOOP("Messages", "확인")},
        {QMessageBox::YesToAll, QT_TRANSLATE_NOOP("Messages", "모두 저장(&A)")},
        {QMessageBox::NoToAll, QT_TRANSLATE_NOOP("Messages", "모두 저장 안 함(&O)")},
    };
    // button() returns null for a standard button this box was not given, so the names of absent
    // buttons are skipped.
    for (const auto &[button, name] : NAMES)
        if (QAbstractButton *b = box.button(button))
            b->setText(QCoreApplication::translate("Messages", name));
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

MessageHook SetMessageHook(MessageHook hook)
{
    return std::exchange(Hook(), std::move(hook));
}
