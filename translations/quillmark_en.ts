<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ko">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CCharListSetDlg</name>
    <message>
        <source>인물도표설정</source>
        <translation>Character Table Settings</translation>
    </message>
    <message>
        <source>인물도표</source>
        <translation>Character table</translation>
    </message>
</context>
<context>
    <name>CCodeEditDlg</name>
    <message>
        <source>게임의 코드 페이지에 없는 문자 %1 때문에 이 글은 저장되지 않습니다.</source>
        <translation>This text is not saved: the game&apos;s code page has no character %1.</translation>
    </message>
    <message>
        <source>변량 목록이 아니어서 저장되지 않습니다. 쉼표로 나눈 수만 쓰십시오 (예: 1,,2).</source>
        <translation>Not a variable list, so it is not saved. Write only numbers separated by commas (for example 1,,2).</translation>
    </message>
    <message>
        <source>변량 목록이 아니어서 저장되지 않습니다. 쉼표 하나로 나눈 수만 쓰십시오 (예: 1,2,3).</source>
        <translation>Not a variable list, so it is not saved. Write only numbers separated by single commas (for example 1,2,3).</translation>
    </message>
    <message>
        <source>범위 0 ~ 65535 밖의 값은 빠집니다: %1</source>
        <translation>Values outside 0 to 65535 are left out: %1</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>수정-</source>
        <translation>Edit - </translation>
    </message>
    <message>
        <source>대입선택</source>
        <translation>Choose Assignment</translation>
    </message>
    <message>
        <source>true변량 </source>
        <translation>true variable </translation>
    </message>
    <message>
        <source>false변량</source>
        <translation>false variable</translation>
    </message>
    <message>
        <source>무장 목록</source>
        <translation>Character list</translation>
    </message>
    <message>
        <source>대입</source>
        <translation>Assignment</translation>
    </message>
    <message>
        <source>출전제한</source>
        <translation>Limit sorties</translation>
    </message>
    <message>
        <source>인물제한</source>
        <translation>Character limit</translation>
    </message>
    <message>
        <source>강제출전</source>
        <translation>Must go</translation>
    </message>
    <message>
        <source>출전불가능</source>
        <translation>Cannot go</translation>
    </message>
    <message>
        <source>무장</source>
        <translation>Character</translation>
    </message>
    <message>
        <source>%1: %2
그 문자를 지우거나 바꾼 뒤 다시 확인을 누르십시오. 취소를 누르면 아무것도 바뀌지 않습니다.</source>
        <translation>%1: %2
Delete or replace that character and press OK again. Cancel changes nothing.</translation>
    </message>
    <message>
        <source>%1: %2
그 값을 고친 뒤 다시 확인을 누르십시오. 취소를 누르면 아무것도 바뀌지 않습니다.</source>
        <translation>%1: %2
Correct that value and press OK again. Cancel changes nothing.</translation>
    </message>
    <message>
        <source>이 값은 저장되지 않습니다. 허용 범위: %1</source>
        <translation>This value is not saved. Allowed range: %1</translation>
    </message>
</context>
<context>
    <name>CCodeVarList</name>
    <message>
        <source>결정</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>변량도표</source>
        <translation>Variable Table</translation>
    </message>
    <message>
        <source>변량</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>용도</source>
        <translation>Use</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>톨미라전극본파일 (*.eex)</source>
        <translation>Scenario files (*.eex)</translation>
    </message>
    <message>
        <source>문서파일 (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>打开该文档</source>
        <translation>Opens this document</translation>
    </message>
    <message>
        <source>파일(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>편집(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>검색(&amp;S)</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>항목(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>보기(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>보조(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>시스템 설정</source>
        <translation>System setting</translation>
    </message>
    <message>
        <source>원문 (번역 없음)</source>
        <translation>Source texts (untranslated)</translation>
    </message>
    <message>
        <source>최근파일</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>메뉴</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>문서</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>도구표</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>명령ID:%1</source>
        <translation>Command ID:%1</translation>
    </message>
    <message>
        <source>명령ID</source>
        <translation>Command ID</translation>
    </message>
    <message>
        <source>문제 수</source>
        <translation>Problem count</translation>
    </message>
    <message>
        <source>속성</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>찾기 결과</source>
        <translation>Search results</translation>
    </message>
    <message>
        <source>실행 취소</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>다시 실행</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>시스템 기본값 (%1)</source>
        <translation>System default (%1)</translation>
    </message>
    <message>
        <source>코드 페이지 949 (한국어)</source>
        <translation>Code page 949 (Korean)</translation>
    </message>
    <message>
        <source>코드 페이지 950 (중국어 번체)</source>
        <translation>Code page 950 (Traditional Chinese)</translation>
    </message>
    <message>
        <source>인코딩(&amp;E):</source>
        <translation>&amp;Encoding:</translation>
    </message>
    <message>
        <source>%1
문서로 저장하지 못했습니다. 이미 있던 파일은 바뀌지 않았습니다.
(%2)</source>
        <translation>%1
The text could not be saved. The file already there was not changed.
(%2)</translation>
    </message>
    <message>
        <source>是否保存对 %1 的更改?</source>
        <translation>Save changes to %1?</translation>
    </message>
    <message>
        <source>문제</source>
        <translation>Problems</translation>
    </message>
    <message>
        <source>오류 %1, 경고 %2</source>
        <translation>Errors %1, warnings %2</translation>
    </message>
    <message>
        <source>문제 (%1)</source>
        <translation>Problems (%1)</translation>
    </message>
    <message>
        <source>이곳으로 오는 도전이 없습니다</source>
        <translation>No jump leads here</translation>
    </message>
    <message>
        <source>이 코드는 이제 문서에 없습니다</source>
        <translation>This code is no longer in the document</translation>
    </message>
    <message>
        <source>data.e5 (인물과 물품의 이름)</source>
        <translation>data.e5 (the names of characters and items)</translation>
    </message>
    <message>
        <source>ekd5.exe (병종의 이름)</source>
        <translation>ekd5.exe (the names of troop types)</translation>
    </message>
    <message>
        <source>%1
이 폴더에서 다음 파일을 찾지 못했습니다:
%2

그 이름들은 기본값으로 보입니다.</source>
        <translation>%1
These files were not found in this folder:
%2

Those names are shown with their defaults.</translation>
    </message>
</context>
<context>
    <name>CPlotwrightApp</name>
    <message>
        <source>%1
설정을 저장하지 못했습니다. 이번에 바꾼 설정은 다음 실행에 남지 않습니다.</source>
        <translation>%1
The configuration could not be saved. The settings changed this time will not be kept for the next run.</translation>
    </message>
</context>
<context>
    <name>CPlotwrightView</name>
    <message>
        <source>명령ID:%1</source>
        <translation>Command ID:%1</translation>
    </message>
</context>
<context>
    <name>CProblemModel</name>
    <message>
        <source>오류: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>경고: %1</source>
        <translation>Warning: %1</translation>
    </message>
    <message>
        <source>문제</source>
        <translation>Problems</translation>
    </message>
    <message>
        <source>문서</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>줄</source>
        <translation>Line</translation>
    </message>
</context>
<context>
    <name>CProblemsPane</name>
    <message>
        <source>문제 목록</source>
        <translation>Problem list</translation>
    </message>
    <message>
        <source>보이지 않는 문제</source>
        <translation>Problems not shown</translation>
    </message>
    <message>
        <source>문제 %1개 중 %2개만 보임: 오류는 모두, 경고는 문서의 앞쪽부터</source>
        <translation>Showing %2 of %1 problems: every error, and the warnings from the start of each document</translation>
    </message>
</context>
<context>
    <name>CPropertiesPane</name>
    <message>
        <source>현톨미라전경로선택</source>
        <translation>Choose the Game Folder</translation>
    </message>
    <message>
        <source>극본수</source>
        <translation>Scenarios</translation>
    </message>
    <message>
        <source>음악수</source>
        <translation>Music tracks</translation>
    </message>
    <message>
        <source>법술수</source>
        <translation>Spells</translation>
    </message>
    <message>
        <source>SE음향수</source>
        <translation>SE sounds</translation>
    </message>
    <message>
        <source>SE_M음향수</source>
        <translation>SE_M sounds</translation>
    </message>
    <message>
        <source>SE_E음향수</source>
        <translation>SE_E sounds</translation>
    </message>
    <message>
        <source>동화수</source>
        <translation>Movies</translation>
    </message>
    <message>
        <source>외배경수</source>
        <translation>Outdoor backgrounds</translation>
    </message>
    <message>
        <source>내배경수</source>
        <translation>Indoor backgrounds</translation>
    </message>
    <message>
        <source>지도인물형상수</source>
        <translation>Map figures</translation>
    </message>
    <message>
        <source>인물등급</source>
        <translation>Character levels</translation>
    </message>
    <message>
        <source>보물등급</source>
        <translation>Treasure levels</translation>
    </message>
    <message>
        <source>MCall법술</source>
        <translation>MCall spells</translation>
    </message>
    <message>
        <source>Logo.e5그림수</source>
        <translation>Logo.e5 pictures</translation>
    </message>
    <message>
        <source>속성 도구표</source>
        <translation>Properties toolbar</translation>
    </message>
    <message>
        <source>분류순</source>
        <translation>Categorized</translation>
    </message>
    <message>
        <source>가나다순</source>
        <translation>Alphabetical</translation>
    </message>
    <message>
        <source>속성 페이지</source>
        <translation>Property pages</translation>
    </message>
    <message>
        <source>설치</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>톨미라전경로</source>
        <translation>Game folder</translation>
    </message>
    <message>
        <source>현재설치된경로</source>
        <translation>The folder the game is installed in</translation>
    </message>
    <message>
        <source>전체변량상한</source>
        <translation>Upper limits</translation>
    </message>
    <message>
        <source>유효범위 %1~%2</source>
        <translation>Valid range %1 to %2</translation>
    </message>
</context>
<context>
    <name>CPropertyGrid</name>
    <message>
        <source>속성</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>설명</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>%1 찾아보기</source>
        <translation>Browse for %1</translation>
    </message>
    <message>
        <source>찾아보기 (Enter)</source>
        <translation>Browse (Enter)</translation>
    </message>
    <message>
        <source>(없음)</source>
        <translation>(none)</translation>
    </message>
</context>
<context>
    <name>CScenarioModel</name>
    <message>
        <source>오류: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>경고: %1</source>
        <translation>Warning: %1</translation>
    </message>
</context>
<context>
    <name>CSearchPane</name>
    <message>
        <source>찾을 내용</source>
        <translation>Find what</translation>
    </message>
    <message>
        <source>범위</source>
        <translation>Scope</translation>
    </message>
    <message>
        <source>줄 전체</source>
        <translation>Whole line</translation>
    </message>
    <message>
        <source>글</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>수</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>변량</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>대소문자 구분</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>정규식</source>
        <translation>Regular expression</translation>
    </message>
    <message>
        <source>열린 문서 전체</source>
        <translation>All open documents</translation>
    </message>
    <message>
        <source>찾기 결과 목록</source>
        <translation>Search result list</translation>
    </message>
    <message>
        <source>찾는 중</source>
        <translation>Searching</translation>
    </message>
    <message>
        <source>찾기 요약</source>
        <translation>Search summary</translation>
    </message>
    <message>
        <source>%1개 찾음</source>
        <translation>%1 found</translation>
    </message>
    <message>
        <source>찾는 중... %1개 찾음 (Esc: 중지)</source>
        <translation>Searching... %1 found (Esc: stop)</translation>
    </message>
    <message>
        <source>%1개 찾음 (중지됨)</source>
        <translation>%1 found (stopped)</translation>
    </message>
    <message>
        <source>찾지 못했습니다</source>
        <translation>Nothing found</translation>
    </message>
</context>
<context>
    <name>CSearchResultModel</name>
    <message>
        <source>삭제된 코드</source>
        <translation>Deleted code</translation>
    </message>
    <message>
        <source>이 코드는 이제 문서에 없습니다: %1</source>
        <translation>This code is no longer in the document: %1</translation>
    </message>
    <message>
        <source>문서</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>위치</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>줄</source>
        <translation>Line</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>quillmark-cli: cannot read configuration file &apos;%1&apos;</source>
        <translation>quillmark-cli: cannot read configuration file &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot open: no such file</source>
        <translation>cannot open: no such file</translation>
    </message>
    <message>
        <source>cannot open: is a directory</source>
        <translation>cannot open: is a directory</translation>
    </message>
    <message>
        <source>cannot open: not a regular file</source>
        <translation>cannot open: not a regular file</translation>
    </message>
    <message>
        <source>cannot open: not readable</source>
        <translation>cannot open: not readable</translation>
    </message>
    <message>
        <source>usage: quillmark-cli check [--problems] FILE|FOLDER...</source>
        <translation>usage: quillmark-cli check [--problems] FILE|FOLDER...</translation>
    </message>
    <message>
        <source>usage: quillmark-cli dump FILE</source>
        <translation>usage: quillmark-cli dump FILE</translation>
    </message>
    <message>
        <source>usage: quillmark-cli export IN OUT.txt [--encoding NAME]</source>
        <translation>usage: quillmark-cli export IN OUT.txt [--encoding NAME]</translation>
    </message>
    <message>
        <source>usage: quillmark-cli grep [-i] [-E] [--scope line|text|number|var] PATTERN FILE|FOLDER...</source>
        <translation>usage: quillmark-cli grep [-i] [-E] [--scope line|text|number|var] PATTERN FILE|FOLDER...</translation>
    </message>
    <message>
        <source>quillmark-cli grep: unknown scope (line, text, number or var)</source>
        <translation>quillmark-cli grep: unknown scope (line, text, number or var)</translation>
    </message>
    <message>
        <source>quillmark-cli grep: %1</source>
        <translation>quillmark-cli grep: %1</translation>
    </message>
    <message>
        <source>cannot be read as a scenario</source>
        <translation>cannot be read as a scenario</translation>
    </message>
    <message>
        <source>usage: quillmark-cli names</source>
        <translation>usage: quillmark-cli names</translation>
    </message>
    <message>
        <source>quillmark-cli: not saved: %1</source>
        <translation>quillmark-cli: not saved: %1</translation>
    </message>
    <message>
        <source> (item: record %1, code %2, level %3)</source>
        <translation> (item: record %1, code %2, level %3)</translation>
    </message>
    <message>
        <source>usage: quillmark-cli roundtrip IN OUT</source>
        <translation>usage: quillmark-cli roundtrip IN OUT</translation>
    </message>
    <message>
        <source>usage: quillmark-cli new OUT</source>
        <translation>usage: quillmark-cli new OUT</translation>
    </message>
    <message>
        <source>check [--problems] FILE|FOLDER...  load each file (a folder: each file in it) and report OK or the load error; --problems: list what would refuse a save</source>
        <translation>check [--problems] FILE|FOLDER...  load each file (a folder: each file in it) and report OK or the load error; --problems: list what would refuse a save</translation>
    </message>
    <message>
        <source>dump FILE                print every record, then the load result</source>
        <translation>dump FILE                print every record, then the load result</translation>
    </message>
    <message>
        <source>names                    print charCount, itemCount and the troop names read from the game</source>
        <translation>names                    print charCount, itemCount and the troop names read from the game</translation>
    </message>
    <message>
        <source>roundtrip IN OUT         open IN as the editor does and save it to OUT as Save does</source>
        <translation>roundtrip IN OUT         open IN as the editor does and save it to OUT as Save does</translation>
    </message>
    <message>
        <source>new OUT                  save the scenario of a new document to OUT</source>
        <translation>new OUT                  save the scenario of a new document to OUT</translation>
    </message>
    <message>
        <source>export IN OUT.txt [--encoding NAME]  write the text listing of IN (locale encoding by default)</source>
        <translation>export IN OUT.txt [--encoding NAME]  write the text listing of IN (locale encoding by default)</translation>
    </message>
    <message>
        <source>grep [-i] [-E] [--scope line|text|number|var] PATTERN FILE|FOLDER...  print the codes that match</source>
        <translation>grep [-i] [-E] [--scope line|text|number|var] PATTERN FILE|FOLDER...  print the codes that match</translation>
    </message>
    <message>
        <source>usage: quillmark-cli [--config FILE] [--game-dir DIR] COMMAND [ARGS]</source>
        <translation>usage: quillmark-cli [--config FILE] [--game-dir DIR] COMMAND [ARGS]</translation>
    </message>
    <message>
        <source>commands:</source>
        <translation>commands:</translation>
    </message>
    <message>
        <source>options:</source>
        <translation>options:</translation>
    </message>
    <message>
        <source>--config FILE            the configuration file to read</source>
        <translation>--config FILE            the configuration file to read</translation>
    </message>
    <message>
        <source>--game-dir DIR           the game folder (overrides the configuration)</source>
        <translation>--game-dir DIR           the game folder (overrides the configuration)</translation>
    </message>
    <message>
        <source>--help                   show this help</source>
        <translation>--help                   show this help</translation>
    </message>
    <message>
        <source>quillmark-cli: unknown or incomplete option &apos;%1&apos;</source>
        <translation>quillmark-cli: unknown or incomplete option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>quillmark-cli: no command given</source>
        <translation>quillmark-cli: no command given</translation>
    </message>
    <message>
        <source>usage: quillmark-cli %1</source>
        <translation>usage: quillmark-cli %1</translation>
    </message>
    <message>
        <source>quillmark-cli: unknown command &apos;%1&apos;</source>
        <translation>quillmark-cli: unknown command &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>신규(&amp;N)	Ctrl+N</source>
        <translation>&amp;New	Ctrl+N</translation>
    </message>
    <message>
        <source>建立新文档</source>
        <translation>Creates a new document</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>열기(&amp;O)...	Ctrl+O</source>
        <translation>&amp;Open...	Ctrl+O</translation>
    </message>
    <message>
        <source>打开一个现有文档</source>
        <translation>Opens an existing document</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>저장(&amp;S)	Ctrl+S</source>
        <translation>&amp;Save	Ctrl+S</translation>
    </message>
    <message>
        <source>保存活动文档</source>
        <translation>Saves the active document</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>새이름(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>将活动文档以一个新文件名保存</source>
        <translation>Saves the active document under a new name</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>문서로저장하기...</source>
        <translation>Save as &amp;Text...</translation>
    </message>
    <message>
        <source>극본을 문서파일(*.txt)로 저장합니다</source>
        <translation>Saves the scenario as a text file (*.txt)</translation>
    </message>
    <message>
        <source>문서로저장</source>
        <translation>Save as Text</translation>
    </message>
    <message>
        <source>닫기(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>关闭活动文档</source>
        <translation>Closes the active document</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>전부닫기(&amp;L)</source>
        <translation>Close A&amp;ll</translation>
    </message>
    <message>
        <source>열린 문서를 모두 닫습니다</source>
        <translation>Closes every open document</translation>
    </message>
    <message>
        <source>전부닫기</source>
        <translation>Close All</translation>
    </message>
    <message>
        <source>打印(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>打印活动文档</source>
        <translation>Prints the active document</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>종료(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>退出应用程序；提示保存文档</source>
        <translation>Quits the program; asks to save the documents</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>실행 취소(&amp;Z)	Ctrl+Z</source>
        <translation>&amp;Undo	Ctrl+Z</translation>
    </message>
    <message>
        <source>실행 취소</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>다시 실행(&amp;R)	Ctrl+Y</source>
        <translation>&amp;Redo	Ctrl+Y</translation>
    </message>
    <message>
        <source>다시 실행</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>수정(&amp;E)	Ctrl+E</source>
        <translation>&amp;Edit...	Ctrl+E</translation>
    </message>
    <message>
        <source>항목수정</source>
        <translation>Edits the item</translation>
    </message>
    <message>
        <source>추가(&amp;I)...	Ctrl+I</source>
        <translation>&amp;Insert...	Ctrl+I</translation>
    </message>
    <message>
        <source>항목추가</source>
        <translation>Inserts an item</translation>
    </message>
    <message>
        <source>자사건추가(&amp;S)...</source>
        <translation>Insert &amp;Sub-event...</translation>
    </message>
    <message>
        <source>신규사건</source>
        <translation>New sub-event</translation>
    </message>
    <message>
        <source>삭제(&amp;D)	Del</source>
        <translation>&amp;Delete	Del</translation>
    </message>
    <message>
        <source>항목삭제</source>
        <translation>Deletes the item</translation>
    </message>
    <message>
        <source>상승(&amp;U)	Ctrl+UP</source>
        <translation>&amp;Move Up	Ctrl+UP</translation>
    </message>
    <message>
        <source>항목상승</source>
        <translation>Moves the item up</translation>
    </message>
    <message>
        <source>하락(&amp;D)	Ctrl+DOWN</source>
        <translation>Move Do&amp;wn	Ctrl+DOWN</translation>
    </message>
    <message>
        <source>항목하강</source>
        <translation>Moves the item down</translation>
    </message>
    <message>
        <source>자름(&amp;T)	Ctrl+X</source>
        <translation>Cu&amp;t	Ctrl+X</translation>
    </message>
    <message>
        <source>剪切被选对象并将其置于剪贴板上</source>
        <translation>Cuts the selection and puts it on the clipboard</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>복사(&amp;C)	Ctrl+C</source>
        <translation>&amp;Copy	Ctrl+C</translation>
    </message>
    <message>
        <source>复制被选对象并将其置于剪贴板上</source>
        <translation>Copies the selection and puts it on the clipboard</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>붙임(&amp;P)	Ctrl+V</source>
        <translation>&amp;Paste	Ctrl+V</translation>
    </message>
    <message>
        <source>插入剪贴板内容</source>
        <translation>Inserts the clipboard&apos;s contents</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>전부펼침	Ctrl+P</source>
        <translation>E&amp;xpand All	Ctrl+P</translation>
    </message>
    <message>
        <source>항목모두펼침</source>
        <translation>Expands everything under the item</translation>
    </message>
    <message>
        <source>Goto..</source>
        <translation>&amp;Go to Jump Target</translation>
    </message>
    <message>
        <source>도전 코드가 가리키는 코드로 이동합니다</source>
        <translation>Goes to the code the jump code points at</translation>
    </message>
    <message>
        <source>찾기(&amp;F)...	Ctrl+F</source>
        <translation>&amp;Find...	Ctrl+F</translation>
    </message>
    <message>
        <source>寻找代码</source>
        <translation>Finds a code</translation>
    </message>
    <message>
        <source>다음 찾기(&amp;N)	F3</source>
        <translation>Find &amp;Next	F3</translation>
    </message>
    <message>
        <source>寻找下一个符合条件的代码</source>
        <translation>Finds the next code that matches</translation>
    </message>
    <message>
        <source>변량도표(&amp;L)...	Ctrl+L</source>
        <translation>Variab&amp;le Table...	Ctrl+L</translation>
    </message>
    <message>
        <source>列出剧本中使用的所有变量</source>
        <translation>Lists every variable the scenario uses</translation>
    </message>
    <message>
        <source>내용 찾기(&amp;T)...	Ctrl+Shift+F</source>
        <translation>Find in &amp;Text...	Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>글, 수, 변량을 모든 줄에서 찾습니다</source>
        <translation>Finds text, numbers and variables in every line</translation>
    </message>
    <message>
        <source>이곳으로 오는 도전(&amp;J)	Ctrl+Shift+G</source>
        <translation>&amp;Jumps to Here	Ctrl+Shift+G</translation>
    </message>
    <message>
        <source>선택한 코드로 오는 도전을 모두 찾습니다</source>
        <translation>Finds every jump to the selected code</translation>
    </message>
    <message>
        <source>다음 결과	F4</source>
        <translation>Next Result	F4</translation>
    </message>
    <message>
        <source>찾기 결과의 다음 줄로 갑니다</source>
        <translation>Goes to the next line of the search results</translation>
    </message>
    <message>
        <source>이전 결과	Shift+F4</source>
        <translation>Previous Result	Shift+F4</translation>
    </message>
    <message>
        <source>찾기 결과의 이전 줄로 갑니다</source>
        <translation>Goes to the previous line of the search results</translation>
    </message>
    <message>
        <source>뒤로(&amp;B)	Alt+Left</source>
        <translation>&amp;Back	Alt+Left</translation>
    </message>
    <message>
        <source>이동하기 전에 있던 코드로 돌아갑니다</source>
        <translation>Returns to the code you were at before the jump</translation>
    </message>
    <message>
        <source>앞으로(&amp;O)	Alt+Right</source>
        <translation>F&amp;orward	Alt+Right</translation>
    </message>
    <message>
        <source>뒤로 가기 전에 있던 코드로 다시 갑니다</source>
        <translation>Goes again to the code you were at before going back</translation>
    </message>
    <message>
        <source>인물도표설정...</source>
        <translation>Character Table Settings...</translation>
    </message>
    <message>
        <source>도구표(&amp;T)</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>显示或隐藏工具栏</source>
        <translation>Shows or hides the toolbar</translation>
    </message>
    <message>
        <source>显隐工具栏</source>
        <translation>Show or Hide the Toolbar</translation>
    </message>
    <message>
        <source>상태란(&amp;S)</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>显示或隐藏状态栏</source>
        <translation>Shows or hides the status bar</translation>
    </message>
    <message>
        <source>显隐状态栏</source>
        <translation>Show or Hide the Status Bar</translation>
    </message>
    <message>
        <source>속성메뉴(&amp;P)</source>
        <translation>&amp;Properties</translation>
    </message>
    <message>
        <source>속성 창을 보입니다</source>
        <translation>Shows the properties pane</translation>
    </message>
    <message>
        <source>속성</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>문제 목록(&amp;L)</source>
        <translation>Problem &amp;List</translation>
    </message>
    <message>
        <source>저장을 막는 문제를 모두 보입니다</source>
        <translation>Shows every problem that would stop a save</translation>
    </message>
    <message>
        <source>다음 창</source>
        <translation>Next Pane</translation>
    </message>
    <message>
        <source>이전 창</source>
        <translation>Previous Pane</translation>
    </message>
    <message>
        <source>버전 Quillmark(&amp;A)...</source>
        <translation>&amp;About Quillmark...</translation>
    </message>
    <message>
        <source>显示程序信息，版本号和版权</source>
        <translation>Shows the program&apos;s information, version and copyright</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Ready</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>파일을 열 수 없습니다. 파일 이름에 이 시스템의 문자 설정으로 나타낼 수 없는 문자가 있습니다.
파일 이름을 바꾼 뒤 다시 여십시오.</source>
        <translation>The file cannot be opened: its name has characters this system&apos;s character set cannot show.
Rename the file and open it again.</translation>
    </message>
    <message>
        <source>파일을 열 수 없습니다. 이 이름의 파일이 없습니다.
지워지거나 옮겨지지 않았는지 확인하십시오.</source>
        <translation>The file cannot be opened: there is no file by this name.
Check that it was not deleted or moved.</translation>
    </message>
    <message>
        <source>폴더는 열 수 없습니다.
폴더 안의 극본 파일(*.eex)을 골라 여십시오.</source>
        <translation>A folder cannot be opened.
Choose a scenario file (*.eex) in the folder.</translation>
    </message>
    <message>
        <source>파일을 열 수 없습니다. 보통 파일이 아닌 장치나 파이프입니다.
극본 파일(*.eex)을 골라 여십시오.</source>
        <translation>The file cannot be opened: it is a device or a pipe, not a plain file.
Choose a scenario file (*.eex).</translation>
    </message>
    <message>
        <source>파일을 열 수 없습니다. 이 파일을 읽을 권한이 없습니다.
파일의 권한을 확인하십시오.</source>
        <translation>The file cannot be opened: you have no permission to read it.
Check the file&apos;s permissions.</translation>
    </message>
    <message>
        <source>파일을 열 수 없습니다.
(%1)</source>
        <translation>The file cannot be opened.
(%1)</translation>
    </message>
    <message>
        <source>극본 파일이 아닙니다. 빈 파일(0바이트)입니다.
극본 파일(*.eex)을 골라 여십시오.</source>
        <translation>This is not a scenario file: it is empty (0 bytes).
Choose a scenario file (*.eex).</translation>
    </message>
    <message>
        <source>극본 파일이 아닙니다. 파일 첫머리에 극본 파일 표시(EEX)가 없습니다.
극본 파일(*.eex)을 골라 여십시오.</source>
        <translation>This is not a scenario file: it does not begin with the scenario mark (EEX).
Choose a scenario file (*.eex).</translation>
    </message>
    <message>
        <source>파일을 읽지 못했습니다.</source>
        <translation>The file could not be read.</translation>
    </message>
    <message>
        <source>코드 %1 %2</source>
        <translation>code %1 %2</translation>
    </message>
    <message>
        <source>다른 문서에서 붙여 넣은 이동: 그 문서에서는 %1(으)로 갔으나 여기서는 %2(으)로 감</source>
        <translation>Jump pasted from another document: it went to %1 there but goes to %2 here</translation>
    </message>
    <message>
        <source>如果Scene下只有一个Section，那么这个Section下只能跟Code2와Code0</source>
        <translation>When a Scene has only one Section, that Section may hold only Code2 and Code0</translation>
    </message>
    <message>
        <source>무효인대입</source>
        <translation>Invalid assignment</translation>
    </message>
    <message>
        <source>자사건은 다음을 포함함、Code2와Code12</source>
        <translation>A sub-event holds the following: Code2 and Code12</translation>
    </message>
    <message>
        <source>무효인숫자</source>
        <translation>Invalid number</translation>
    </message>
    <message>
        <source>무효인길이</source>
        <translation>Invalid length</translation>
    </message>
    <message>
        <source>무효인결속</source>
        <translation>Invalid end</translation>
    </message>
    <message>
        <source>해석Section실패</source>
        <translation>Could not read the Section</translation>
    </message>
    <message>
        <source>무효인도전</source>
        <translation>Invalid jump</translation>
    </message>
    <message>
        <source>파일이 잘렸거나 위치·길이가 파일 밖을 가리킴</source>
        <translation>The file is cut short, or an offset or length points outside it</translation>
    </message>
    <message>
        <source>중첩된 블록이 너무 깊음</source>
        <translation>Blocks nested too deep</translation>
    </message>
    <message>
        <source>장면 목록이 같은 데이터를 너무 여러 번 가리킴</source>
        <translation>The scene list points at the same data too many times</translation>
    </message>
    <message>
        <source>미지인착오</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>명령ID:%1</source>
        <translation>Command ID:%1</translation>
    </message>
    <message>
        <source>%1
파일을 저장하지 못했습니다. 원래 파일은 바뀌지 않았습니다.
(%2)</source>
        <translation>%1
The file could not be saved. The original file was not changed.
(%2)</translation>
    </message>
    <message>
        <source>내부 오류: 파일 크기가 맞지 않아 저장하지 않았습니다 (%1 / %2 바이트)</source>
        <translation>Internal error: the file&apos;s size did not match, so it was not saved (%1 / %2 bytes)</translation>
    </message>
    <message>
        <source>수정</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>不能在这里添加代码</source>
        <translation>A code cannot be inserted here</translation>
    </message>
    <message>
        <source>Code0、1、2不能手工添加</source>
        <translation>Code0, 1 and 2 cannot be inserted by hand</translation>
    </message>
    <message>
        <source>Section下的Code2后只能跟测试代码</source>
        <translation>After a Section&apos;s Code2 only test codes may follow</translation>
    </message>
    <message>
        <source>不能在这里添加子事件</source>
        <translation>A sub-event cannot be inserted here</translation>
    </message>
    <message>
        <source>子事件后不能跟Code0、1</source>
        <translation>Code0 and 1 cannot follow a sub-event</translation>
    </message>
    <message>
        <source>子事件后只能跟测试代码、选择框和Code2</source>
        <translation>Only test codes, choice boxes and Code2 may follow a sub-event</translation>
    </message>
    <message>
        <source>자사건추가</source>
        <translation>Insert sub-event</translation>
    </message>
    <message>
        <source>事件结束代码不允许删除</source>
        <translation>An event&apos;s end code cannot be deleted</translation>
    </message>
    <message>
        <source>顶层的Code2不能删除</source>
        <translation>A top-level Code2 cannot be deleted</translation>
    </message>
    <message>
        <source>唯一的Section或Scene삭제불능</source>
        <translation>The only Section or Scene cannot be deleted</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>하락</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>상승</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>无法移动两个含子项的节点</source>
        <translation>Two items with children cannot be swapped</translation>
    </message>
    <message>
        <source>자름</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>粘贴目标不匹配</source>
        <translation>The paste target does not match</translation>
    </message>
    <message>
        <source>不能在这里复制代码</source>
        <translation>A code cannot be pasted here</translation>
    </message>
    <message>
        <source>事件结束代码不允许复制</source>
        <translation>An event&apos;s end code cannot be copied</translation>
    </message>
    <message>
        <source>붙임</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>항수색미해결</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>항목이 가리키는 명령 기록이 없음</source>
        <translation>The item&apos;s command record is missing</translation>
    </message>
    <message>
        <source>두 항목이 같은 명령 기록을 가리킴</source>
        <translation>Two items point at the same command record</translation>
    </message>
    <message>
        <source>Scene 자리에 Scene이 아닌 항목이 있음</source>
        <translation>An item that is not a Scene stands where a Scene belongs</translation>
    </message>
    <message>
        <source>Scene에 Section이 없음: Section을 하나 이상 넣어야 함</source>
        <translation>The Scene has no Section: it needs at least one</translation>
    </message>
    <message>
        <source>한 Scene의 Section이 65535개를 넘음</source>
        <translation>A Scene has more than 65535 Sections</translation>
    </message>
    <message>
        <source>Section 자리에 Section이 아닌 항목이 있음</source>
        <translation>An item that is not a Section stands where a Section belongs</translation>
    </message>
    <message>
        <source>Section의 내용이 65535바이트를 넘음: Section을 나누어야 함</source>
        <translation>The Section&apos;s contents exceed 65535 bytes: split the Section</translation>
    </message>
    <message>
        <source>코드 자리에 Scene이나 Section이 있음</source>
        <translation>A Scene or Section stands where a code belongs</translation>
    </message>
    <message>
        <source>코드 번호가 잘못됨</source>
        <translation>The code number is wrong</translation>
    </message>
    <message>
        <source>코드의 인자 데이터가 손상됨</source>
        <translation>The code&apos;s parameter data is damaged</translation>
    </message>
    <message>
        <source>하위 블록이 65535바이트를 넘음: 블록을 나누어야 함</source>
        <translation>The block exceeds 65535 bytes: split the block</translation>
    </message>
    <message>
        <source>블록이 너무 깊게 중첩됨</source>
        <translation>Blocks nested too deep</translation>
    </message>
    <message>
        <source>이 코드는 하위 블록을 가질 수 없음</source>
        <translation>This code cannot carry a block</translation>
    </message>
    <message>
        <source>조건 코드 다음에는 하위 블록을 가진 Code0이 와야 함</source>
        <translation>A test code must be followed by a Code0 carrying a block</translation>
    </message>
    <message>
        <source>하위 블록을 가진 Code0 앞에는 조건 코드가 있어야 함</source>
        <translation>A Code0 carrying a block must follow a test code</translation>
    </message>
    <message>
        <source>자사건(Code1) 다음 코드에는 하위 블록이 있어야 함</source>
        <translation>The code after a sub-event (Code1) must carry a block</translation>
    </message>
    <message>
        <source>블록의 마지막 코드는 Code0이어야 함</source>
        <translation>A block&apos;s last code must be Code0</translation>
    </message>
    <message>
        <source>파일이 너무 커서 저장할 수 없음</source>
        <translation>The file is too large to save</translation>
    </message>
    <message>
        <source>직접도전 불능Section혹은Scene</source>
        <translation>A jump cannot go to a Section or Scene</translation>
    </message>
    <message>
        <source>변량부0</source>
        <translation>variable set 0</translation>
    </message>
    <message>
        <source>변량부1</source>
        <translation>variable set 1</translation>
    </message>
    <message>
        <source>확인true</source>
        <translation>check true</translation>
    </message>
    <message>
        <source>확인false</source>
        <translation>check false</translation>
    </message>
    <message>
        <source>剧本中没有使用变量</source>
        <translation>The scenario uses no variables</translation>
    </message>
    <message>
        <source>인자 %1</source>
        <translation>parameter %1</translation>
    </message>
    <message>
        <source>%1: 게임의 표에 %2번 이름이 없음</source>
        <translation>%1: the game&apos;s table has no name for %2</translation>
    </message>
    <message>
        <source>%1: 값 %2은(는) 목록에 없어 코드 편집 대화상자에서 빈 칸으로 보임</source>
        <translation>%1: the value %2 is not in the list, so the code edit dialog shows the box empty</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>열기</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>다른 이름으로 저장</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>%1이(가) 이미 있습니다.
바꾸시겠습니까?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>예(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>아니요(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
