/*
 * Holds the fixed description of every command and the helpers that turn a row into what the user
 * interface needs. The rows keep untranslated source texts and plain key strings, so they never
 * change after they are built. ActionManager walks the table once to create its actions, using
 * CommandKeys for the shortcuts, and again on each Retranslate, when CommandText looks the texts
 * up in the current language.
 */
#include "commandtable.h"

#include "commandids.h"

#include <QCoreApplication>

namespace {
// Marks a row without a style icon: SP_CustomBase is where custom pixmaps start, not a standard
// one, and CommandIcon tests for this same value. A row with a theme name can still get the
// program's own icon, as "edit-cut" does from ":/icons/edit-cut.svg" if that exists. Any other
// fallback value is used before the program's own icon is looked for.
constexpr QStyle::StandardPixmap NO_ICON = QStyle::SP_CustomBase;
}

// Each id may have one row only: ActionManager's map would keep the last duplicate while
// FindCommand returns the first. Its constructor also uses the actions for the tool bar, status
// bar and print commands without a null check, so those rows must stay. A new command for the
// document view must be added to VIEW_COMMANDS as well, or its keys act in the whole window.
const QList<CommandInfo> &CommandTable()
{
    // Built on the first call and kept until the program ends, so references and pointers into it
    // stay valid. QT_TRANSLATE_NOOP only marks a text for extraction and leaves the literal as it
    // is. The key after "\t" in a menu text is for display; the keys field is what works, so
    // change both together. No key may stand in two rows, since Qt triggers neither of two active
    // shortcuts that clash. With an empty tip the name comes from the menu text: "수정(&E)\tCtrl+E"
    // gives "수정".
    static const QList<CommandInfo> table = {
        // File
        {ID_FILE_NEW, QT_TRANSLATE_NOOP("Command", "신규(&N)\tCtrl+N"), QT_TRANSLATE_NOOP("Command", "建立新文档"), QT_TRANSLATE_NOOP("Command", "新建"), "Ctrl+N", "document-new", QStyle::SP_FileIcon, false},
        {ID_FILE_OPEN, QT_TRANSLATE_NOOP("Command", "열기(&O)...\tCtrl+O"), QT_TRANSLATE_NOOP("Command", "打开一个现有文档"), QT_TRANSLATE_NOOP("Command", "打开"), "Ctrl+O", "document-open", QStyle::SP_DialogOpenButton, false},
        {ID_FILE_SAVE, QT_TRANSLATE_NOOP("Command", "저장(&S)\tCtrl+S"), QT_TRANSLATE_NOOP("Command", "保存活动文档"), QT_TRANSLATE_NOOP("Command", "保存"), "Ctrl+S", "document-save", QStyle::SP_DialogSaveButton, false},
        {ID_FILE_SAVE_AS, QT_TRANSLATE_NOOP("Command", "새이름(&A)..."), QT_TRANSLATE_NOOP("Command", "将活动文档以一个新文件名保存"), QT_TRANSLATE_NOOP("Command", "另存为"), "", "document-save-as", NO_ICON, false},
        {ID_FILE_EXPORT_TEXT, QT_TRANSLATE_NOOP("Command", "문서로저장하기..."), QT_TRANSLATE_NOOP("Command", "극본을 문서파일(*.txt)로 저장합니다"), QT_TRANSLATE_NOOP("Command", "문서로저장"), "", nullptr, NO_ICON, false},
        {ID_FILE_EXPORT_PO, QT_TRANSLATE_NOOP("Command", "번역 파일 내보내기..."), QT_TRANSLATE_NOOP("Command", "극본의 문장을 번역 파일(*.po)로 씁니다"), "", "", nullptr, NO_ICON, false},
        {ID_FILE_IMPORT_PO, QT_TRANSLATE_NOOP("Command", "번역 파일 가져오기..."), QT_TRANSLATE_NOOP("Command", "번역 파일(*.po)의 번역을 극본의 문장에 넣습니다"), "", "", nullptr, NO_ICON, false},
        {ID_FILE_CLOSE, QT_TRANSLATE_NOOP("Command", "닫기(&C)"), QT_TRANSLATE_NOOP("Command", "关闭活动文档"), QT_TRANSLATE_NOOP("Command", "关闭"), "", "document-close", NO_ICON, false},
        {ID_WINDOW_CLOSE_ALL, QT_TRANSLATE_NOOP("Command", "전부닫기(&L)"), QT_TRANSLATE_NOOP("Command", "열린 문서를 모두 닫습니다"), QT_TRANSLATE_NOOP("Command", "전부닫기"), "", nullptr, NO_ICON, false},
        {ID_FILE_PRINT, QT_TRANSLATE_NOOP("Command", "打印(&P)..."), QT_TRANSLATE_NOOP("Command", "打印活动文档"), QT_TRANSLATE_NOOP("Command", "打印"), "", "document-print", NO_ICON, false},
        {ID_APP_EXIT, QT_TRANSLATE_NOOP("Command", "종료(&X)\tCtrl+Q"), QT_TRANSLATE_NOOP("Command", "退出应用程序；提示保存文档"), QT_TRANSLATE_NOOP("Command", "退出"), "Ctrl+Q", "application-exit", NO_ICON, false},
        // Edit
        {ID_EDIT_UNDO, QT_TRANSLATE_NOOP("Command", "실행 취소(&Z)\tCtrl+Z"), QT_TRANSLATE_NOOP("Command", "실행 취소"), QT_TRANSLATE_NOOP("Command", "실행 취소"), "Ctrl+Z;Alt+Backspace", "edit-undo", QStyle::SP_ArrowBack, false},
        {ID_EDIT_REDO, QT_TRANSLATE_NOOP("Command", "다시 실행(&R)\tCtrl+Y"), QT_TRANSLATE_NOOP("Command", "다시 실행"), QT_TRANSLATE_NOOP("Command", "다시 실행"), "Ctrl+Y;Ctrl+Shift+Z", "edit-redo", QStyle::SP_ArrowForward, false},
        {ID_EDIT_EDIT, QT_TRANSLATE_NOOP("Command", "수정(&E)\tCtrl+E"), QT_TRANSLATE_NOOP("Command", "항목수정"), "", "Ctrl+E", nullptr, NO_ICON, false},
        {ID_EDIT_INSERT, QT_TRANSLATE_NOOP("Command", "추가(&I)...\tCtrl+I"), QT_TRANSLATE_NOOP("Command", "항목추가"), "", "Ctrl+I", nullptr, NO_ICON, false},
        {ID_EDIT_INSERT_SUBEVENT, QT_TRANSLATE_NOOP("Command", "자사건추가(&S)..."), QT_TRANSLATE_NOOP("Command", "신규사건"), "", "", nullptr, NO_ICON, false},
        {ID_EDIT_DELETE, QT_TRANSLATE_NOOP("Command", "삭제(&D)\tDel"), QT_TRANSLATE_NOOP("Command", "항목삭제"), "", "Del", nullptr, NO_ICON, false},
        {ID_EDIT_MOVE_UP, QT_TRANSLATE_NOOP("Command", "상승(&U)\tCtrl+UP"), QT_TRANSLATE_NOOP("Command", "항목상승"), "", "Ctrl+Up", nullptr, NO_ICON, false},
        {ID_EDIT_MOVE_DOWN, QT_TRANSLATE_NOOP("Command", "하락(&D)\tCtrl+DOWN"), QT_TRANSLATE_NOOP("Command", "항목하강"), "", "Ctrl+Down", nullptr, NO_ICON, false},
        {ID_EDIT_CUT, QT_TRANSLATE_NOOP("Command", "자름(&T)\tCtrl+X"), QT_TRANSLATE_NOOP("Command", "剪切被选对象并将其置于剪贴板上"), QT_TRANSLATE_NOOP("Command", "剪切"), "Ctrl+X;Shift+Del", "edit-cut", NO_ICON, false},
        {ID_EDIT_COPY, QT_TRANSLATE_NOOP("Command", "복사(&C)\tCtrl+C"), QT_TRANSLATE_NOOP("Command", "复制被选对象并将其置于剪贴板上"), QT_TRANSLATE_NOOP("Command", "复制"), "Ctrl+C;Ctrl+Ins", "edit-copy", NO_ICON, false},
        {ID_EDIT_PASTE, QT_TRANSLATE_NOOP("Command", "붙임(&P)\tCtrl+V"), QT_TRANSLATE_NOOP("Command", "插入剪贴板内容"), QT_TRANSLATE_NOOP("Command", "粘贴"), "Ctrl+V;Shift+Ins", "edit-paste", NO_ICON, false},
        {ID_EDIT_EXPAND_ALL, QT_TRANSLATE_NOOP("Command", "전부펼침\tCtrl+P"), QT_TRANSLATE_NOOP("Command", "항목모두펼침"), "", "Ctrl+P", nullptr, NO_ICON, false},
        {ID_EDIT_GOTO, QT_TRANSLATE_NOOP("Command", "Goto..\tF12"), QT_TRANSLATE_NOOP("Command", "도전 코드가 가리키는 코드로 이동합니다"), "", "F12", nullptr, NO_ICON, false},
        {ID_EDIT_AIM_JUMP, QT_TRANSLATE_NOOP("Command", "도전 대상 지정(&A)\tCtrl+Shift+J"), QT_TRANSLATE_NOOP("Command", "선택한 도전이 갈 코드를 트리에서 고릅니다"), "", "Ctrl+Shift+J", nullptr, NO_ICON, false},
        // Search
        {ID_SEARCH_FIND, QT_TRANSLATE_NOOP("Command", "찾기(&F)...\tCtrl+F"), QT_TRANSLATE_NOOP("Command", "寻找代码"), "", "Ctrl+F", "edit-find", NO_ICON, false},
        {ID_SEARCH_FIND_NEXT, QT_TRANSLATE_NOOP("Command", "다음 찾기(&N)\tF3"), QT_TRANSLATE_NOOP("Command", "寻找下一个符合条件的代码"), "", "F3", nullptr, NO_ICON, false},
        {ID_SEARCH_GOTO_RECORD, QT_TRANSLATE_NOOP("Command", "명령ID로 이동(&G)...\tCtrl+G"), QT_TRANSLATE_NOOP("Command", "명령ID(상태란의 번호, quillmark-cli가 찍는 FILE:RECORD)의 코드로 이동합니다"), "", "Ctrl+G", nullptr, NO_ICON, false},
        {ID_SEARCH_VAR_LIST, QT_TRANSLATE_NOOP("Command", "변량도표(&L)...\tCtrl+L"), QT_TRANSLATE_NOOP("Command", "列出剧本中使用的所有变量"), "", "Ctrl+L", nullptr, NO_ICON, false},
        {ID_SEARCH_TEXT, QT_TRANSLATE_NOOP("Command", "내용 찾기(&T)...\tCtrl+Shift+F"), QT_TRANSLATE_NOOP("Command", "글, 수, 변량을 모든 줄에서 찾습니다"), "", "Ctrl+Shift+F", nullptr, NO_ICON, false},
        {ID_SEARCH_JUMPS_HERE, QT_TRANSLATE_NOOP("Command", "이곳으로 오는 도전(&J)\tCtrl+Shift+G"), QT_TRANSLATE_NOOP("Command", "선택한 코드로 오는 도전을 모두 찾습니다"), "", "Ctrl+Shift+G", nullptr, NO_ICON, false},
        {ID_SEARCH_NEXT_RESULT, QT_TRANSLATE_NOOP("Command", "다음 결과\tF4"), QT_TRANSLATE_NOOP("Command", "찾기 결과의 다음 줄로 갑니다"), "", "F4", nullptr, NO_ICON, false},
        {ID_SEARCH_PREV_RESULT, QT_TRANSLATE_NOOP("Command", "이전 결과\tShift+F4"), QT_TRANSLATE_NOOP("Command", "찾기 결과의 이전 줄로 갑니다"), "", "Shift+F4", nullptr, NO_ICON, false},
        {ID_SEARCH_BACK, QT_TRANSLATE_NOOP("Command", "뒤로(&B)\tAlt+Left"), QT_TRANSLATE_NOOP("Command", "이동하기 전에 있던 코드로 돌아갑니다"), "", "Alt+Left", "go-previous", QStyle::SP_ArrowBack, false},
        {ID_SEARCH_FORWARD, QT_TRANSLATE_NOOP("Command", "앞으로(&O)\tAlt+Right"), QT_TRANSLATE_NOOP("Command", "뒤로 가기 전에 있던 코드로 다시 갑니다"), "", "Alt+Right", "go-next", QStyle::SP_ArrowForward, false},
        // Options
        {ID_OPTION_CHAR_LIST, QT_TRANSLATE_NOOP("Command", "인물도표설정..."), "", "", "", nullptr, NO_ICON, false},
        // View
        {ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("Command", "도구표(&T)"), QT_TRANSLATE_NOOP("Command", "显示或隐藏工具栏"), QT_TRANSLATE_NOOP("Command", "显隐工具栏"), "", nullptr, NO_ICON, true},
        {ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("Command", "상태란(&S)"), QT_TRANSLATE_NOOP("Command", "显示或隐藏状态栏"), QT_TRANSLATE_NOOP("Command", "显隐状态栏"), "", nullptr, NO_ICON, true},
        {ID_VIEW_PROPERTIES, QT_TRANSLATE_NOOP("Command", "속성메뉴(&P)"), QT_TRANSLATE_NOOP("Command", "속성 창을 보입니다"), QT_TRANSLATE_NOOP("Command", "속성"), "", nullptr, NO_ICON, true},
        {ID_VIEW_PROBLEMS, QT_TRANSLATE_NOOP("Command", "문제 목록(&L)"), QT_TRANSLATE_NOOP("Command", "저장을 막는 문제를 모두 보입니다"), "", "", nullptr, NO_ICON, true},
        {ID_VIEW_TRANSLATION_WARNINGS, QT_TRANSLATE_NOOP("Command", "번역 없음 경고(&W)"), QT_TRANSLATE_NOOP("Command", "번역 파일을 가져온 뒤에도 번역되지 않은 문장을 문제 목록에 경고로 보입니다"), "", "", nullptr, NO_ICON, true},
        {ID_TOOLS_RUN_SCRIPT, QT_TRANSLATE_NOOP("Command", "스크립트 실행(&R)..."), QT_TRANSLATE_NOOP("Command", "스크립트(*.js)를 이 문서에 실행합니다"), "", "", nullptr, NO_ICON, false},
        {ID_VIEW_STORY_MAP, QT_TRANSLATE_NOOP("Command", "이야기 지도(&M)"), QT_TRANSLATE_NOOP("Command", "섹션과 그 사이의 도전, 극본 전환과 변량을 그림으로 보입니다"), "", "", nullptr, NO_ICON, true},
        // Focus between the document and the properties pane.
        {ID_NEXT_PANE, QT_TRANSLATE_NOOP("Command", "다음 창"), "", "", "F6", nullptr, NO_ICON, false},
        {ID_PREV_PANE, QT_TRANSLATE_NOOP("Command", "이전 창"), "", "", "Shift+F6", nullptr, NO_ICON, false},
        // Help
        {ID_APP_ABOUT, QT_TRANSLATE_NOOP("Command", "버전 Quillmark(&A)..."), QT_TRANSLATE_NOOP("Command", "显示程序信息，版本号和版权"), QT_TRANSLATE_NOOP("Command", "关于"), "", "help-about", QStyle::SP_MessageBoxInformation, false},
    };
    return table;
}

// Searches row by row and returns null for an unknown id. The row belongs to the table, so the
// caller must not delete it.
const CommandInfo *FindCommand(unsigned id)
{
    // Bound by reference on purpose: the address returned must be that of the row, not of a loop
    // copy.
    for (const CommandInfo &c : CommandTable())
        if (c.id == id)
            return &c;
    return nullptr;
}

// The source text itself is the lookup key, together with the context "Command" that the table's
// macros use. Rewording a text in the table therefore loses its translations until they are
// updated too; until then the source text is shown. Nothing is cached, so callers must ask again
// after a change of language.
QString CommandText(const char *source)
{
    return source && *source ? QCoreApplication::translate("Command", source) : QString();
}

// The first sequence becomes the action's primary shortcut and the rest are alternatives:
// "Ctrl+Z;Alt+Backspace" gives two, Ctrl+Z first. An empty string gives an empty list, and so an
// action without keys.
QList<QKeySequence> CommandKeys(const CommandInfo &info)
{
    QList<QKeySequence> keys;
    // PortableText reads the English key names whatever the language or platform. Sequences are
    // split at ';' because a comma inside one means keys pressed one after another.
    for (const QString &k : QString::fromLatin1(info.keys).split(u';', Qt::SkipEmptyParts))
        keys.append(QKeySequence(k, QKeySequence::PortableText));
    return keys;
}
