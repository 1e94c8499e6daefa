#include "commandtable.h"

#include "commandids.h"

namespace {
constexpr QStyle::StandardPixmap NO_ICON = QStyle::SP_CustomBase;
}

const QList<CommandInfo> &CommandTable()
{
    static const QList<CommandInfo> table = {
        // File
        {ID_FILE_NEW, u"신규(&N)\tCtrl+N", u"建立新文档", u"新建", "Ctrl+N", "document-new", QStyle::SP_FileIcon, false},
        {ID_FILE_OPEN, u"열기(&O)...\tCtrl+O", u"打开一个现有文档", u"打开", "Ctrl+O", "document-open", QStyle::SP_DialogOpenButton, false},
        {ID_FILE_SAVE, u"저장(&S)\tCtrl+S", u"保存活动文档", u"保存", "Ctrl+S", "document-save", QStyle::SP_DialogSaveButton, false},
        {ID_FILE_SAVE_AS, u"새이름(&A)...", u"将活动文档以一个新文件名保存", u"另存为", "", "document-save-as", NO_ICON, false},
        {ID_FILE_EXPORT_TEXT, u"문서로저장하기...", u"극본을 문서파일(*.txt)로 저장합니다", u"문서로저장", "", nullptr, NO_ICON, false},
        {ID_FILE_CLOSE, u"닫기(&C)", u"关闭活动文档", u"关闭", "", "document-close", NO_ICON, false},
        {ID_WINDOW_CLOSE_ALL, u"전부닫기(&L)", u"열린 문서를 모두 닫습니다", u"전부닫기", "", nullptr, NO_ICON, false},
        {ID_FILE_PRINT, u"打印(&P)...", u"打印活动文档", u"打印", "", "document-print", NO_ICON, false},
        {ID_APP_EXIT, u"종료(&X)", u"退出应用程序；提示保存文档", u"退出", "", "application-exit", NO_ICON, false},
        // Edit
        {ID_EDIT_UNDO, u"실행 취소(&Z)\tCtrl+Z", u"실행 취소", u"실행 취소", "Ctrl+Z;Alt+Backspace", "edit-undo", QStyle::SP_ArrowBack, false},
        {ID_EDIT_REDO, u"다시 실행(&R)\tCtrl+Y", u"다시 실행", u"다시 실행", "Ctrl+Y;Ctrl+Shift+Z", "edit-redo", QStyle::SP_ArrowForward, false},
        {ID_EDIT_EDIT, u"수정(&E)\tCtrl+E", u"항목수정", u"", "Ctrl+E", nullptr, NO_ICON, false},
        {ID_EDIT_INSERT, u"추가(&I)...\tCtrl+I", u"항목추가", u"", "Ctrl+I", nullptr, NO_ICON, false},
        {ID_EDIT_INSERT_SUBEVENT, u"자사건추가(&S)...", u"신규사건", u"", "", nullptr, NO_ICON, false},
        {ID_EDIT_DELETE, u"삭제(&D)\tDel", u"항목삭제", u"", "Del", nullptr, NO_ICON, false},
        {ID_EDIT_MOVE_UP, u"상승(&U)\tCtrl+UP", u"항목상승", u"", "Ctrl+Up", nullptr, NO_ICON, false},
        {ID_EDIT_MOVE_DOWN, u"하락(&D)\tCtrl+DOWN", u"항목하강", u"", "Ctrl+Down", nullptr, NO_ICON, false},
        {ID_EDIT_CUT, u"자름(&T)\tCtrl+X", u"剪切被选对象并将其置于剪贴板上", u"剪切", "Ctrl+X;Shift+Del", "edit-cut", NO_ICON, false},
        {ID_EDIT_COPY, u"복사(&C)\tCtrl+C", u"复制被选对象并将其置于剪贴板上", u"复制", "Ctrl+C;Ctrl+Ins", "edit-copy", NO_ICON, false},
        {ID_EDIT_PASTE, u"붙임(&P)\tCtrl+V", u"插入剪贴板内容", u"粘贴", "Ctrl+V;Shift+Ins", "edit-paste", NO_ICON, false},
        {ID_EDIT_EXPAND_ALL, u"전부펼침\tCtrl+P", u"항목모두펼침", u"", "Ctrl+P", nullptr, NO_ICON, false},
        {ID_EDIT_GOTO, u"Goto..", u"도전 코드가 가리키는 코드로 이동합니다", u"", "", nullptr, NO_ICON, false},
        // Search
        {ID_SEARCH_FIND, u"찾기(&F)...\tCtrl+F", u"寻找代码", u"", "Ctrl+F", "edit-find", NO_ICON, false},
        {ID_SEARCH_FIND_NEXT, u"다음 찾기(&N)\tF3", u"寻找下一个符合条件的代码", u"", "F3", nullptr, NO_ICON, false},
        {ID_SEARCH_VAR_LIST, u"변량도표(&L)...\tCtrl+L", u"列出剧本中使用的所有变量", u"", "Ctrl+L", nullptr, NO_ICON, false},
        {ID_SEARCH_TEXT, u"내용 찾기(&T)...\tCtrl+Shift+F", u"글, 수, 변량을 모든 줄에서 찾습니다", u"", "Ctrl+Shift+F", nullptr, NO_ICON, false},
        {ID_SEARCH_JUMPS_HERE, u"이곳으로 오는 도전(&J)\tCtrl+Shift+G", u"선택한 코드로 오는 도전을 모두 찾습니다", u"", "Ctrl+Shift+G", nullptr, NO_ICON, false},
        {ID_SEARCH_NEXT_RESULT, u"다음 결과\tF4", u"찾기 결과의 다음 줄로 갑니다", u"", "F4", nullptr, NO_ICON, false},
        {ID_SEARCH_PREV_RESULT, u"이전 결과\tShift+F4", u"찾기 결과의 이전 줄로 갑니다", u"", "Shift+F4", nullptr, NO_ICON, false},
        {ID_SEARCH_BACK, u"뒤로(&B)\tAlt+Left", u"이동하기 전에 있던 코드로 돌아갑니다", u"", "Alt+Left", "go-previous", QStyle::SP_ArrowBack, false},
        {ID_SEARCH_FORWARD, u"앞으로(&O)\tAlt+Right", u"뒤로 가기 전에 있던 코드로 다시 갑니다", u"", "Alt+Right", "go-next", QStyle::SP_ArrowForward, false},
        // Options
        {ID_OPTION_CHAR_LIST, u"인물도표설정...", u"", u"", "", nullptr, NO_ICON, false},
        // View
        {ID_VIEW_TOOLBAR, u"도구표(&T)", u"显示或隐藏工具栏", u"显隐工具栏", "", nullptr, NO_ICON, true},
        {ID_VIEW_STATUS_BAR, u"상태란(&S)", u"显示或隐藏状态栏", u"显隐状态栏", "", nullptr, NO_ICON, true},
        {ID_VIEW_PROPERTIES, u"속성메뉴(&P)", u"속성 창을 보입니다", u"속성", "", nullptr, NO_ICON, true},
        {ID_VIEW_PROBLEMS, u"문제 목록(&L)", u"저장을 막는 문제를 모두 보입니다", u"", "", nullptr, NO_ICON, true},
        // Focus between the document and the properties pane.
        {ID_NEXT_PANE, u"다음 창", u"", u"", "F6", nullptr, NO_ICON, false},
        {ID_PREV_PANE, u"이전 창", u"", u"", "Shift+F6", nullptr, NO_ICON, false},
        // Help
        {ID_APP_ABOUT, u"버전 Quillmark(&A)...", u"显示程序信息，版本号和版权", u"关于", "", "help-about", QStyle::SP_MessageBoxInformation, false},
    };
    return table;
}

const CommandInfo *FindCommand(unsigned id)
{
    for (const CommandInfo &c : CommandTable())
        if (c.id == id)
            return &c;
    return nullptr;
}

QList<QKeySequence> CommandKeys(const CommandInfo &info)
{
    QList<QKeySequence> keys;
    for (const QString &k : QString::fromLatin1(info.keys).split(u';', Qt::SkipEmptyParts))
        keys.append(QKeySequence(k, QKeySequence::PortableText));
    return keys;
}
