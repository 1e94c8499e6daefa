<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ko">
<context>
    <name>AboutDialog</name>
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
    <name>CharListSetDialog</name>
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
    <message>
        <source>cannot open: %1</source>
        <translation>cannot open: %1</translation>
    </message>
    <message>
        <source>the file did not load cleanly</source>
        <translation>the file did not load cleanly</translation>
    </message>
    <message>
        <source>usage: quillmark-cli totext IN.eex OUT.qmt|-  (or totext --stdout IN.eex)</source>
        <translation>usage: quillmark-cli totext IN.eex OUT.qmt|-  (or totext --stdout IN.eex)</translation>
    </message>
    <message>
        <source>usage: quillmark-cli fromtext IN.qmt|- OUT.eex|-</source>
        <translation>usage: quillmark-cli fromtext IN.qmt|- OUT.eex|-</translation>
    </message>
    <message>
        <source>usage: quillmark-cli diff A.eex B.eex</source>
        <translation>usage: quillmark-cli diff A.eex B.eex</translation>
    </message>
    <message>
        <source>totext IN.eex OUT.qmt|-  write the text form of IN (--stdout IN: to standard output)</source>
        <translation>totext IN.eex OUT.qmt|-  write the text form of IN (--stdout IN: to standard output)</translation>
    </message>
    <message>
        <source>fromtext IN.qmt|- OUT.eex|-  read a text form and save the scenario it says</source>
        <translation>fromtext IN.qmt|- OUT.eex|-  read a text form and save the scenario it says</translation>
    </message>
    <message>
        <source>diff A B                 the unified diff of two scenarios&apos; text forms; exit 0 same, 1 different, 2 trouble</source>
        <translation>diff A B                 the unified diff of two scenarios&apos; text forms; exit 0 same, 1 different, 2 trouble</translation>
    </message>
    <message>
        <source>usage: quillmark-cli replace --scope text|number|variable [--kinds FAMILY] [--regex] [--case] PATTERN REPLACEMENT FILE|FOLDER... [--dry-run]</source>
        <translation>usage: quillmark-cli replace --scope text|number|variable [--kinds FAMILY] [--regex] [--case] PATTERN REPLACEMENT FILE|FOLDER... [--dry-run]</translation>
    </message>
    <message>
        <source>%1: nothing written</source>
        <translation>%1: nothing written</translation>
    </message>
    <message>
        <source>quillmark-cli replace: unknown scope (text, number or variable)</source>
        <translation>quillmark-cli replace: unknown scope (text, number or variable)</translation>
    </message>
    <message>
        <source>quillmark-cli replace: unknown kinds (all, character, item, troop, coordinate or variable)</source>
        <translation>quillmark-cli replace: unknown kinds (all, character, item, troop, coordinate or variable)</translation>
    </message>
    <message>
        <source>quillmark-cli replace: %1</source>
        <translation>quillmark-cli replace: %1</translation>
    </message>
    <message>
        <source>replace --scope text|number|variable [--kinds FAMILY] [--regex] [--case] PATTERN REPLACEMENT FILE|FOLDER... [--dry-run]  replace in each file and save it as Save does; exit 0 changed, 1 nothing matched, 2 trouble</source>
        <translation>replace --scope text|number|variable [--kinds FAMILY] [--regex] [--case] PATTERN REPLACEMENT FILE|FOLDER... [--dry-run]  replace in each file and save it as Save does; exit 0 changed, 1 nothing matched, 2 trouble</translation>
    </message>
    <message>
        <source>usage: quillmark-cli graph [--vars] [--scene N] [--format dot|svg|png] FILE|FOLDER [-o OUT]</source>
        <translation>usage: quillmark-cli graph [--vars] [--scene N] [--format dot|svg|png] FILE|FOLDER [-o OUT]</translation>
    </message>
    <message>
        <source>graph [--vars] [--scene N] [--format dot|svg|png] FILE|FOLDER [-o OUT]  the story map: sections and the jumps, exits (and variables) between them (--scene: of one scene, from 1), or a folder&apos;s files and the exits between them; exit 1 when an exit names a file the folder lacks</source>
        <translation>graph [--vars] [--scene N] [--format dot|svg|png] FILE|FOLDER [-o OUT]  the story map: sections and the jumps, exits (and variables) between them (--scene: of one scene, from 1), or a folder&apos;s files and the exits between them; exit 1 when an exit names a file the folder lacks</translation>
    </message>
    <message>
        <source>usage: quillmark-cli po export FILE.eex [-o OUT.po]
       quillmark-cli po import FILE.eex IN.po [-o OUT.eex] [--code-page 949|950]</source>
        <translation>usage: quillmark-cli po export FILE.eex [-o OUT.po]
       quillmark-cli po import FILE.eex IN.po [-o OUT.eex] [--code-page 949|950]</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>po export FILE.eex [-o OUT.po] | po import FILE.eex IN.po [-o OUT.eex] [--code-page 949|950]  the texts out to a PO file for translators, and the translations back (saved as Save does); exit 0 done, 1 refused (nothing written), 2 usage or unreadable file</source>
        <translation>po export FILE.eex [-o OUT.po] | po import FILE.eex IN.po [-o OUT.eex] [--code-page 949|950]  the texts out to a PO file for translators, and the translations back (saved as Save does); exit 0 done, 1 refused (nothing written), 2 usage or unreadable file</translation>
    </message>
    <message>
        <source>usage: quillmark-cli run SCRIPT.js FILE... [--dry-run]</source>
        <translation>usage: quillmark-cli run SCRIPT.js FILE... [--dry-run]</translation>
    </message>
    <message>
        <source>run SCRIPT.js FILE|FOLDER... [--dry-run]  run a script on each file and save each changed one as Save does; exit 0 done, 1 the script threw or a save was refused (that file untouched), 2 usage</source>
        <translation>run SCRIPT.js FILE|FOLDER... [--dry-run]  run a script on each file and save each changed one as Save does; exit 0 done, 1 the script threw or a save was refused (that file untouched), 2 usage</translation>
    </message>
    <message>
        <source>quillmark-cli: cannot start %1: %2</source>
        <translation>quillmark-cli: cannot start %1: %2</translation>
    </message>
</context>
<context>
    <name>CodeEditComboBox</name>
    <message>
        <source>저장된 값 %1은(는) 이 목록에 없습니다. 다른 항목을 고르지 않으면 그대로 남습니다.</source>
        <translation>The stored value %1 is not in this list. It stays as it is unless you choose another entry.</translation>
    </message>
</context>
<context>
    <name>CodeEditDialog</name>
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
        <source>코드 찾기</source>
        <translation>Find Code</translation>
    </message>
    <message>
        <source>16진 번호, 10진 번호나 이름의 일부를 입력하십시오</source>
        <translation>Type a hex number, a decimal number or part of a name</translation>
    </message>
    <message>
        <source>입력한 내용</source>
        <translation>Typed text</translation>
    </message>
    <message>
        <source>입력: %1 (맞는 코드 없음)</source>
        <translation>Typed: %1 (no code matches)</translation>
    </message>
    <message>
        <source>입력: %1 (%2에 맞는 코드 없음)</source>
        <translation>Typed: %1 (no code matches %2)</translation>
    </message>
    <message>
        <source>입력: %1</source>
        <translation>Typed: %1</translation>
    </message>
    <message>
        <source>대상의 줄</source>
        <translation>Target&apos;s line</translation>
    </message>
    <message>
        <source>고르기...</source>
        <translation>Choose...</translation>
    </message>
</context>
<context>
    <name>CodeEditTextBox</name>
    <message>
        <source>저장된 값 %1은(는) 이 칸이 받는 값(%2)이 아닙니다. 고치지 않으면 그대로 남습니다.</source>
        <translation>The stored value %1 is not one this box takes (%2). It stays as it is unless you change it.</translation>
    </message>
    <message>
        <source>이 값은 저장되지 않습니다. 허용 범위: %1</source>
        <translation>This value is not saved. Allowed range: %1</translation>
    </message>
    <message>
        <source>저장된 값 %1: %2. 고치지 않으면 그대로 남습니다.</source>
        <translation>The stored value %1: %2. It stays as it is unless you change it.</translation>
    </message>
    <message>
        <source>이 값은 저장되지 않습니다: %1</source>
        <translation>This value is not saved: %1</translation>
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
        <source>종료(&amp;X)	Ctrl+Q</source>
        <translation>E&amp;xit	Ctrl+Q</translation>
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
    <message>
        <source>Goto..	F12</source>
        <translation>Go to Jump Target	F12</translation>
    </message>
    <message>
        <source>명령ID로 이동(&amp;G)...	Ctrl+G</source>
        <translation>Go to Command ID (&amp;G)...	Ctrl+G</translation>
    </message>
    <message>
        <source>명령ID(상태란의 번호, quillmark-cli가 찍는 FILE:RECORD)의 코드로 이동합니다</source>
        <translation>Goes to the code of a command ID (the status bar&apos;s number, the FILE:RECORD quillmark-cli prints)</translation>
    </message>
    <message>
        <source>도전 대상 지정(&amp;A)	Ctrl+Shift+J</source>
        <translation>&amp;Aim Jump	Ctrl+Shift+J</translation>
    </message>
    <message>
        <source>선택한 도전이 갈 코드를 트리에서 고릅니다</source>
        <translation>Picks in the tree the code the selected jump goes to</translation>
    </message>
    <message>
        <source>이야기 지도(&amp;M)</source>
        <translation>Story &amp;Map</translation>
    </message>
    <message>
        <source>섹션과 그 사이의 도전, 극본 전환과 변량을 그림으로 보입니다</source>
        <translation>Shows the sections and the jumps, scenario exits and variables between them as a picture</translation>
    </message>
    <message>
        <source>번역 파일 내보내기...</source>
        <translation>Export Translation File...</translation>
    </message>
    <message>
        <source>극본의 문장을 번역 파일(*.po)로 씁니다</source>
        <translation>Writes the scenario&apos;s texts to a translation file (*.po)</translation>
    </message>
    <message>
        <source>번역 파일 가져오기...</source>
        <translation>Import Translation File...</translation>
    </message>
    <message>
        <source>번역 파일(*.po)의 번역을 극본의 문장에 넣습니다</source>
        <translation>Puts the translations of a translation file (*.po) into the scenario&apos;s texts</translation>
    </message>
    <message>
        <source>번역 없음 경고(&amp;W)</source>
        <translation>Missing Translation &amp;Warnings</translation>
    </message>
    <message>
        <source>번역 파일을 가져온 뒤에도 번역되지 않은 문장을 문제 목록에 경고로 보입니다</source>
        <translation>Shows the texts still untranslated after importing a translation file as warnings in the problems list</translation>
    </message>
    <message>
        <source>스크립트 실행(&amp;R)...</source>
        <translation>&amp;Run Script...</translation>
    </message>
    <message>
        <source>스크립트(*.js)를 이 문서에 실행합니다</source>
        <translation>Runs a script (*.js) on this document</translation>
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
        <source>여기에는 놓을 수 없습니다</source>
        <translation>Cannot drop here</translation>
    </message>
    <message>
        <source>항목을 그 자신 안으로 옮길 수 없습니다</source>
        <translation>An item cannot be moved into itself</translation>
    </message>
    <message>
        <source>이동</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>%1
텍스트 극본을 읽지 못했습니다: %2</source>
        <translation>%1
The text scenario could not be read: %2</translation>
    </message>
    <message>
        <source>%1행 %2열: %3</source>
        <translation>line %1, column %2: %3</translation>
    </message>
    <message>
        <source>%1: the number is out of range</source>
        <translation>%1: the number is out of range</translation>
    </message>
    <message>
        <source>expected %1</source>
        <translation>expected %1</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3 to %4</source>
        <translation>%1: %2 is outside %3 to %4</translation>
    </message>
    <message>
        <source>expected &apos;&lt;&apos;</source>
        <translation>expected &apos;&lt;&apos;</translation>
    </message>
    <message>
        <source>expected two hexadecimal digits or &apos;&gt;&apos;</source>
        <translation>expected two hexadecimal digits or &apos;&gt;&apos;</translation>
    </message>
    <message>
        <source>expected a text in double quotes</source>
        <translation>expected a text in double quotes</translation>
    </message>
    <message>
        <source>the line is not UTF-8 text</source>
        <translation>the line is not UTF-8 text</translation>
    </message>
    <message>
        <source>the character %1 is not in the game&apos;s code page</source>
        <translation>the character %1 is not in the game&apos;s code page</translation>
    </message>
    <message>
        <source>the text is not in the game&apos;s code page</source>
        <translation>the text is not in the game&apos;s code page</translation>
    </message>
    <message>
        <source>the text has no closing double quote</source>
        <translation>the text has no closing double quote</translation>
    </message>
    <message>
        <source>expected two hexadecimal digits after \x</source>
        <translation>expected two hexadecimal digits after \x</translation>
    </message>
    <message>
        <source>a text cannot hold \x00: it ends the text in the file</source>
        <translation>a text cannot hold \x00: it ends the text in the file</translation>
    </message>
    <message>
        <source>unknown escape: use \\, \&quot;, \n, \r, \t or \xHH</source>
        <translation>unknown escape: use \\, \&quot;, \n, \r, \t or \xHH</translation>
    </message>
    <message>
        <source>unexpected text at the end of the line</source>
        <translation>unexpected text at the end of the line</translation>
    </message>
    <message>
        <source>expected a list of variables in braces, such as {3 7}</source>
        <translation>expected a list of variables in braces, such as {3 7}</translation>
    </message>
    <message>
        <source>a variable number</source>
        <translation>a variable number</translation>
    </message>
    <message>
        <source>parameter %1 (%2)</source>
        <translation>parameter %1 (%2)</translation>
    </message>
    <message>
        <source>expected the label of the line jumped to, such as @L1</source>
        <translation>expected the label of the line jumped to, such as @L1</translation>
    </message>
    <message>
        <source>a label number</source>
        <translation>a label number</translation>
    </message>
    <message>
        <source>expected %1: a variable such as v12</source>
        <translation>expected %1: a variable such as v12</translation>
    </message>
    <message>
        <source>expected %1: a point such as (3,4)</source>
        <translation>expected %1: a point such as (3,4)</translation>
    </message>
    <message>
        <source>expected %1: an area such as (1,2,3,4)</source>
        <translation>expected %1: an area such as (1,2,3,4)</translation>
    </message>
    <message>
        <source>expected &apos;,&apos;</source>
        <translation>expected &apos;,&apos;</translation>
    </message>
    <message>
        <source>expected &apos;)&apos;</source>
        <translation>expected &apos;)&apos;</translation>
    </message>
    <message>
        <source>expected the first line &apos;%1&apos;</source>
        <translation>expected the first line &apos;%1&apos;</translation>
    </message>
    <message>
        <source>indent with spaces, two for each level</source>
        <translation>indent with spaces, two for each level</translation>
    </message>
    <message>
        <source>indented more than one level below the line above</source>
        <translation>indented more than one level below the line above</translation>
    </message>
    <message>
        <source>expected a label such as @L1</source>
        <translation>expected a label such as @L1</translation>
    </message>
    <message>
        <source>the label @L%1 is on an earlier line too</source>
        <translation>the label @L%1 is on an earlier line too</translation>
    </message>
    <message>
        <source>a scene stands at the left margin</source>
        <translation>a scene stands at the left margin</translation>
    </message>
    <message>
        <source>a section stands under a scene</source>
        <translation>a section stands under a scene</translation>
    </message>
    <message>
        <source>&apos;scene&apos;, &apos;section&apos; or a code number</source>
        <translation>&apos;scene&apos;, &apos;section&apos; or a code number</translation>
    </message>
    <message>
        <source>a code stands under a section</source>
        <translation>a code stands under a section</translation>
    </message>
    <message>
        <source>the code&apos;s name has no closing &apos;]&apos;</source>
        <translation>the code&apos;s name has no closing &apos;]&apos;</translation>
    </message>
    <message>
        <source>the scenario is too large</source>
        <translation>the scenario is too large</translation>
    </message>
    <message>
        <source>a scenario holds at least one scene</source>
        <translation>a scenario holds at least one scene</translation>
    </message>
    <message>
        <source>no line carries the label @L%1</source>
        <translation>no line carries the label @L%1</translation>
    </message>
    <message>
        <source>the text could not be read: %1</source>
        <translation>the text could not be read: %1</translation>
    </message>
    <message>
        <source>저장하지 않은 내용</source>
        <translation>unsaved contents</translation>
    </message>
    <message>
        <source>그 밖에 %1가지</source>
        <translation>%1 more</translation>
    </message>
    <message>
        <source>복구 폴더 %1을(를) 만들 수 없습니다.</source>
        <translation>The recovery folder %1 cannot be made.</translation>
    </message>
    <message>
        <source>복구 폴더 %1에 잠금 파일을 만들 수 없습니다.</source>
        <translation>No lock file can be made in the recovery folder %1.</translation>
    </message>
    <message>
        <source>복구 파일을 읽을 수 없습니다: %1</source>
        <translation>The recovery file cannot be read: %1</translation>
    </message>
    <message>
        <source>다른 판의 편집기가 남긴 복구 파일이라 읽을 수 없습니다.</source>
        <translation>The recovery file was left by another version of the editor and cannot be read.</translation>
    </message>
    <message>
        <source>복구 파일이 아닙니다.</source>
        <translation>This is not a recovery file.</translation>
    </message>
    <message>
        <source>복구 파일의 내용을 읽을 수 없습니다: %1</source>
        <translation>The contents of the recovery file cannot be read: %1</translation>
    </message>
    <message>
        <source>복구 파일이 온전하지 않아 복구할 수 있는 내용이 없습니다.</source>
        <translation>The recovery file is incomplete; nothing in it can be recovered.</translation>
    </message>
    <message>
        <source>복구 파일이 온전하지 않습니다(끝이 잘렸거나 손상됨). 앞의 %1줄만 복구할 수 있습니다.</source>
        <translation>The recovery file is incomplete (cut short or damaged). Only its first %1 lines can be recovered.</translation>
    </message>
    <message>
        <source>원래 파일이 없습니다. 복구한 뒤 저장하면 다시 만들어집니다.</source>
        <translation>The original file is gone. Saving after recovery makes it again.</translation>
    </message>
    <message>
        <source>%1: 값 %2은(는) 허용 범위(%3) 밖임</source>
        <translation>%1: the value %2 is outside the allowed range (%3)</translation>
    </message>
    <message>
        <source>%1: 값 %2은(는) 목록에 없음</source>
        <translation>%1: the value %2 is not in the list</translation>
    </message>
    <message>
        <source>시스템의 인코딩</source>
        <translation>the system&apos;s encoding</translation>
    </message>
    <message>
        <source>%1번째 줄의 문자 %2 (U+%3)은(는) %4(으)로 쓸 수 없음</source>
        <translation>line %1: the character %2 (U+%3) cannot be written in %4</translation>
    </message>
    <message>
        <source>목록에 %1(으)로 쓸 수 없는 문자가 있음</source>
        <translation>the listing has characters that %1 cannot represent</translation>
    </message>
    <message>
        <source>다른 문서</source>
        <translation>another document</translation>
    </message>
    <message>
        <source>%1에서 붙여 넣은 이동: 그 문서에서는 %2(으)로 갔으나 이 문서에서는 명령ID:%3 %4(으)로 감</source>
        <translation>Jump pasted from %1: there it went to %2, here it goes to command ID %3, %4</translation>
    </message>
    <message>
        <source>%1에서 붙여 넣은 이동: 이 문서의 명령ID:%2도 %3이지만, 그 문서에서 가던 코드와 같은 내용인지는 알 수 없음</source>
        <translation>Jump pasted from %1: command ID %2 here is a %3 too, but whether it reads as the code it went to there is not known</translation>
    </message>
    <message>
        <source>%1에서 붙여 넣은 이동: 이 문서의 명령ID:%2도 %3이지만, 인자가 그 문서에서 가던 코드와 다름</source>
        <translation>Jump pasted from %1: command ID %2 here is a %3 too, but its parameters differ from the code it went to there</translation>
    </message>
    <message>
        <source>%1에서 붙여 넣은 이동: 이 문서의 명령ID:%2은(는) 그 문서에서 가던 코드와 같은 내용(%3)이지만, 같은 곳인지 확인하십시오</source>
        <translation>Jump pasted from %1: command ID %2 here reads as the code it went to there (%3); check that it is the same place</translation>
    </message>
    <message>
        <source>Section이 하나뿐인 Scene에서는 Section 아래에 Code2와, 그 다음에 하위 블록을 가진 Code0만 있어야 함</source>
        <translation>In a scene with a single section, the section may hold only a Code2 followed by a Code0 with a block</translation>
    </message>
    <message>
        <source>찾을 내용이 없습니다</source>
        <translation>There is nothing to find</translation>
    </message>
    <message>
        <source>수가 아닙니다: %1</source>
        <translation>Not a number: %1</translation>
    </message>
    <message>
        <source>변량 번호는 0 이상입니다: %1</source>
        <translation>Variable numbers start at 0: %1</translation>
    </message>
    <message>
        <source>정규식 오류 (%1번째 글자): %2</source>
        <translation>Error in the regular expression (character %1): %2</translation>
    </message>
    <message>
        <source>복사한 내용의 형식이 맞지 않음</source>
        <translation>the copied data is not in the expected form</translation>
    </message>
    <message>
        <source>%1번째 기록이 그 항목 밖의 깊이에 있음</source>
        <translation>record %1 lies outside its item</translation>
    </message>
    <message>
        <source>%1번째 기록의 Scene이나 Section이 놓일 수 없는 자리에 있음</source>
        <translation>record %1 puts a scene or section where none can go</translation>
    </message>
    <message>
        <source>%1번째 기록의 코드 %2은(는) 게임의 코드가 아님</source>
        <translation>record %1: code %2 is not a code of the game</translation>
    </message>
    <message>
        <source>%1번째 기록의 인자가 그 코드의 인자와 맞지 않음</source>
        <translation>record %1: its parameters are not its code&apos;s</translation>
    </message>
    <message>
        <source>Section의 첫 코드는 Code2여야 하므로 그 앞에는 코드를 넣을 수 없음</source>
        <translation>A section&apos;s first code must be its Code2, so no code can go before it</translation>
    </message>
    <message>
        <source>자사건은 Section의 사건 블록 안에만 넣을 수 있음</source>
        <translation>A sub-event can only go inside a section&apos;s event block</translation>
    </message>
    <message>
        <source>자사건(Code1) 바로 다음 코드는 그 자사건의 머리라 그 앞에는 넣을 수 없음</source>
        <translation>The code right after a Code1 is its sub-event&apos;s head: nothing can go before it</translation>
    </message>
    <message>
        <source>명령ID %1인 항목이 없습니다</source>
        <translation>No item has command ID %1</translation>
    </message>
    <message>
        <source>도전 코드(76:무조건도전)를 고른 뒤에만 대상을 지정할 수 있음</source>
        <translation>A target can be set only for a jump code (76)</translation>
    </message>
    <message>
        <source>도전 대상 지정</source>
        <translation>Aim Jump</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>바꾼 글의 문자 %1은(는) 게임의 코드 페이지에 없음</source>
        <translation>the replaced text has the character %1, which the game&apos;s code page lacks</translation>
    </message>
    <message>
        <source>%1에 %2을(를) 넣을 수 없음 (허용 범위: %3)</source>
        <translation>%1 cannot hold %2 (allowed: %3)</translation>
    </message>
    <message>
        <source>변량 목록에는 0 ~ 65535의 변량만 넣을 수 있음: %1</source>
        <translation>a variable list holds only variables 0 to 65535: %1</translation>
    </message>
    <message>
        <source>%1은(는) 변량 0 ~ %2의 인물만 가리킬 수 있음: Var%3</source>
        <translation>%1 can name only the characters of variables 0 to %2: Var%3</translation>
    </message>
    <message>
        <source>줄 전체로는 바꿀 수 없습니다: 글, 수 또는 변량을 고르십시오</source>
        <translation>Whole lines cannot be replaced: choose texts, numbers or variables</translation>
    </message>
    <message>
        <source>바꿀 내용이 수가 아닙니다: %1</source>
        <translation>The replacement is not a number: %1</translation>
    </message>
    <message>
        <source>모든 수</source>
        <translation>All numbers</translation>
    </message>
    <message>
        <source>인물</source>
        <translation>Characters</translation>
    </message>
    <message>
        <source>물품</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>병종</source>
        <translation>Troop types</translation>
    </message>
    <message>
        <source>좌표</source>
        <translation>Coordinates</translation>
    </message>
    <message>
        <source>변량</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>a scenario jump to %1, which is not in the folder</source>
        <translation>a scenario jump to %1, which is not in the folder</translation>
    </message>
    <message>
        <source>Var%1 is tested but never set in this file</source>
        <translation>Var%1 is tested but never set in this file</translation>
    </message>
    <message>
        <source>번역의 줄바꿈과 제어 문자가 %1개로, 원문의 %2개와 다릅니다</source>
        <translation>the translation has %1 line breaks and control characters, the source %2</translation>
    </message>
    <message>
        <source>번역을 코드 페이지 %1(으)로 쓸 수 없습니다</source>
        <translation>the translation cannot be written in code page %1</translation>
    </message>
    <message>
        <source>번역 가져오기</source>
        <translation>Import Translation</translation>
    </message>
    <message>
        <source>번역 %1, 퍼지 건너뜀 %2, 번역 없음 %3, 맞는 문장 없음 %4</source>
        <translation>translated %1, fuzzy skipped %2, untranslated %3, matching no text %4</translation>
    </message>
    <message>
        <source>바꾸기</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>translation missing</source>
        <translation>translation missing</translation>
    </message>
    <message>
        <source>PO 파일의 문자 집합 %1을(를) 읽을 수 없습니다</source>
        <translation>the PO file&apos;s charset %1 cannot be read</translation>
    </message>
    <message>
        <source>%1(으)로 읽을 수 없는 바이트가 있습니다</source>
        <translation>there are bytes that cannot be read as %1</translation>
    </message>
    <message>
        <source>UTF-8이 아닌 바이트가 있습니다</source>
        <translation>there are bytes that are not UTF-8</translation>
    </message>
    <message>
        <source>PO 파일을 읽을 수 없습니다</source>
        <translation>the PO file cannot be read</translation>
    </message>
    <message>
        <source>복수형이 있는 항목은 극본의 문장에 맞지 않습니다</source>
        <translation>an entry with plural forms fits no text of a scenario</translation>
    </message>
</context>
<context>
    <name>DocumentManager</name>
    <message>
        <source>톨미라전극본파일 (*.eex)</source>
        <translation>Scenario files (*.eex)</translation>
    </message>
    <message>
        <source>문서파일 (*.txt)</source>
        <translation>Text files (*.txt)</translation>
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
        <source>텍스트 극본 (*.qmt)</source>
        <translation>Text scenario (*.qmt)</translation>
    </message>
    <message>
        <source>복구 파일을 쓰지 못했습니다: %1</source>
        <translation>Could not write the recovery file: %1</translation>
    </message>
    <message>
        <source>%1
복구하지 못했습니다: %2</source>
        <translation>%1
Could not recover it: %2</translation>
    </message>
    <message>
        <source>%1
이 파일은 이미 열려 있어, 함께 남아 있던 다른 수정은 새 문서로 엽니다.</source>
        <translation>%1
This file is open already; the other edits kept for it open as a new document.</translation>
    </message>
    <message>
        <source>%1

파일을 저장하지 않았습니다. 이 문서에는 오류가 %2개 있습니다. 문제 목록에서 모두 볼 수 있습니다.</source>
        <translation>%1

The file was not saved. This document has %2 error(s); the problems list shows them all.</translation>
    </message>
    <message>
        <source>%1
이 파일은 읽다가 오류가 나서 일부만 열렸습니다. 여기에 저장하면 읽지 못한 부분은 파일에서 없어집니다.

그래도 이 파일에 저장하려면 [예], 다른 이름으로 저장하려면 [아니요]를 누르십시오.</source>
        <translation>%1
This file was opened only in part, because reading it failed. Saving here removes the part that was not read from the file.

Press [Yes] to save to this file anyway, [No] to save under another name.</translation>
    </message>
    <message>
        <source>%1
이 파일은 연 뒤(또는 마지막으로 저장한 뒤) 다른 프로그램이 바꾸었습니다. 저장하면 다른 프로그램이 바꾼 내용은 없어집니다.

그래도 덮어쓰려면 [예], 저장하지 않으려면 [아니요]를 누르십시오.</source>
        <translation>%1
Another program changed this file after it was opened (or last saved). Saving removes that program&apos;s changes.

Press [Yes] to overwrite it anyway, [No] not to save.</translation>
    </message>
    <message>
        <source>%1
다른 프로그램이 이 파일을 지우거나 옮겼습니다. 열린 문서는 그대로 있으며, 수정된 것으로 표시했습니다.

파일을 다시 만들려면 저장하십시오.</source>
        <translation>%1
Another program deleted or moved this file. The open document stays as it is and is marked modified.

Save it to create the file again.</translation>
    </message>
    <message>
        <source>%1
다른 프로그램이 이 파일을 바꾸었습니다.

바뀐 파일을 다시 읽으려면 [예], 지금 열린 내용을 그대로 두려면 [아니요]를 누르십시오.</source>
        <translation>%1
Another program changed this file.

Press [Yes] to read the changed file again, [No] to keep what is open now.</translation>
    </message>
    <message>
        <source>%1
다른 프로그램이 이 파일을 바꾸었습니다. 이 문서에는 저장하지 않은 수정이 있습니다.

파일을 다시 읽고 수정을 버리려면 [예], 수정을 그대로 두려면 [아니요]를 누르십시오. 수정을 둔 채 저장하면 다른 프로그램이 바꾼 내용 위에 덮어쓰게 됩니다.</source>
        <translation>%1
Another program changed this file. This document has changes that are not saved.

Press [Yes] to read the file again and drop your changes, [No] to keep your changes. Saving with your changes overwrites what the other program changed.</translation>
    </message>
    <message>
        <source>%1
이 파일은 읽다가 오류가 나서 일부만 열렸습니다. 여기에 저장하면 읽지 못한 부분은 파일에서 없어집니다.

그래도 저장하시겠습니까?</source>
        <translation>%1
This file was opened only in part, because reading it failed. Saving here removes the part that was not read from the file.

Save anyway?</translation>
    </message>
    <message>
        <source>%1
%2</source>
        <translation>%1
%2</translation>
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
    <name>GotoRecordDialog</name>
    <message>
        <source>명령ID로 이동</source>
        <translation>Go to Command ID</translation>
    </message>
    <message>
        <source>명령ID(&amp;I):</source>
        <translation>Command &amp;ID:</translation>
    </message>
    <message>
        <source>명령ID</source>
        <translation>Command ID</translation>
    </message>
    <message>
        <source>예: 27 또는 R_01.eex:27</source>
        <translation>for example 27 or R_01.eex:27</translation>
    </message>
    <message>
        <source>그 명령ID의 줄</source>
        <translation>The line of that command ID</translation>
    </message>
    <message>
        <source>이동</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>상태란에 보이는 명령ID를 입력하십시오</source>
        <translation>Type the command ID the status bar shows</translation>
    </message>
    <message>
        <source>명령ID를 입력하십시오</source>
        <translation>Type a command ID</translation>
    </message>
    <message>
        <source>명령ID는 0 이상의 수입니다: %1</source>
        <translation>A command ID is a number from 0 up: %1</translation>
    </message>
</context>
<context>
    <name>JumpAimer</name>
    <message>
        <source>도전 대상으로 삼을 코드를 고르십시오 (Esc: 취소)</source>
        <translation>Pick the code the jump goes to (Esc: cancel)</translation>
    </message>
</context>
<context>
    <name>JumpTargetDialog</name>
    <message>
        <source>명령ID</source>
        <translation>Command ID</translation>
    </message>
    <message>
        <source>위치</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>줄</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>도전 대상 고르기</source>
        <translation>Choose Jump Target</translation>
    </message>
    <message>
        <source>거르기(&amp;F):</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>거르기</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>명령ID, 위치나 줄의 일부</source>
        <translation>Part of a command ID, place or line</translation>
    </message>
    <message>
        <source>도전할 수 있는 코드 목록</source>
        <translation>Codes a jump can go to</translation>
    </message>
    <message>
        <source>고르기</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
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
</context>
<context>
    <name>MainWindow</name>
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
        <source>실행 취소</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>다시 실행</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>오류 %1, 경고 %2</source>
        <translation>Errors %1, warnings %2</translation>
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
    <message>
        <source>문제 확인 중...</source>
        <translation>Checking problems...</translation>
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
    <message>
        <source>모두 저장(&amp;A)</source>
        <translation>Save &amp;All</translation>
    </message>
    <message>
        <source>모두 저장 안 함(&amp;O)</source>
        <translation>Save N&amp;one</translation>
    </message>
</context>
<context>
    <name>ProblemModel</name>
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
    <name>ProblemsPane</name>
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
    <name>PropertiesPane</name>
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
    <name>PropertyGrid</name>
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
    <name>QuillmarkApplication</name>
    <message>
        <source>%1
설정을 저장하지 못했습니다. 이번에 바꾼 설정은 다음 실행에 남지 않습니다.</source>
        <translation>%1
The configuration could not be saved. The settings changed this time will not be kept for the next run.</translation>
    </message>
    <message>
        <source>%1
저장하지 않은 수정은 이번에는 복구 파일에 남지 않습니다.</source>
        <translation>%1
Unsaved edits will not be kept in recovery files this time.</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>새 문서 (저장한 적 없음)</source>
        <translation>New document (never saved)</translation>
    </message>
    <message>
        <source>복구</source>
        <translation>Recover</translation>
    </message>
    <message>
        <source>편집기가 저장하지 않은 채 끝났습니다. 다음 문서의 수정을 되살릴 수 있습니다.</source>
        <translation>The editor ended without saving. The edits of these documents can be brought back.</translation>
    </message>
    <message>
        <source>복구할 문서</source>
        <translation>Documents to recover</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>File</translation>
    </message>
    <message>
        <source>마지막 수정</source>
        <translation>Last edit</translation>
    </message>
    <message>
        <source>바뀐 것</source>
        <translation>What changed</translation>
    </message>
    <message>
        <source>버리기</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>나중에</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>고른 문서를 수정된 채로 엽니다</source>
        <translation>Opens the chosen documents with their edits</translation>
    </message>
    <message>
        <source>고른 문서의 수정을 버립니다</source>
        <translation>Throws away the edits of the chosen documents</translation>
    </message>
    <message>
        <source>고른 문서를 다음에 시작할 때 다시 묻습니다</source>
        <translation>Asks again about the chosen documents at the next start</translation>
    </message>
    <message>
        <source>단추는 목록의 모든 문서에 적용됩니다.</source>
        <translation>The buttons apply to every document in the list.</translation>
    </message>
    <message>
        <source>단추는 고른 %1개 문서에 적용됩니다.</source>
        <translation>The buttons apply to the %1 chosen documents.</translation>
    </message>
    <message>
        <source>고른 복구 파일의 상태</source>
        <translation>State of the chosen recovery file</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ResultPanes</name>
    <message>
        <source>찾기 결과</source>
        <translation>Search results</translation>
    </message>
    <message>
        <source>문제</source>
        <translation>Problems</translation>
    </message>
    <message>
        <source>문제 (%1)</source>
        <translation>Problems (%1)</translation>
    </message>
    <message>
        <source>이 코드는 이제 문서에 없습니다</source>
        <translation>This code is no longer in the document</translation>
    </message>
    <message>
        <source>%1: %2(으)로 오는 도전</source>
        <translation>jumps to %1: %2</translation>
    </message>
    <message>
        <source>%1: 이곳으로 오는 도전이 없습니다</source>
        <translation>%1: no jump comes here</translation>
    </message>
    <message>
        <source>바꾸지 않았습니다: %1</source>
        <translation>Nothing was replaced: %1</translation>
    </message>
    <message>
        <source>%1개 문서에서 %2개 코드를 바꿈</source>
        <translation>Replaced in %2 codes of %1 documents</translation>
    </message>
    <message>
        <source>%1개 코드를 바꿈</source>
        <translation>Replaced in %1 codes</translation>
    </message>
</context>
<context>
    <name>ScenarioModel</name>
    <message>
        <source>오류: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>경고: %1</source>
        <translation>Warning: %1</translation>
    </message>
    <message>
        <source>→ %1</source>
        <translation>→ %1</translation>
    </message>
</context>
<context>
    <name>ScenarioView</name>
    <message>
        <source>명령ID:%1</source>
        <translation>Command ID:%1</translation>
    </message>
    <message>
        <source>여러 줄은 한 줄의 형제끼리만 함께 선택됩니다</source>
        <translation>Several lines can be selected together only among the children of one parent</translation>
    </message>
    <message>
        <source>(%1개 선택)</source>
        <translation>(%1 selected)</translation>
    </message>
    <message>
        <source>놓으면 이 줄 앞으로 옮김 (Ctrl: 복사)</source>
        <translation>Drop to move before this line (Ctrl: copy)</translation>
    </message>
    <message>
        <source>놓으면 이 줄 앞에 복사함</source>
        <translation>Drop to copy before this line</translation>
    </message>
    <message>
        <source>클립보드의 코드를 읽을 수 없습니다: %1</source>
        <translation>The codes on the clipboard cannot be read: %1</translation>
    </message>
</context>
<context>
    <name>ScriptCommands</name>
    <message>
        <source>(%1에 스크립트가 없습니다)</source>
        <translation>(no scripts in %1)</translation>
    </message>
    <message>
        <source>스크립트</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>스크립트 출력</source>
        <translation>Script Output</translation>
    </message>
    <message>
        <source>스크립트 (*.js)</source>
        <translation>Scripts (*.js)</translation>
    </message>
    <message>
        <source>%1: 읽을 수 없습니다 (%2)</source>
        <translation>%1: cannot be read (%2)</translation>
    </message>
    <message>
        <source>▶ %1 (%2)</source>
        <translation>▶ %1 (%2)</translation>
    </message>
    <message>
        <source>%1: 끝났습니다 (되돌리기: &quot;%1&quot;)</source>
        <translation>%1: done (undo: &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>%1: 끝났습니다 (바뀐 것 없음)</source>
        <translation>%1: done (nothing changed)</translation>
    </message>
    <message>
        <source>%1: 멈췄습니다. 한 일은 되돌렸습니다.</source>
        <translation>%1: stopped. What it did was undone.</translation>
    </message>
    <message>
        <source>%1
한 일은 되돌렸습니다.</source>
        <translation>%1
What it did was undone.</translation>
    </message>
</context>
<context>
    <name>ScriptOutputPane</name>
    <message>
        <source>멈추기 (Esc)</source>
        <translation>Stop (Esc)</translation>
    </message>
    <message>
        <source>스크립트 멈추기</source>
        <translation>Stop the script</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>스크립트 출력</source>
        <translation>Script Output</translation>
    </message>
    <message>
        <source>실행 중...</source>
        <translation>Running...</translation>
    </message>
</context>
<context>
    <name>SearchPane</name>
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
    <message>
        <source>%1: %2개</source>
        <translation>%1: %2 found</translation>
    </message>
    <message>
        <source>바꿀 결과가 없습니다: 먼저 찾으십시오 (Enter)</source>
        <translation>No results to replace: search first (Enter)</translation>
    </message>
    <message>
        <source>수의 종류</source>
        <translation>Kind of number</translation>
    </message>
    <message>
        <source>바꾸기</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>찾은 것을 바꿀 내용을 보입니다</source>
        <translation>Shows what to replace the matches with</translation>
    </message>
    <message>
        <source>바꿀 내용</source>
        <translation>Replace with</translation>
    </message>
    <message>
        <source>바꿀 내용 (정규식이면 \1, \2 ...로 묶음을 씀)</source>
        <translation>Replace with (with a pattern, \1, \2 ... write its groups)</translation>
    </message>
    <message>
        <source>모두 바꾸기</source>
        <translation>Replace All</translation>
    </message>
</context>
<context>
    <name>SearchResultModel</name>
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
    <message>
        <source>바뀌는 것 없음</source>
        <translation>nothing changes</translation>
    </message>
    <message>
        <source>바뀐 줄</source>
        <translation>New line</translation>
    </message>
</context>
<context>
    <name>StoryMapDock</name>
    <message>
        <source>이야기 지도</source>
        <translation>Story Map</translation>
    </message>
    <message>
        <source>열린 문서가 없습니다</source>
        <translation>No document is open</translation>
    </message>
    <message>
        <source>이 문서는 아직 저장되지 않아 폴더가 없습니다</source>
        <translation>This document has not been saved yet, so it has no folder</translation>
    </message>
    <message>
        <source>폴더의 파일을 디스크에 저장된 대로 보입니다.</source>
        <translation>The folder&apos;s files are shown as they are saved on disk.</translation>
    </message>
    <message>
        <source>%1의 저장하지 않은 변경은 보이지 않습니다.</source>
        <translation>The unsaved changes of %1 are not shown.</translation>
    </message>
    <message>
        <source>이 지도는 커서 한 장면씩 보입니다: 장면 %1 (장면 목록에서 고를 수 있습니다)</source>
        <translation>This map is large, so it is shown one scene at a time: scene %1 (choose another in the scene list)</translation>
    </message>
    <message>
        <source>폴더에 없는 파일: %1</source>
        <translation>Files not in the folder: %1</translation>
    </message>
    <message>
        <source> 외 %1개</source>
        <translation> and %1 more</translation>
    </message>
</context>
<context>
    <name>StoryMapPane</name>
    <message>
        <source>%1 (도전 %2)</source>
        <translation>%1 (jump %2)</translation>
    </message>
    <message>
        <source>%1 (%2에서)</source>
        <translation>%1 (from %2)</translation>
    </message>
    <message>
        <source>%1 (극본도전 %2)</source>
        <translation>%1 (scenario exit %2)</translation>
    </message>
    <message>
        <source>%1 (Var%2)</source>
        <translation>%1 (Var%2)</translation>
    </message>
    <message>
        <source>이 파일</source>
        <translation>This file</translation>
    </message>
    <message>
        <source>이 파일의 장면과 섹션</source>
        <translation>The scenes and sections of this file</translation>
    </message>
    <message>
        <source>폴더</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>이 파일의 폴더에 있는 극본 파일들</source>
        <translation>The scenario files in this file&apos;s folder</translation>
    </message>
    <message>
        <source>변량</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>변량을 설정하는 곳에서 확인하는 곳으로 점선을 긋습니다</source>
        <translation>Draws a dashed line from where a variable is set to where it is tested</translation>
    </message>
    <message>
        <source>장면(&amp;N):</source>
        <translation>Sce&amp;ne:</translation>
    </message>
    <message>
        <source>장면</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>맞추기</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>그림 전체를 창에 맞춥니다</source>
        <translation>Fits the whole picture into the pane</translation>
    </message>
    <message>
        <source>확대</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>축소</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>그림으로 저장...</source>
        <translation>Save as Picture...</translation>
    </message>
    <message>
        <source>이야기 지도 그림</source>
        <translation>Story map picture</translation>
    </message>
    <message>
        <source>이야기 지도 목록</source>
        <translation>Story map list</translation>
    </message>
    <message>
        <source>이야기 지도 알림</source>
        <translation>Story map note</translation>
    </message>
    <message>
        <source>모든 장면</source>
        <translation>All scenes</translation>
    </message>
    <message>
        <source>장면 %1</source>
        <translation>Scene %1</translation>
    </message>
    <message>
        <source> (폴더에 없음)</source>
        <translation> (not in the folder)</translation>
    </message>
    <message>
        <source> (읽을 수 없음)</source>
        <translation> (cannot be read)</translation>
    </message>
    <message>
        <source>조건:</source>
        <translation>Conditions:</translation>
    </message>
    <message>
        <source>이 파일은 폴더에 없습니다</source>
        <translation>This file is not in the folder</translation>
    </message>
    <message>
        <source>그림을 그릴 수 없습니다: %1</source>
        <translation>The picture cannot be drawn: %1</translation>
    </message>
    <message>
        <source>그릴 지도가 없습니다</source>
        <translation>There is no map to draw</translation>
    </message>
    <message>
        <source>SVG 그림 (*.svg);;PNG 그림 (*.png)</source>
        <translation>SVG picture (*.svg);;PNG picture (*.png)</translation>
    </message>
    <message>
        <source>%1에 그림을 저장할 수 없습니다:
%2</source>
        <translation>The picture cannot be saved to %1:
%2</translation>
    </message>
</context>
<context>
    <name>TranslationFiles</name>
    <message>
        <source>번역 파일 (*.po)</source>
        <translation>Translation files (*.po)</translation>
    </message>
    <message>
        <source>%1
번역 파일을 쓰지 못했습니다. 이미 있던 파일은 바뀌지 않았습니다.
(%2)</source>
        <translation>%1
The translation file could not be written. A file that was there is unchanged.
(%2)</translation>
    </message>
    <message>
        <source>번역 파일을 썼습니다: %1</source>
        <translation>Translation file written: %1</translation>
    </message>
    <message>
        <source>%1:%2: %3
번역을 가져오지 않았습니다. 문서는 바뀌지 않았습니다.</source>
        <translation>%1:%2: %3
No translation was imported. The document is unchanged.</translation>
    </message>
    <message>
        <source>번역을 가져왔습니다.
%1</source>
        <translation>The translations were imported.
%1</translation>
    </message>
</context>
<context>
    <name>VarListDialog</name>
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
    <name>Words</name>
    <message>
        <source>0:사건결속</source>
        <translation>0:Event end</translation>
    </message>
    <message>
        <source>1:자사건설정</source>
        <translation>1:Sub-event</translation>
    </message>
    <message>
        <source>2:내부정보</source>
        <translation>2:Internal info</translation>
    </message>
    <message>
        <source>3:else</source>
        <translation>3:else</translation>
    </message>
    <message>
        <source>4:문의확인</source>
        <translation>4:Ask yes/no</translation>
    </message>
    <message>
        <source>5:변량확인</source>
        <translation>5:Check variables</translation>
    </message>
    <message>
        <source>6:아군출전제한</source>
        <translation>6:Limit player sortie</translation>
    </message>
    <message>
        <source>7:출전설정</source>
        <translation>7:Sortie setup</translation>
    </message>
    <message>
        <source>8:메뉴처리</source>
        <translation>8:Menu handling</translation>
    </message>
    <message>
        <source>9:지연</source>
        <translation>9:Delay</translation>
    </message>
    <message>
        <source>a:임시변량초기화</source>
        <translation>a:Reset temporary variables</translation>
    </message>
    <message>
        <source>b:변량설정</source>
        <translation>b:Set variables</translation>
    </message>
    <message>
        <source>c:결속Section</source>
        <translation>c:End Section</translation>
    </message>
    <message>
        <source>d:결속Scene</source>
        <translation>d:End Scene</translation>
    </message>
    <message>
        <source>e:전투실패</source>
        <translation>e:Battle lost</translation>
    </message>
    <message>
        <source>f:결말설정</source>
        <translation>f:Set ending</translation>
    </message>
    <message>
        <source>10:허자장지도</source>
        <translation>10:Xu Zijiang&apos;s advice</translation>
    </message>
    <message>
        <source>11:극본도전</source>
        <translation>11:Scenario jump</translation>
    </message>
    <message>
        <source>12:선택문</source>
        <translation>12:Choice</translation>
    </message>
    <message>
        <source>13:case</source>
        <translation>13:case</translation>
    </message>
    <message>
        <source>14:대화</source>
        <translation>14:Dialogue</translation>
    </message>
    <message>
        <source>15:대화2</source>
        <translation>15:Dialogue 2</translation>
    </message>
    <message>
        <source>16:정보</source>
        <translation>16:Info</translation>
    </message>
    <message>
        <source>17:장소명</source>
        <translation>17:Place name</translation>
    </message>
    <message>
        <source>18:사건명칭설정</source>
        <translation>18:Set event name</translation>
    </message>
    <message>
        <source>19:승리조건</source>
        <translation>19:Victory conditions</translation>
    </message>
    <message>
        <source>1a:승리조건보기</source>
        <translation>1a:Show victory conditions</translation>
    </message>
    <message>
        <source>1b:퇴각정보표시여부설정</source>
        <translation>1b:Show retreat messages</translation>
    </message>
    <message>
        <source>1c:제도</source>
        <translation>1c:Draw</translation>
    </message>
    <message>
        <source>1d:팔레트설정</source>
        <translation>1d:Set palette</translation>
    </message>
    <message>
        <source>1e:무장동작</source>
        <translation>1e:Officer action</translation>
    </message>
    <message>
        <source>1f:지도시점변환</source>
        <translation>1f:Move map view</translation>
    </message>
    <message>
        <source>20:무장얼굴상태설정</source>
        <translation>20:Set officer face</translation>
    </message>
    <message>
        <source>21:전장물체추가</source>
        <translation>21:Add battlefield object</translation>
    </message>
    <message>
        <source>22:동화</source>
        <translation>22:Animation</translation>
    </message>
    <message>
        <source>23:음향</source>
        <translation>23:Sound</translation>
    </message>
    <message>
        <source>24:CD음악</source>
        <translation>24:CD music</translation>
    </message>
    <message>
        <source>25:무장지정지점진입확인</source>
        <translation>25:Officer at point?</translation>
    </message>
    <message>
        <source>26:무장지정구역진입확인</source>
        <translation>26:Officer in area?</translation>
    </message>
    <message>
        <source>27:배경보기</source>
        <translation>27:Show background</translation>
    </message>
    <message>
        <source>28:R자유행동설정</source>
        <translation>28:R free action</translation>
    </message>
    <message>
        <source>29:지도얼굴보기</source>
        <translation>29:Show map face</translation>
    </message>
    <message>
        <source>2a:지도얼굴이동</source>
        <translation>2a:Move map face</translation>
    </message>
    <message>
        <source>2b:지도얼굴제거</source>
        <translation>2b:Remove map face</translation>
    </message>
    <message>
        <source>2c:지도글자보기</source>
        <translation>2c:Show map text</translation>
    </message>
    <message>
        <source>2d:무장클릭확인</source>
        <translation>2d:Officer clicked?</translation>
    </message>
    <message>
        <source>2e:무장인접확인</source>
        <translation>2e:Officers adjacent?</translation>
    </message>
    <message>
        <source>2f:인물제거</source>
        <translation>2f:Remove person</translation>
    </message>
    <message>
        <source>30:무장출현</source>
        <translation>30:Officer appears</translation>
    </message>
    <message>
        <source>31:무장제거</source>
        <translation>31:Remove officer</translation>
    </message>
    <message>
        <source>32:무장이동</source>
        <translation>32:Move officer</translation>
    </message>
    <message>
        <source>33:무장방향</source>
        <translation>33:Officer direction</translation>
    </message>
    <message>
        <source>34:무장동작</source>
        <translation>34:Officer motion</translation>
    </message>
    <message>
        <source>35:무장형상변경</source>
        <translation>35:Change officer image</translation>
    </message>
    <message>
        <source>36:무장상태확인</source>
        <translation>36:Check officer state</translation>
    </message>
    <message>
        <source>37:돈,극본도전,충간확인</source>
        <translation>37:Check money, jump, loyalty</translation>
    </message>
    <message>
        <source>38:무장능력설정</source>
        <translation>38:Set officer abilities</translation>
    </message>
    <message>
        <source>39:무장등급상승</source>
        <translation>39:Officer level up</translation>
    </message>
    <message>
        <source>3a:돈,극본도전,충간설정</source>
        <translation>3a:Set money, jump, loyalty</translation>
    </message>
    <message>
        <source>3b:무장가입</source>
        <translation>3b:Officer joins</translation>
    </message>
    <message>
        <source>3c:무장가입확인</source>
        <translation>3c:Officer joined?</translation>
    </message>
    <message>
        <source>3d:물품획득</source>
        <translation>3d:Obtain item</translation>
    </message>
    <message>
        <source>3e:가입장비설정</source>
        <translation>3e:Set joining equipment</translation>
    </message>
    <message>
        <source>3f:횟수확인</source>
        <translation>3f:Check turn</translation>
    </message>
    <message>
        <source>40:행동측확인</source>
        <translation>40:Check acting side</translation>
    </message>
    <message>
        <source>41:인물숫자확인</source>
        <translation>41:Check head count</translation>
    </message>
    <message>
        <source>42:전투승리확인</source>
        <translation>42:Battle won?</translation>
    </message>
    <message>
        <source>43:전투실패확인</source>
        <translation>43:Battle lost?</translation>
    </message>
    <message>
        <source>44:전투초기화</source>
        <translation>44:Battle setup</translation>
    </message>
    <message>
        <source>45:전장전체변량</source>
        <translation>45:Battlefield variables</translation>
    </message>
    <message>
        <source>46:우군출전설정</source>
        <translation>46:Ally sortie setup</translation>
    </message>
    <message>
        <source>47:적군출전설정</source>
        <translation>47:Enemy sortie setup</translation>
    </message>
    <message>
        <source>48:적군장비설정</source>
        <translation>48:Enemy equipment</translation>
    </message>
    <message>
        <source>49:전투결속</source>
        <translation>49:Battle end</translation>
    </message>
    <message>
        <source>4a:아군출전강제설정</source>
        <translation>4a:Force player sortie</translation>
    </message>
    <message>
        <source>4b:아군출전설정</source>
        <translation>4b:Player sortie setup</translation>
    </message>
    <message>
        <source>4c:숨은무장출현</source>
        <translation>4c:Hidden officer appears</translation>
    </message>
    <message>
        <source>4d:무장상태변경</source>
        <translation>4d:Change officer state</translation>
    </message>
    <message>
        <source>4e:무장방침변경</source>
        <translation>4e:Change officer tactic</translation>
    </message>
    <message>
        <source>4f:전장방향설정</source>
        <translation>4f:Battlefield direction</translation>
    </message>
    <message>
        <source>50:전장동작설정</source>
        <translation>50:Battlefield motion</translation>
    </message>
    <message>
        <source>51:전장회복행동권</source>
        <translation>51:Restore action</translation>
    </message>
    <message>
        <source>52:병종변경</source>
        <translation>52:Change troop type</translation>
    </message>
    <message>
        <source>53:전장퇴각</source>
        <translation>53:Battle retreat</translation>
    </message>
    <message>
        <source>54:전장퇴각확인</source>
        <translation>54:Retreated?</translation>
    </message>
    <message>
        <source>55:전장부활</source>
        <translation>55:Battle revive</translation>
    </message>
    <message>
        <source>56:날씨유형설정</source>
        <translation>56:Set weather type</translation>
    </message>
    <message>
        <source>57:현재날씨설정</source>
        <translation>57:Set current weather</translation>
    </message>
    <message>
        <source>58:전장장애설정</source>
        <translation>58:Set obstacle</translation>
    </message>
    <message>
        <source>59:전리품</source>
        <translation>59:Spoils</translation>
    </message>
    <message>
        <source>5a:전장조작개시</source>
        <translation>5a:Start battle control</translation>
    </message>
    <message>
        <source>5b:전장주요구역</source>
        <translation>5b:Key area</translation>
    </message>
    <message>
        <source>5c:전장주요인물</source>
        <translation>5c:Key person</translation>
    </message>
    <message>
        <source>5d:횟수상한설정</source>
        <translation>5d:Set turn limit</translation>
    </message>
    <message>
        <source>5e:무장부동확인</source>
        <translation>5e:Officer immobile?</translation>
    </message>
    <message>
        <source>5f:일기결속</source>
        <translation>5f:Duel end</translation>
    </message>
    <message>
        <source>60:일기무장출전</source>
        <translation>60:Duel officers</translation>
    </message>
    <message>
        <source>61:일기승부표시</source>
        <translation>61:Show duel result</translation>
    </message>
    <message>
        <source>62:일기전사</source>
        <translation>62:Duel death</translation>
    </message>
    <message>
        <source>63:일기대사</source>
        <translation>63:Duel line</translation>
    </message>
    <message>
        <source>64:일기동작</source>
        <translation>64:Duel motion</translation>
    </message>
    <message>
        <source>65:일기공격1</source>
        <translation>65:Duel attack 1</translation>
    </message>
    <message>
        <source>66:일기공격2</source>
        <translation>66:Duel attack 2</translation>
    </message>
    <message>
        <source>67:장명</source>
        <translation>67:Chapter name</translation>
    </message>
    <message>
        <source>68:일기개시</source>
        <translation>68:Duel start</translation>
    </message>
    <message>
        <source>69:방백</source>
        <translation>69:Narration</translation>
    </message>
    <message>
        <source>6a:Game Over명령</source>
        <translation>6a:Game Over</translation>
    </message>
    <message>
        <source>6b:법술</source>
        <translation>6b:Magic</translation>
    </message>
    <message>
        <source>6c:무장능력복사</source>
        <translation>6c:Copy officer abilities</translation>
    </message>
    <message>
        <source>6d:상대부활/이동</source>
        <translation>6d:Revive/move relative</translation>
    </message>
    <message>
        <source>6e:확률설정</source>
        <translation>6e:Set probability</translation>
    </message>
    <message>
        <source>6f:물품파기</source>
        <translation>6f:Discard item</translation>
    </message>
    <message>
        <source>70:능력선택복사</source>
        <translation>70:Copy chosen abilities</translation>
    </message>
    <message>
        <source>71:특수요청</source>
        <translation>71:Special request</translation>
    </message>
    <message>
        <source>72:정보전송</source>
        <translation>72:Send info</translation>
    </message>
    <message>
        <source>73:인물능력치확인</source>
        <translation>73:Check ability value</translation>
    </message>
    <message>
        <source>74:저장개/폐</source>
        <translation>74:Saving on/off</translation>
    </message>
    <message>
        <source>75:S특수형상지정</source>
        <translation>75:Set S special image</translation>
    </message>
    <message>
        <source>76:무조건도전</source>
        <translation>76:Jump</translation>
    </message>
    <message>
        <source>77:변량연산</source>
        <translation>77:Variable arithmetic</translation>
    </message>
    <message>
        <source>78:정형변량대입</source>
        <translation>78:Assign integer variable</translation>
    </message>
    <message>
        <source>79:변량설정</source>
        <translation>79:Set variables</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>無</source>
        <translation>none</translation>
    </message>
    <message>
        <source>해당부대</source>
        <translation>this unit</translation>
    </message>
    <message>
        <source>아군과우군</source>
        <translation>player &amp; allies</translation>
    </message>
    <message>
        <source>적군</source>
        <translation>enemy</translation>
    </message>
    <message>
        <source>아군직면인물</source>
        <translation>facing the player</translation>
    </message>
    <message>
        <source>묵인장비</source>
        <translation>default equipment</translation>
    </message>
    <message>
        <source>장비없음</source>
        <translation>no equipment</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>cancel</translation>
    </message>
    <message>
        <source>부동</source>
        <translation>immobile</translation>
    </message>
    <message>
        <source>금책</source>
        <translation>silenced</translation>
    </message>
    <message>
        <source>혼란</source>
        <translation>confused</translation>
    </message>
    <message>
        <source>중독</source>
        <translation>poisoned</translation>
    </message>
    <message>
        <source>톨미라-보통</source>
        <translation>Tolmira-normal</translation>
    </message>
    <message>
        <source>톨미라-경악</source>
        <translation>Tolmira-shocked</translation>
    </message>
    <message>
        <source>톨미라-분노</source>
        <translation>Tolmira-angry</translation>
    </message>
    <message>
        <source>톨미라-환희</source>
        <translation>Tolmira-joyful</translation>
    </message>
    <message>
        <source>카무델-맹안</source>
        <translation>Kamudel-blind</translation>
    </message>
    <message>
        <source>세리온-사악</source>
        <translation>Serion-evil</translation>
    </message>
    <message>
        <source>파넬-칭제</source>
        <translation>Panel-emperor</translation>
    </message>
    <message>
        <source>카무델-독안</source>
        <translation>Kamudel-one-eyed</translation>
    </message>
    <message>
        <source>세리온-정상</source>
        <translation>Serion-normal</translation>
    </message>
    <message>
        <source>옳음</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>그름</source>
        <translation>no</translation>
    </message>
    <message>
        <source>미지1</source>
        <translation>unknown1</translation>
    </message>
    <message>
        <source>미지0</source>
        <translation>unknown0</translation>
    </message>
    <message>
        <source>환엽X</source>
        <translation>no page turn</translation>
    </message>
    <message>
        <source>환엽</source>
        <translation>page turn</translation>
    </message>
    <message>
        <source>환행</source>
        <translation>line break</translation>
    </message>
    <message>
        <source>환행X</source>
        <translation>no line break</translation>
    </message>
    <message>
        <source>대기</source>
        <translation>wait</translation>
    </message>
    <message>
        <source>대기X</source>
        <translation>no wait</translation>
    </message>
    <message>
        <source>인접(공격O)</source>
        <translation>adjacent (attacks)</translation>
    </message>
    <message>
        <source>인접</source>
        <translation>adjacent</translation>
    </message>
    <message>
        <source>시점변화</source>
        <translation>move view</translation>
    </message>
    <message>
        <source>시점변화X</source>
        <translation>keep view</translation>
    </message>
    <message>
        <source>은신</source>
        <translation>hidden</translation>
    </message>
    <message>
        <source>은신X</source>
        <translation>visible</translation>
    </message>
    <message>
        <source>원군</source>
        <translation>reinforcements</translation>
    </message>
    <message>
        <source>방향X</source>
        <translation>keep direction</translation>
    </message>
    <message>
        <source>방향</source>
        <translation>direction</translation>
    </message>
    <message>
        <source>동작전지연</source>
        <translation>delay before</translation>
    </message>
    <message>
        <source>지연X</source>
        <translation>no delay</translation>
    </message>
    <message>
        <source>동작후지연</source>
        <translation>delay after</translation>
    </message>
    <message>
        <source>사망</source>
        <translation>death</translation>
    </message>
    <message>
        <source>퇴각</source>
        <translation>retreat</translation>
    </message>
    <message>
        <source>결과</source>
        <translation>result</translation>
    </message>
    <message>
        <source>평시</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>전투중</source>
        <translation>in battle</translation>
    </message>
    <message>
        <source>승리조건</source>
        <translation>victory conditions</translation>
    </message>
    <message>
        <source>아군무장</source>
        <translation>player officer</translation>
    </message>
    <message>
        <source>적군무장</source>
        <translation>enemy officer</translation>
    </message>
    <message>
        <source>지연</source>
        <translation>delay</translation>
    </message>
    <message>
        <source>치명일격</source>
        <translation>critical hit</translation>
    </message>
    <message>
        <source>보통공격</source>
        <translation>normal attack</translation>
    </message>
    <message>
        <source>빗나감</source>
        <translation>miss</translation>
    </message>
    <message>
        <source>명중</source>
        <translation>hit</translation>
    </message>
    <message>
        <source>부활</source>
        <translation>revive</translation>
    </message>
    <message>
        <source>이동</source>
        <translation>move</translation>
    </message>
    <message>
        <source>무력</source>
        <translation>strength</translation>
    </message>
    <message>
        <source>지력</source>
        <translation>intelligence</translation>
    </message>
    <message>
        <source>통솔</source>
        <translation>command</translation>
    </message>
    <message>
        <source>민첩</source>
        <translation>agility</translation>
    </message>
    <message>
        <source>행운</source>
        <translation>luck</translation>
    </message>
    <message>
        <source>가능</source>
        <translation>allowed</translation>
    </message>
    <message>
        <source>불가능</source>
        <translation>not allowed</translation>
    </message>
    <message>
        <source>미지</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>소유부대</source>
        <translation>all units</translation>
    </message>
    <message>
        <source>해/해/음/해/음</source>
        <translation>sun/sun/cloud/sun/cloud</translation>
    </message>
    <message>
        <source>묵인방향</source>
        <translation>default direction</translation>
    </message>
    <message>
        <source>단신</source>
        <translation>one unit</translation>
    </message>
    <message>
        <source>구역</source>
        <translation>area</translation>
    </message>
    <message>
        <source>고급</source>
        <translation>advanced</translation>
    </message>
    <message>
        <source>보통</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>중국지도</source>
        <translation>map of China</translation>
    </message>
    <message>
        <source>묵인등급</source>
        <translation>default level</translation>
    </message>
    <message>
        <source>级</source>
        <translation>lv</translation>
    </message>
    <message>
        <source>Data가입</source>
        <translation>join (data)</translation>
    </message>
    <message>
        <source>저장가입</source>
        <translation>join (saved)</translation>
    </message>
    <message>
        <source>이별</source>
        <translation>leave</translation>
    </message>
    <message>
        <source>전투측</source>
        <translation>Side</translation>
    </message>
    <message>
        <source>음악</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>외배경</source>
        <translation>Outer background</translation>
    </message>
    <message>
        <source>동작</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>가입상태</source>
        <translation>Joining</translation>
    </message>
    <message>
        <source>지도형상</source>
        <translation>Map image</translation>
    </message>
    <message>
        <source>전장지도</source>
        <translation>Battle map</translation>
    </message>
    <message>
        <source>물품</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>변화</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>동화</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>내배경</source>
        <translation>Inner background</translation>
    </message>
    <message>
        <source>음향</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>초기날씨</source>
        <translation>Initial weather</translation>
    </message>
    <message>
        <source>속성</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>관계</source>
        <translation>Relation</translation>
    </message>
    <message>
        <source>대입</source>
        <translation>Assign</translation>
    </message>
    <message>
        <source>범위</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>배경유형</source>
        <translation>Background type</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>State</translation>
    </message>
    <message>
        <source>무용</source>
        <translation>Unused</translation>
    </message>
    <message>
        <source>계산</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>극본</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <source>강제출전</source>
        <translation>Forced sortie</translation>
    </message>
    <message>
        <source>출전불가능</source>
        <translation>Barred from sortie</translation>
    </message>
    <message>
        <source>무기</source>
        <translation>Weapon</translation>
    </message>
    <message>
        <source>의복</source>
        <translation>Armor</translation>
    </message>
    <message>
        <source>보조</source>
        <translation>Accessory</translation>
    </message>
    <message>
        <source>등급계산</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>무장</source>
        <translation>Officer</translation>
    </message>
    <message>
        <source>물체</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>표시여부</source>
        <translation>Shown</translation>
    </message>
    <message>
        <source>지형</source>
        <translation>Terrain</translation>
    </message>
    <message>
        <source>병종등급제한</source>
        <translation>Troop level limit</translation>
    </message>
    <message>
        <source>전장동작</source>
        <translation>Battle motion</translation>
    </message>
    <message>
        <source>날씨유형</source>
        <translation>Weather type</translation>
    </message>
    <message>
        <source>횟수단계</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>등급</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>얼굴상태</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>법술</source>
        <translation>Magic</translation>
    </message>
    <message>
        <source>일기동작</source>
        <translation>Duel motion</translation>
    </message>
    <message>
        <source>일기공격1</source>
        <translation>Duel attack 1</translation>
    </message>
    <message>
        <source>일기공격2</source>
        <translation>Duel attack 2</translation>
    </message>
    <message>
        <source>일기배경</source>
        <translation>Duel background</translation>
    </message>
    <message>
        <source>S형상</source>
        <translation>S image</translation>
    </message>
    <message>
        <source>변량유형</source>
        <translation>Variable type</translation>
    </message>
    <message>
        <source>조작</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>좌표</source>
        <translation>Coordinates</translation>
    </message>
    <message>
        <source>변량</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>병종</source>
        <translation>Troop type</translation>
    </message>
    <message>
        <source>아군</source>
        <translation>player</translation>
    </message>
    <message>
        <source>우군</source>
        <translation>allies</translation>
    </message>
    <message>
        <source>적군과원군</source>
        <translation>enemy &amp; reinforcements</translation>
    </message>
    <message>
        <source>피동출격</source>
        <translation>passive</translation>
    </message>
    <message>
        <source>주동출격</source>
        <translation>active</translation>
    </message>
    <message>
        <source>위치사수</source>
        <translation>hold position</translation>
    </message>
    <message>
        <source>공격무장</source>
        <translation>attack officer</translation>
    </message>
    <message>
        <source>지점도착</source>
        <translation>go to point</translation>
    </message>
    <message>
        <source>동행무장</source>
        <translation>follow officer</translation>
    </message>
    <message>
        <source>지정점도주</source>
        <translation>flee to point</translation>
    </message>
    <message>
        <source>앉기</source>
        <translation>sit</translation>
    </message>
    <message>
        <source>검홍</source>
        <translation>blush</translation>
    </message>
    <message>
        <source>거수</source>
        <translation>raise hands</translation>
    </message>
    <message>
        <source>곡</source>
        <translation>cry</translation>
    </message>
    <message>
        <source>신수</source>
        <translation>reach out</translation>
    </message>
    <message>
        <source>작읍</source>
        <translation>bow</translation>
    </message>
    <message>
        <source>반좌검홍</source>
        <translation>half-sit blush</translation>
    </message>
    <message>
        <source>반좌거수</source>
        <translation>half-sit raise hands</translation>
    </message>
    <message>
        <source>반좌곡</source>
        <translation>half-sit cry</translation>
    </message>
    <message>
        <source>도하</source>
        <translation>fall down</translation>
    </message>
    <message>
        <source>단슬궤지</source>
        <translation>kneel</translation>
    </message>
    <message>
        <source>포박</source>
        <translation>tied up</translation>
    </message>
    <message>
        <source>칼올려듬</source>
        <translation>raise blade</translation>
    </message>
    <message>
        <source>칼내려침</source>
        <translation>strike down</translation>
    </message>
    <message>
        <source>함정</source>
        <translation>trap</translation>
    </message>
    <message>
        <source>기신</source>
        <translation>stand up</translation>
    </message>
    <message>
        <source>한손들기</source>
        <translation>raise one hand</translation>
    </message>
    <message>
        <source>방화</source>
        <translation>set fire</translation>
    </message>
    <message>
        <source>회복</source>
        <translation>heal</translation>
    </message>
    <message>
        <source>톨미라통일</source>
        <translation>Tolmira unifies</translation>
    </message>
    <message>
        <source>파넬칭제</source>
        <translation>Panel emperor</translation>
    </message>
    <message>
        <source>마왕세리온</source>
        <translation>demon king Serion</translation>
    </message>
    <message>
        <source>하락</source>
        <translation>down</translation>
    </message>
    <message>
        <source>정상</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>상승</source>
        <translation>up</translation>
    </message>
    <message>
        <source>해</source>
        <translation>sun</translation>
    </message>
    <message>
        <source>해/해/비/음/눈</source>
        <translation>sun/sun/rain/cloud/snow</translation>
    </message>
    <message>
        <source>음/해/비/음/눈</source>
        <translation>cloud/sun/rain/cloud/snow</translation>
    </message>
    <message>
        <source>비/음/호우/눈/눈</source>
        <translation>rain/cloud/storm/snow/snow</translation>
    </message>
    <message>
        <source>호우/비/호우/눈/눈</source>
        <translation>storm/rain/storm/snow/snow</translation>
    </message>
    <message>
        <source>얼굴</source>
        <translation>face</translation>
    </message>
    <message>
        <source>돈</source>
        <translation>money</translation>
    </message>
    <message>
        <source>야심</source>
        <translation>ambition</translation>
    </message>
    <message>
        <source>북쪽</source>
        <translation>north</translation>
    </message>
    <message>
        <source>동쪽</source>
        <translation>east</translation>
    </message>
    <message>
        <source>남쪽</source>
        <translation>south</translation>
    </message>
    <message>
        <source>서쪽</source>
        <translation>west</translation>
    </message>
    <message>
        <source>전체전장</source>
        <translation>whole battlefield</translation>
    </message>
    <message>
        <source>지정구역</source>
        <translation>given area</translation>
    </message>
    <message>
        <source>불</source>
        <translation>fire</translation>
    </message>
    <message>
        <source>배</source>
        <translation>ship</translation>
    </message>
    <message>
        <source>배불냄</source>
        <translation>ship on fire</translation>
    </message>
    <message>
        <source>등장</source>
        <translation>appear</translation>
    </message>
    <message>
        <source>소실</source>
        <translation>vanish</translation>
    </message>
    <message>
        <source>평지</source>
        <translation>plain</translation>
    </message>
    <message>
        <source>초원</source>
        <translation>grassland</translation>
    </message>
    <message>
        <source>삼림</source>
        <translation>forest</translation>
    </message>
    <message>
        <source>황야</source>
        <translation>wasteland</translation>
    </message>
    <message>
        <source>산지</source>
        <translation>mountain</translation>
    </message>
    <message>
        <source>돌산</source>
        <translation>rocky hill</translation>
    </message>
    <message>
        <source>벼랑</source>
        <translation>cliff</translation>
    </message>
    <message>
        <source>설원</source>
        <translation>snowfield</translation>
    </message>
    <message>
        <source>다리</source>
        <translation>bridge</translation>
    </message>
    <message>
        <source>여울</source>
        <translation>shallows</translation>
    </message>
    <message>
        <source>습지</source>
        <translation>marsh</translation>
    </message>
    <message>
        <source>연못</source>
        <translation>pond</translation>
    </message>
    <message>
        <source>소하</source>
        <translation>stream</translation>
    </message>
    <message>
        <source>대하</source>
        <translation>river</translation>
    </message>
    <message>
        <source>울짱</source>
        <translation>fence</translation>
    </message>
    <message>
        <source>성벽</source>
        <translation>wall</translation>
    </message>
    <message>
        <source>성내</source>
        <translation>inside castle</translation>
    </message>
    <message>
        <source>성문</source>
        <translation>castle gate</translation>
    </message>
    <message>
        <source>성지</source>
        <translation>castle</translation>
    </message>
    <message>
        <source>관문</source>
        <translation>pass</translation>
    </message>
    <message>
        <source>요새</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>마을</source>
        <translation>village</translation>
    </message>
    <message>
        <source>병영</source>
        <translation>barracks</translation>
    </message>
    <message>
        <source>가옥</source>
        <translation>house</translation>
    </message>
    <message>
        <source>보물고</source>
        <translation>treasury</translation>
    </message>
    <message>
        <source>도랑</source>
        <translation>ditch</translation>
    </message>
    <message>
        <source>제단</source>
        <translation>altar</translation>
    </message>
    <message>
        <source>지하</source>
        <translation>underground</translation>
    </message>
    <message>
        <source>초급</source>
        <translation>basic</translation>
    </message>
    <message>
        <source>중급</source>
        <translation>intermediate</translation>
    </message>
    <message>
        <source>무기들기</source>
        <translation>raise weapon</translation>
    </message>
    <message>
        <source>방어</source>
        <translation>guard</translation>
    </message>
    <message>
        <source>피격됨</source>
        <translation>hit</translation>
    </message>
    <message>
        <source>허약</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>공격준비</source>
        <translation>ready attack</translation>
    </message>
    <message>
        <source>공격</source>
        <translation>attack</translation>
    </message>
    <message>
        <source>이차공격</source>
        <translation>second attack</translation>
    </message>
    <message>
        <source>느린회전</source>
        <translation>slow turn</translation>
    </message>
    <message>
        <source>빈사</source>
        <translation>dying</translation>
    </message>
    <message>
        <source>졸도</source>
        <translation>faint</translation>
    </message>
    <message>
        <source>빠른회전</source>
        <translation>fast turn</translation>
    </message>
    <message>
        <source>보통회전</source>
        <translation>normal turn</translation>
    </message>
    <message>
        <source>청명</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>호우</source>
        <translation>heavy rain</translation>
    </message>
    <message>
        <source>소설</source>
        <translation>light snow</translation>
    </message>
    <message>
        <source>대설</source>
        <translation>heavy snow</translation>
    </message>
    <message>
        <source>아군단계</source>
        <translation>player phase</translation>
    </message>
    <message>
        <source>우군단계</source>
        <translation>ally phase</translation>
    </message>
    <message>
        <source>적군단계</source>
        <translation>enemy phase</translation>
    </message>
    <message>
        <source>전환</source>
        <translation>turn</translation>
    </message>
    <message>
        <source>전진</source>
        <translation>advance</translation>
    </message>
    <message>
        <source>소보전진</source>
        <translation>step forward</translation>
    </message>
    <message>
        <source>소보후퇴</source>
        <translation>step back</translation>
    </message>
    <message>
        <source>무도1</source>
        <translation>dance 1</translation>
    </message>
    <message>
        <source>무도2</source>
        <translation>dance 2</translation>
    </message>
    <message>
        <source>막기</source>
        <translation>block</translation>
    </message>
    <message>
        <source>밀려나기</source>
        <translation>pushed back</translation>
    </message>
    <message>
        <source>후퇴</source>
        <translation>fall back</translation>
    </message>
    <message>
        <source>일반공격</source>
        <translation>normal attack</translation>
    </message>
    <message>
        <source>이동공격</source>
        <translation>moving attack</translation>
    </message>
    <message>
        <source>서로돌진</source>
        <translation>charge each other</translation>
    </message>
    <message>
        <source>지침변량(*p)</source>
        <translation>pointer variable (*p)</translation>
    </message>
    <message>
        <source>지침변량(p)</source>
        <translation>pointer variable (p)</translation>
    </message>
    <message>
        <source>정형변량</source>
        <translation>integer variable</translation>
    </message>
    <message>
        <source>상수</source>
        <translation>constant</translation>
    </message>
    <message>
        <source>지침변량(&amp;p)</source>
        <translation>pointer variable (&amp;p)</translation>
    </message>
    <message>
        <source>정형변량(a)</source>
        <translation>integer variable (a)</translation>
    </message>
    <message>
        <source>정형변량(&amp;a)</source>
        <translation>integer variable (&amp;a)</translation>
    </message>
    <message>
        <source>R형상</source>
        <translation>R image</translation>
    </message>
    <message>
        <source>공</source>
        <translation>Atk</translation>
    </message>
    <message>
        <source>방</source>
        <translation>Def</translation>
    </message>
    <message>
        <source>정</source>
        <translation>Spr</translation>
    </message>
    <message>
        <source>민</source>
        <translation>Cri</translation>
    </message>
    <message>
        <source>사</source>
        <translation>Mor</translation>
    </message>
    <message>
        <source>무</source>
        <translation>Str</translation>
    </message>
    <message>
        <source>통</source>
        <translation>Cmd</translation>
    </message>
    <message>
        <source>지</source>
        <translation>Int</translation>
    </message>
    <message>
        <source>순</source>
        <translation>Agi</translation>
    </message>
    <message>
        <source>운</source>
        <translation>Luck</translation>
    </message>
    <message>
        <source>출전횟수</source>
        <translation>sorties</translation>
    </message>
    <message>
        <source>퇴각횟수</source>
        <translation>retreats</translation>
    </message>
    <message>
        <source>아군표식</source>
        <translation>player flag</translation>
    </message>
    <message>
        <source>인물등급</source>
        <translation>level</translation>
    </message>
    <message>
        <source>인물경험치</source>
        <translation>experience</translation>
    </message>
    <message>
        <source>무기등급</source>
        <translation>weapon level</translation>
    </message>
    <message>
        <source>무기경험치</source>
        <translation>weapon experience</translation>
    </message>
    <message>
        <source>의복등급</source>
        <translation>armor level</translation>
    </message>
    <message>
        <source>의복경험치</source>
        <translation>armor experience</translation>
    </message>
    <message>
        <source>전장특수형상</source>
        <translation>battle special image</translation>
    </message>
    <message>
        <source>전장번호</source>
        <translation>battle number</translation>
    </message>
    <message>
        <source>전장횡좌표</source>
        <translation>battle X</translation>
    </message>
    <message>
        <source>전장종좌표</source>
        <translation>battle Y</translation>
    </message>
    <message>
        <source>전장행동표식</source>
        <translation>battle acted flag</translation>
    </message>
    <message>
        <source>전장인물방향</source>
        <translation>battle direction</translation>
    </message>
    <message>
        <source>전장인물공격상태</source>
        <translation>battle attack state</translation>
    </message>
    <message>
        <source>전장인물방어상태</source>
        <translation>battle defense state</translation>
    </message>
    <message>
        <source>전장인물정신상태</source>
        <translation>battle spirit state</translation>
    </message>
    <message>
        <source>전장인물민첩상태</source>
        <translation>battle agility state</translation>
    </message>
    <message>
        <source>전장인물사기상태</source>
        <translation>battle morale state</translation>
    </message>
    <message>
        <source>전장인물이동상태</source>
        <translation>battle move state</translation>
    </message>
    <message>
        <source>전장인물건강상태</source>
        <translation>battle health state</translation>
    </message>
    <message>
        <source>적군주장</source>
        <translation>Enemy leader</translation>
    </message>
    <message>
        <source>아군주장</source>
        <translation>Player leader</translation>
    </message>
    <message>
        <source>승급급수</source>
        <translation>Levels gained</translation>
    </message>
    <message>
        <source>최대회합수</source>
        <translation>Turn limit</translation>
    </message>
    <message>
        <source>추가획득금액</source>
        <translation>Extra money</translation>
    </message>
    <message>
        <source>장수</source>
        <translation>Chapter</translation>
    </message>
    <message>
        <source>확률</source>
        <translation>Probability</translation>
    </message>
    <message>
        <source>특정수</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>숫자정보</source>
        <translation>Number info</translation>
    </message>
    <message>
        <source>명령ID</source>
        <translation>Command ID</translation>
    </message>
    <message>
        <source>장명</source>
        <translation>Chapter name</translation>
    </message>
    <message>
        <source>문자소식</source>
        <translation>Text message</translation>
    </message>
    <message>
        <source>문자</source>
        <translation>Text</translation>
    </message>
</context>
</TS>
