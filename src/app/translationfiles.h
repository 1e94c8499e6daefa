#pragma once
// The File menu's translation files: the active document's texts out to a
// gettext PO file, and a translated PO file's texts back in as one undo step
// "번역 가져오기", in the code page the configuration names. The dialogs,
// the messages and the summary are here; what a PO file changes is the
// parameter layer's.

#include <QObject>

class DocumentFrame;
class QWidget;
struct GameData;

class TranslationFiles : public QObject
{
    Q_OBJECT

public:
    // game: the configuration (its code page) and names; it outlives this.
    TranslationFiles(QWidget *window, const GameData &game, QObject *parent = nullptr);

    // Asks where, then writes the PO file; false when cancelled or refused
    // (after a message saying why).
    bool Export(DocumentFrame *child);
    // Asks for a PO file, then puts its translations in; false when
    // cancelled or refused (after a message naming the PO file's line).
    bool Import(DocumentFrame *child);

signals:
    // A short note for the status bar (the summary of an import).
    void statusMessage(const QString &text);
    // Translations were put into child's document (its warnings may differ).
    void imported(DocumentFrame *child);

private:
    QWidget *m_window;
    const GameData &m_game;
};
