#pragma once
// Runs a JavaScript file on one open document: the objects of docs/scripting.md
// (scenario, its scenes, sections and codes, print, quillmark.version) over
// the document's tree and records, and nothing else of the system: no files,
// processes or network. Every edit goes through the tree commands, and a
// script's edits together are one undo step named after the script; a script
// that throws or is stopped leaves the document as it was.

#include <atomic>
#include <functional>
#include <memory>

#include <QString>

class DocumentSide;
class QObject;
class ScenarioDocument;
struct GameData;

class ScriptRunner
{
public:
    struct Outcome {
        bool ok = false;          // ran to its end
        bool interrupted = false;
        bool changed = false;     // its edits were kept (one step)
        QString error;            // "FILE:LINE:COLUMN: message" (or FILE: message)
    };

    ScriptRunner(ScenarioDocument &doc, const GameData &game);
    ~ScriptRunner();

    // Where print(...) goes, a line at a time; to nowhere by default.
    void SetPrint(std::function<void(const QString &)> print);
    // Runs program (the text of fileName) as one step named stepName. apart:
    // the engine runs on a thread of its own while this one goes on with its
    // events (a window, which must stay able to stop it), answering the
    // script's questions about the document between them; else all here.
    Outcome Run(const QString &program, const QString &fileName, const QString &stepName, bool apart = false);
    // Stops a running script at its next statement (from any thread).
    void Interrupt();

private:
    QString Evaluate(DocumentSide &side, QObject *documentThread, const QString &program, const QString &fileName);

    struct Impl;
    std::unique_ptr<Impl> m;
};

// The engine's version as scripts see it (quillmark.version).
QString ScriptApiVersion();
