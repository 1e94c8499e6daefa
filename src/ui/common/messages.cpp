#include "messages.h"

#include <utility>

#include <QAbstractButton>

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
        return Hook()(MessageSeen{icon, text, buttons, defaultButton});
    QMessageBox box(icon, QStringLiteral("Quillmark"), text, buttons, parent);
    // The texts name the buttons in Korean ("[예]를 누르십시오"); Qt's own
    // names are English unless a translation happens to be installed.
    static const std::pair<QMessageBox::StandardButton, const char16_t *> NAMES[] = {
        {QMessageBox::Yes, u"예(&Y)"},
        {QMessageBox::No, u"아니요(&N)"},
        {QMessageBox::Cancel, u"취소"},
        {QMessageBox::Ok, u"확인"},
    };
    for (const auto &[button, name] : NAMES)
        if (QAbstractButton *b = box.button(button))
            b->setText(QString::fromUtf16(name));
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

MessageHook SetMessageHook(MessageHook hook)
{
    return std::exchange(Hook(), std::move(hook));
}
