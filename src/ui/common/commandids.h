#pragma once
// The command numbers of the menus, the tool bar and the key table. One
// QAction per number is shared by the menu, the tool bar, the context menus
// and the keys; the view says whether a command is enabled and carries it out.

enum CommandId : unsigned {
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT = 57607,
    ID_FILE_MRU_FILE1 = 57616,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_UNDO = 57643,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,

    ID_EDIT_EDIT = 32771,
    ID_EDIT_INSERT = 32772,
    ID_EDIT_DELETE = 32773,
    ID_EDIT_EXPAND_ALL = 32774,
    ID_EDIT_INSERT_SUBEVENT = 32775,
    ID_SEARCH_FIND = 32776,
    ID_SEARCH_FIND_NEXT = 32777,
    ID_SEARCH_VAR_LIST = 32778,
    ID_EDIT_MOVE_UP = 32779,
    ID_EDIT_MOVE_DOWN = 32780,
    ID_OPTION_CHAR_LIST = 32782,
    ID_VIEW_PROPERTIES = 32786,
    ID_WINDOW_CLOSE_ALL = 32787,
    ID_FILE_EXPORT_TEXT = 32791,
    ID_EDIT_GOTO = 32793,

    // Ours: redo has no number in the original tables.
    ID_EDIT_REDO = 57644,
    // Ours: search in the contents and its results.
    ID_SEARCH_TEXT = 32900,
    ID_SEARCH_NEXT_RESULT = 32901,
    ID_SEARCH_PREV_RESULT = 32902,
    ID_SEARCH_JUMPS_HERE = 32903,
    ID_SEARCH_BACK = 32904,
    ID_SEARCH_FORWARD = 32905,
    ID_VIEW_PROBLEMS = 32906,
    ID_SEARCH_GOTO_RECORD = 32907,
    ID_EDIT_AIM_JUMP = 32908,
    ID_VIEW_STORY_MAP = 32909,
    ID_FILE_EXPORT_PO = 32910,
    ID_FILE_IMPORT_PO = 32911,
    ID_VIEW_TRANSLATION_WARNINGS = 32912,
    ID_TOOLS_RUN_SCRIPT = 32913,
};
