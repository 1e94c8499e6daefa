<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="ko">
<context>
    <name>AboutDialog</name>
    <message>
        <source>关于</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>CharListSetDialog</name>
    <message>
        <source>인물도표설정</source>
        <translation>인물도표설정</translation>
    </message>
    <message>
        <source>인물도표</source>
        <translation>인물도표</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>quillmark-cli: cannot read configuration file &apos;%1&apos;</source>
        <translation>quillmark-cli: 설정 파일 &apos;%1&apos;을(를) 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>cannot open: no such file</source>
        <translation>열 수 없음: 그런 파일이 없음</translation>
    </message>
    <message>
        <source>cannot open: is a directory</source>
        <translation>열 수 없음: 폴더임</translation>
    </message>
    <message>
        <source>cannot open: not a regular file</source>
        <translation>열 수 없음: 보통 파일이 아님</translation>
    </message>
    <message>
        <source>cannot open: not readable</source>
        <translation>열 수 없음: 읽을 수 없음</translation>
    </message>
    <message>
        <source>usage: quillmark-cli check [--problems] FILE|FOLDER...</source>
        <translation>사용법: quillmark-cli check [--problems] FILE|FOLDER...</translation>
    </message>
    <message>
        <source>usage: quillmark-cli dump FILE</source>
        <translation>사용법: quillmark-cli dump FILE</translation>
    </message>
    <message>
        <source>usage: quillmark-cli export IN OUT.txt [--encoding NAME]</source>
        <translation>사용법: quillmark-cli export IN OUT.txt [--encoding NAME]</translation>
    </message>
    <message>
        <source>usage: quillmark-cli grep [-i] [-E] [--scope line|text|number|var] PATTERN FILE|FOLDER...</source>
        <translation>사용법: quillmark-cli grep [-i] [-E] [--scope line|text|number|var] PATTERN FILE|FOLDER...</translation>
    </message>
    <message>
        <source>quillmark-cli grep: unknown scope (line, text, number or var)</source>
        <translation>quillmark-cli grep: 알 수 없는 범위 (line, text, number, var 중 하나)</translation>
    </message>
    <message>
        <source>quillmark-cli grep: %1</source>
        <translation>quillmark-cli grep: %1</translation>
    </message>
    <message>
        <source>cannot be read as a scenario</source>
        <translation>극본으로 읽을 수 없음</translation>
    </message>
    <message>
        <source>usage: quillmark-cli names</source>
        <translation>사용법: quillmark-cli names</translation>
    </message>
    <message>
        <source>quillmark-cli: not saved: %1</source>
        <translation>quillmark-cli: 저장하지 않음: %1</translation>
    </message>
    <message>
        <source> (item: record %1, code %2, level %3)</source>
        <translation> (항목: 기록 %1, 코드 %2, 깊이 %3)</translation>
    </message>
    <message>
        <source>usage: quillmark-cli roundtrip IN OUT</source>
        <translation>사용법: quillmark-cli roundtrip IN OUT</translation>
    </message>
    <message>
        <source>usage: quillmark-cli new OUT</source>
        <translation>사용법: quillmark-cli new OUT</translation>
    </message>
    <message>
        <source>check [--problems] FILE|FOLDER...  load each file (a folder: each file in it) and report OK or the load error; --problems: list what would refuse a save</source>
        <translation>check [--problems] FILE|FOLDER...  각 파일(폴더면 그 안의 각 파일)을 읽고 OK나 읽기 오류를 알림; --problems: 저장을 막는 문제를 나열</translation>
    </message>
    <message>
        <source>dump FILE                print every record, then the load result</source>
        <translation>dump FILE                모든 기록을 찍은 뒤 읽기 결과를 찍음</translation>
    </message>
    <message>
        <source>names                    print charCount, itemCount and the troop names read from the game</source>
        <translation>names                    게임에서 읽은 charCount, itemCount와 병종 이름을 찍음</translation>
    </message>
    <message>
        <source>roundtrip IN OUT         open IN as the editor does and save it to OUT as Save does</source>
        <translation>roundtrip IN OUT         편집기처럼 IN을 열고 저장처럼 OUT에 저장함</translation>
    </message>
    <message>
        <source>new OUT                  save the scenario of a new document to OUT</source>
        <translation>new OUT                  새 문서의 극본을 OUT에 저장함</translation>
    </message>
    <message>
        <source>export IN OUT.txt [--encoding NAME]  write the text listing of IN (locale encoding by default)</source>
        <translation>export IN OUT.txt [--encoding NAME]  IN의 문서 목록을 씀 (기본은 로캘의 인코딩)</translation>
    </message>
    <message>
        <source>grep [-i] [-E] [--scope line|text|number|var] PATTERN FILE|FOLDER...  print the codes that match</source>
        <translation>grep [-i] [-E] [--scope line|text|number|var] PATTERN FILE|FOLDER...  맞는 코드를 찍음</translation>
    </message>
    <message>
        <source>usage: quillmark-cli [--config FILE] [--game-dir DIR] COMMAND [ARGS]</source>
        <translation>사용법: quillmark-cli [--config FILE] [--game-dir DIR] COMMAND [ARGS]</translation>
    </message>
    <message>
        <source>commands:</source>
        <translation>명령:</translation>
    </message>
    <message>
        <source>options:</source>
        <translation>선택 사항:</translation>
    </message>
    <message>
        <source>--config FILE            the configuration file to read</source>
        <translation>--config FILE            읽을 설정 파일</translation>
    </message>
    <message>
        <source>--game-dir DIR           the game folder (overrides the configuration)</source>
        <translation>--game-dir DIR           게임 폴더 (설정보다 우선함)</translation>
    </message>
    <message>
        <source>--help                   show this help</source>
        <translation>--help                   이 도움말을 보임</translation>
    </message>
    <message>
        <source>quillmark-cli: unknown or incomplete option &apos;%1&apos;</source>
        <translation>quillmark-cli: 알 수 없거나 덜 쓴 선택 사항 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>quillmark-cli: no command given</source>
        <translation>quillmark-cli: 명령이 없음</translation>
    </message>
    <message>
        <source>usage: quillmark-cli %1</source>
        <translation>사용법: quillmark-cli %1</translation>
    </message>
    <message>
        <source>quillmark-cli: unknown command &apos;%1&apos;</source>
        <translation>quillmark-cli: 알 수 없는 명령 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>열 수 없음: %1</translation>
    </message>
    <message>
        <source>the file did not load cleanly</source>
        <translation>파일을 끝까지 읽지 못함</translation>
    </message>
    <message>
        <source>usage: quillmark-cli totext IN.eex OUT.qmt|-  (or totext --stdout IN.eex)</source>
        <translation>사용법: quillmark-cli totext IN.eex OUT.qmt|-  (또는 totext --stdout IN.eex)</translation>
    </message>
    <message>
        <source>usage: quillmark-cli fromtext IN.qmt|- OUT.eex|-</source>
        <translation>사용법: quillmark-cli fromtext IN.qmt|- OUT.eex|-</translation>
    </message>
    <message>
        <source>usage: quillmark-cli diff A.eex B.eex</source>
        <translation>사용법: quillmark-cli diff A.eex B.eex</translation>
    </message>
    <message>
        <source>totext IN.eex OUT.qmt|-  write the text form of IN (--stdout IN: to standard output)</source>
        <translation>totext IN.eex OUT.qmt|-  IN의 텍스트 형식을 씀 (--stdout IN: 표준 출력으로)</translation>
    </message>
    <message>
        <source>fromtext IN.qmt|- OUT.eex|-  read a text form and save the scenario it says</source>
        <translation>fromtext IN.qmt|- OUT.eex|-  텍스트 형식을 읽어 그 극본을 저장함</translation>
    </message>
    <message>
        <source>diff A B                 the unified diff of two scenarios&apos; text forms; exit 0 same, 1 different, 2 trouble</source>
        <translation>diff A B                 두 극본의 텍스트 형식 차이(unified diff); 종료 코드 0 같음, 1 다름, 2 문제</translation>
    </message>
    <message>
        <source>usage: quillmark-cli replace --scope text|number|variable [--kinds FAMILY] [--regex] [--case] PATTERN REPLACEMENT FILE|FOLDER... [--dry-run]</source>
        <translation>사용법: quillmark-cli replace --scope text|number|variable [--kinds FAMILY] [--regex] [--case] PATTERN REPLACEMENT FILE|FOLDER... [--dry-run]</translation>
    </message>
    <message>
        <source>%1: nothing written</source>
        <translation>%1: 아무것도 쓰지 않음</translation>
    </message>
    <message>
        <source>quillmark-cli replace: unknown scope (text, number or variable)</source>
        <translation>quillmark-cli replace: 알 수 없는 범위 (text, number, variable 중 하나)</translation>
    </message>
    <message>
        <source>quillmark-cli replace: unknown kinds (all, character, item, troop, coordinate or variable)</source>
        <translation>quillmark-cli replace: 알 수 없는 종류 (all, character, item, troop, coordinate, variable 중 하나)</translation>
    </message>
    <message>
        <source>quillmark-cli replace: %1</source>
        <translation>quillmark-cli replace: %1</translation>
    </message>
    <message>
        <source>replace --scope text|number|variable [--kinds FAMILY] [--regex] [--case] PATTERN REPLACEMENT FILE|FOLDER... [--dry-run]  replace in each file and save it as Save does; exit 0 changed, 1 nothing matched, 2 trouble</source>
        <translation>replace --scope text|number|variable [--kinds FAMILY] [--regex] [--case] PATTERN REPLACEMENT FILE|FOLDER... [--dry-run]  각 파일에서 바꾸고 저장처럼 저장함; 종료 코드 0 바뀜, 1 맞는 것 없음, 2 문제</translation>
    </message>
    <message>
        <source>usage: quillmark-cli graph [--vars] [--scene N] [--format dot|svg|png] FILE|FOLDER [-o OUT]</source>
        <translation>사용법: quillmark-cli graph [--vars] [--scene N] [--format dot|svg|png] FILE|FOLDER [-o OUT]</translation>
    </message>
    <message>
        <source>graph [--vars] [--scene N] [--format dot|svg|png] FILE|FOLDER [-o OUT]  the story map: sections and the jumps, exits (and variables) between them (--scene: of one scene, from 1), or a folder&apos;s files and the exits between them; exit 1 when an exit names a file the folder lacks</source>
        <translation>graph [--vars] [--scene N] [--format dot|svg|png] FILE|FOLDER [-o OUT]  이야기 지도: 섹션과 그 사이의 도전, 극본 전환(과 변량)(--scene: 한 장면만, 1부터), 또는 폴더의 파일과 그 사이의 극본 전환; 폴더에 없는 파일로 전환하면 종료 코드 1</translation>
    </message>
    <message>
        <source>usage: quillmark-cli po export FILE.eex [-o OUT.po]
       quillmark-cli po import FILE.eex IN.po [-o OUT.eex] [--code-page 949|950]</source>
        <translation>사용법: quillmark-cli po export FILE.eex [-o OUT.po]
        quillmark-cli po import FILE.eex IN.po [-o OUT.eex] [--code-page 949|950]</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>파일이 없음</translation>
    </message>
    <message>
        <source>po export FILE.eex [-o OUT.po] | po import FILE.eex IN.po [-o OUT.eex] [--code-page 949|950]  the texts out to a PO file for translators, and the translations back (saved as Save does); exit 0 done, 1 refused (nothing written), 2 usage or unreadable file</source>
        <translation>po export FILE.eex [-o OUT.po] | po import FILE.eex IN.po [-o OUT.eex] [--code-page 949|950]  번역자를 위해 문장을 PO 파일로 내보내고 번역을 다시 가져옴 (저장과 같이 저장); 종료 코드 0 완료, 1 거부 (아무것도 쓰지 않음), 2 사용법 오류나 읽을 수 없는 파일</translation>
    </message>
    <message>
        <source>usage: quillmark-cli run SCRIPT.js FILE... [--dry-run]</source>
        <translation>사용법: quillmark-cli run SCRIPT.js FILE... [--dry-run]</translation>
    </message>
    <message>
        <source>run SCRIPT.js FILE|FOLDER... [--dry-run]  run a script on each file and save each changed one as Save does; exit 0 done, 1 the script threw or a save was refused (that file untouched), 2 usage</source>
        <translation>run SCRIPT.js FILE|FOLDER... [--dry-run]  각 파일에 스크립트를 실행하고 바뀐 파일은 저장과 같이 저장; 종료 코드 0 완료, 1 스크립트가 예외를 던지거나 저장이 거부됨 (그 파일은 그대로), 2 사용법 오류</translation>
    </message>
    <message>
        <source>quillmark-cli: cannot start %1: %2</source>
        <translation>quillmark-cli: %1을(를) 시작할 수 없음: %2</translation>
    </message>
</context>
<context>
    <name>CodeEditComboBox</name>
    <message>
        <source>저장된 값 %1은(는) 이 목록에 없습니다. 다른 항목을 고르지 않으면 그대로 남습니다.</source>
        <translation>저장된 값 %1은(는) 이 목록에 없습니다. 다른 항목을 고르지 않으면 그대로 남습니다.</translation>
    </message>
</context>
<context>
    <name>CodeEditDialog</name>
    <message>
        <source>게임의 코드 페이지에 없는 문자 %1 때문에 이 글은 저장되지 않습니다.</source>
        <translation>게임의 코드 페이지에 없는 문자 %1 때문에 이 글은 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>변량 목록이 아니어서 저장되지 않습니다. 쉼표로 나눈 수만 쓰십시오 (예: 1,,2).</source>
        <translation>변량 목록이 아니어서 저장되지 않습니다. 쉼표로 나눈 수만 쓰십시오 (예: 1,,2).</translation>
    </message>
    <message>
        <source>변량 목록이 아니어서 저장되지 않습니다. 쉼표 하나로 나눈 수만 쓰십시오 (예: 1,2,3).</source>
        <translation>변량 목록이 아니어서 저장되지 않습니다. 쉼표 하나로 나눈 수만 쓰십시오 (예: 1,2,3).</translation>
    </message>
    <message>
        <source>범위 0 ~ 65535 밖의 값은 빠집니다: %1</source>
        <translation>범위 0 ~ 65535 밖의 값은 빠집니다: %1</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>수정-</source>
        <translation>수정-</translation>
    </message>
    <message>
        <source>대입선택</source>
        <translation>대입선택</translation>
    </message>
    <message>
        <source>true변량 </source>
        <translation>true변량 </translation>
    </message>
    <message>
        <source>false변량</source>
        <translation>false변량</translation>
    </message>
    <message>
        <source>무장 목록</source>
        <translation>무장 목록</translation>
    </message>
    <message>
        <source>대입</source>
        <translation>대입</translation>
    </message>
    <message>
        <source>출전제한</source>
        <translation>출전제한</translation>
    </message>
    <message>
        <source>인물제한</source>
        <translation>인물제한</translation>
    </message>
    <message>
        <source>강제출전</source>
        <translation>강제출전</translation>
    </message>
    <message>
        <source>출전불가능</source>
        <translation>출전불가능</translation>
    </message>
    <message>
        <source>무장</source>
        <translation>무장</translation>
    </message>
    <message>
        <source>%1: %2
그 문자를 지우거나 바꾼 뒤 다시 확인을 누르십시오. 취소를 누르면 아무것도 바뀌지 않습니다.</source>
        <translation>%1: %2
그 문자를 지우거나 바꾼 뒤 다시 확인을 누르십시오. 취소를 누르면 아무것도 바뀌지 않습니다.</translation>
    </message>
    <message>
        <source>%1: %2
그 값을 고친 뒤 다시 확인을 누르십시오. 취소를 누르면 아무것도 바뀌지 않습니다.</source>
        <translation>%1: %2
그 값을 고친 뒤 다시 확인을 누르십시오. 취소를 누르면 아무것도 바뀌지 않습니다.</translation>
    </message>
    <message>
        <source>코드 찾기</source>
        <translation>코드 찾기</translation>
    </message>
    <message>
        <source>16진 번호, 10진 번호나 이름의 일부를 입력하십시오</source>
        <translation>16진 번호, 10진 번호나 이름의 일부를 입력하십시오</translation>
    </message>
    <message>
        <source>입력한 내용</source>
        <translation>입력한 내용</translation>
    </message>
    <message>
        <source>입력: %1 (맞는 코드 없음)</source>
        <translation>입력: %1 (맞는 코드 없음)</translation>
    </message>
    <message>
        <source>입력: %1 (%2에 맞는 코드 없음)</source>
        <translation>입력: %1 (%2에 맞는 코드 없음)</translation>
    </message>
    <message>
        <source>입력: %1</source>
        <translation>입력: %1</translation>
    </message>
    <message>
        <source>대상의 줄</source>
        <translation>대상의 줄</translation>
    </message>
    <message>
        <source>고르기...</source>
        <translation>고르기...</translation>
    </message>
</context>
<context>
    <name>CodeEditTextBox</name>
    <message>
        <source>저장된 값 %1은(는) 이 칸이 받는 값(%2)이 아닙니다. 고치지 않으면 그대로 남습니다.</source>
        <translation>저장된 값 %1은(는) 이 칸이 받는 값(%2)이 아닙니다. 고치지 않으면 그대로 남습니다.</translation>
    </message>
    <message>
        <source>이 값은 저장되지 않습니다. 허용 범위: %1</source>
        <translation>이 값은 저장되지 않습니다. 허용 범위: %1</translation>
    </message>
    <message>
        <source>저장된 값 %1: %2. 고치지 않으면 그대로 남습니다.</source>
        <translation>저장된 값 %1: %2. 고치지 않으면 그대로 남습니다.</translation>
    </message>
    <message>
        <source>이 값은 저장되지 않습니다: %1</source>
        <translation>이 값은 저장되지 않습니다: %1</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>신규(&amp;N)	Ctrl+N</source>
        <translation>신규(&amp;N)	Ctrl+N</translation>
    </message>
    <message>
        <source>建立新文档</source>
        <translation>새 문서를 만듭니다</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>신규</translation>
    </message>
    <message>
        <source>열기(&amp;O)...	Ctrl+O</source>
        <translation>열기(&amp;O)...	Ctrl+O</translation>
    </message>
    <message>
        <source>打开一个现有文档</source>
        <translation>있는 문서를 엽니다</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>저장(&amp;S)	Ctrl+S</source>
        <translation>저장(&amp;S)	Ctrl+S</translation>
    </message>
    <message>
        <source>保存活动文档</source>
        <translation>활성 문서를 저장합니다</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>새이름(&amp;A)...</source>
        <translation>새이름(&amp;A)...</translation>
    </message>
    <message>
        <source>将活动文档以一个新文件名保存</source>
        <translation>활성 문서를 새 이름으로 저장합니다</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>새이름</translation>
    </message>
    <message>
        <source>문서로저장하기...</source>
        <translation>문서로저장하기...</translation>
    </message>
    <message>
        <source>극본을 문서파일(*.txt)로 저장합니다</source>
        <translation>극본을 문서파일(*.txt)로 저장합니다</translation>
    </message>
    <message>
        <source>문서로저장</source>
        <translation>문서로저장</translation>
    </message>
    <message>
        <source>닫기(&amp;C)</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>关闭活动文档</source>
        <translation>활성 문서를 닫습니다</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>전부닫기(&amp;L)</source>
        <translation>전부닫기(&amp;L)</translation>
    </message>
    <message>
        <source>열린 문서를 모두 닫습니다</source>
        <translation>열린 문서를 모두 닫습니다</translation>
    </message>
    <message>
        <source>전부닫기</source>
        <translation>전부닫기</translation>
    </message>
    <message>
        <source>打印(&amp;P)...</source>
        <translation>인쇄(&amp;P)...</translation>
    </message>
    <message>
        <source>打印活动文档</source>
        <translation>활성 문서를 인쇄합니다</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>종료(&amp;X)	Ctrl+Q</source>
        <translation>종료(&amp;X)	Ctrl+Q</translation>
    </message>
    <message>
        <source>退出应用程序；提示保存文档</source>
        <translation>프로그램을 끝냅니다. 문서를 저장할지 묻습니다</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>실행 취소(&amp;Z)	Ctrl+Z</source>
        <translation>실행 취소(&amp;Z)	Ctrl+Z</translation>
    </message>
    <message>
        <source>실행 취소</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>다시 실행(&amp;R)	Ctrl+Y</source>
        <translation>다시 실행(&amp;R)	Ctrl+Y</translation>
    </message>
    <message>
        <source>다시 실행</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>수정(&amp;E)	Ctrl+E</source>
        <translation>수정(&amp;E)	Ctrl+E</translation>
    </message>
    <message>
        <source>항목수정</source>
        <translation>항목수정</translation>
    </message>
    <message>
        <source>추가(&amp;I)...	Ctrl+I</source>
        <translation>추가(&amp;I)...	Ctrl+I</translation>
    </message>
    <message>
        <source>항목추가</source>
        <translation>항목추가</translation>
    </message>
    <message>
        <source>자사건추가(&amp;S)...</source>
        <translation>자사건추가(&amp;S)...</translation>
    </message>
    <message>
        <source>신규사건</source>
        <translation>신규사건</translation>
    </message>
    <message>
        <source>삭제(&amp;D)	Del</source>
        <translation>삭제(&amp;D)	Del</translation>
    </message>
    <message>
        <source>항목삭제</source>
        <translation>항목삭제</translation>
    </message>
    <message>
        <source>상승(&amp;U)	Ctrl+UP</source>
        <translation>상승(&amp;U)	Ctrl+UP</translation>
    </message>
    <message>
        <source>항목상승</source>
        <translation>항목상승</translation>
    </message>
    <message>
        <source>하락(&amp;D)	Ctrl+DOWN</source>
        <translation>하락(&amp;W)	Ctrl+DOWN</translation>
    </message>
    <message>
        <source>항목하강</source>
        <translation>항목하강</translation>
    </message>
    <message>
        <source>자름(&amp;T)	Ctrl+X</source>
        <translation>자름(&amp;T)	Ctrl+X</translation>
    </message>
    <message>
        <source>剪切被选对象并将其置于剪贴板上</source>
        <translation>선택한 항목을 잘라 클립보드에 넣습니다</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>자름</translation>
    </message>
    <message>
        <source>복사(&amp;C)	Ctrl+C</source>
        <translation>복사(&amp;C)	Ctrl+C</translation>
    </message>
    <message>
        <source>复制被选对象并将其置于剪贴板上</source>
        <translation>선택한 항목을 복사해 클립보드에 넣습니다</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>붙임(&amp;P)	Ctrl+V</source>
        <translation>붙임(&amp;P)	Ctrl+V</translation>
    </message>
    <message>
        <source>插入剪贴板内容</source>
        <translation>클립보드의 내용을 넣습니다</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>붙임</translation>
    </message>
    <message>
        <source>전부펼침	Ctrl+P</source>
        <translation>전부펼침(&amp;X)	Ctrl+P</translation>
    </message>
    <message>
        <source>항목모두펼침</source>
        <translation>항목모두펼침</translation>
    </message>
    <message>
        <source>도전 코드가 가리키는 코드로 이동합니다</source>
        <translation>도전 코드가 가리키는 코드로 이동합니다</translation>
    </message>
    <message>
        <source>찾기(&amp;F)...	Ctrl+F</source>
        <translation>찾기(&amp;F)...	Ctrl+F</translation>
    </message>
    <message>
        <source>寻找代码</source>
        <translation>코드를 찾습니다</translation>
    </message>
    <message>
        <source>다음 찾기(&amp;N)	F3</source>
        <translation>다음 찾기(&amp;N)	F3</translation>
    </message>
    <message>
        <source>寻找下一个符合条件的代码</source>
        <translation>조건에 맞는 다음 코드를 찾습니다</translation>
    </message>
    <message>
        <source>변량도표(&amp;L)...	Ctrl+L</source>
        <translation>변량도표(&amp;L)...	Ctrl+L</translation>
    </message>
    <message>
        <source>列出剧本中使用的所有变量</source>
        <translation>극본에 쓰인 모든 변량을 보입니다</translation>
    </message>
    <message>
        <source>내용 찾기(&amp;T)...	Ctrl+Shift+F</source>
        <translation>내용 찾기(&amp;T)...	Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>글, 수, 변량을 모든 줄에서 찾습니다</source>
        <translation>글, 수, 변량을 모든 줄에서 찾습니다</translation>
    </message>
    <message>
        <source>이곳으로 오는 도전(&amp;J)	Ctrl+Shift+G</source>
        <translation>이곳으로 오는 도전(&amp;J)	Ctrl+Shift+G</translation>
    </message>
    <message>
        <source>선택한 코드로 오는 도전을 모두 찾습니다</source>
        <translation>선택한 코드로 오는 도전을 모두 찾습니다</translation>
    </message>
    <message>
        <source>다음 결과	F4</source>
        <translation>다음 결과	F4</translation>
    </message>
    <message>
        <source>찾기 결과의 다음 줄로 갑니다</source>
        <translation>찾기 결과의 다음 줄로 갑니다</translation>
    </message>
    <message>
        <source>이전 결과	Shift+F4</source>
        <translation>이전 결과	Shift+F4</translation>
    </message>
    <message>
        <source>찾기 결과의 이전 줄로 갑니다</source>
        <translation>찾기 결과의 이전 줄로 갑니다</translation>
    </message>
    <message>
        <source>뒤로(&amp;B)	Alt+Left</source>
        <translation>뒤로(&amp;B)	Alt+Left</translation>
    </message>
    <message>
        <source>이동하기 전에 있던 코드로 돌아갑니다</source>
        <translation>이동하기 전에 있던 코드로 돌아갑니다</translation>
    </message>
    <message>
        <source>앞으로(&amp;O)	Alt+Right</source>
        <translation>앞으로(&amp;O)	Alt+Right</translation>
    </message>
    <message>
        <source>뒤로 가기 전에 있던 코드로 다시 갑니다</source>
        <translation>뒤로 가기 전에 있던 코드로 다시 갑니다</translation>
    </message>
    <message>
        <source>인물도표설정...</source>
        <translation>인물도표설정...</translation>
    </message>
    <message>
        <source>도구표(&amp;T)</source>
        <translation>도구표(&amp;T)</translation>
    </message>
    <message>
        <source>显示或隐藏工具栏</source>
        <translation>도구표를 보이거나 숨깁니다</translation>
    </message>
    <message>
        <source>显隐工具栏</source>
        <translation>도구표 보이기/숨기기</translation>
    </message>
    <message>
        <source>상태란(&amp;S)</source>
        <translation>상태란(&amp;S)</translation>
    </message>
    <message>
        <source>显示或隐藏状态栏</source>
        <translation>상태란을 보이거나 숨깁니다</translation>
    </message>
    <message>
        <source>显隐状态栏</source>
        <translation>상태란 보이기/숨기기</translation>
    </message>
    <message>
        <source>속성메뉴(&amp;P)</source>
        <translation>속성메뉴(&amp;P)</translation>
    </message>
    <message>
        <source>속성 창을 보입니다</source>
        <translation>속성 창을 보입니다</translation>
    </message>
    <message>
        <source>속성</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>문제 목록(&amp;L)</source>
        <translation>문제 목록(&amp;L)</translation>
    </message>
    <message>
        <source>저장을 막는 문제를 모두 보입니다</source>
        <translation>저장을 막는 문제를 모두 보입니다</translation>
    </message>
    <message>
        <source>다음 창</source>
        <translation>다음 창</translation>
    </message>
    <message>
        <source>이전 창</source>
        <translation>이전 창</translation>
    </message>
    <message>
        <source>버전 Quillmark(&amp;A)...</source>
        <translation>버전 Quillmark(&amp;A)...</translation>
    </message>
    <message>
        <source>显示程序信息，版本号和版权</source>
        <translation>프로그램 정보, 버전과 저작권을 보입니다</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>준비</translation>
    </message>
    <message>
        <source>Goto..	F12</source>
        <translation>Goto..	F12</translation>
    </message>
    <message>
        <source>명령ID로 이동(&amp;G)...	Ctrl+G</source>
        <translation>명령ID로 이동(&amp;G)...	Ctrl+G</translation>
    </message>
    <message>
        <source>명령ID(상태란의 번호, quillmark-cli가 찍는 FILE:RECORD)의 코드로 이동합니다</source>
        <translation>명령ID(상태란의 번호, quillmark-cli가 찍는 FILE:RECORD)의 코드로 이동합니다</translation>
    </message>
    <message>
        <source>도전 대상 지정(&amp;A)	Ctrl+Shift+J</source>
        <translation>도전 대상 지정(&amp;A)	Ctrl+Shift+J</translation>
    </message>
    <message>
        <source>선택한 도전이 갈 코드를 트리에서 고릅니다</source>
        <translation>선택한 도전이 갈 코드를 트리에서 고릅니다</translation>
    </message>
    <message>
        <source>이야기 지도(&amp;M)</source>
        <translation>이야기 지도(&amp;M)</translation>
    </message>
    <message>
        <source>섹션과 그 사이의 도전, 극본 전환과 변량을 그림으로 보입니다</source>
        <translation>섹션과 그 사이의 도전, 극본 전환과 변량을 그림으로 보입니다</translation>
    </message>
    <message>
        <source>번역 파일 내보내기...</source>
        <translation>번역 파일 내보내기...</translation>
    </message>
    <message>
        <source>극본의 문장을 번역 파일(*.po)로 씁니다</source>
        <translation>극본의 문장을 번역 파일(*.po)로 씁니다</translation>
    </message>
    <message>
        <source>번역 파일 가져오기...</source>
        <translation>번역 파일 가져오기...</translation>
    </message>
    <message>
        <source>번역 파일(*.po)의 번역을 극본의 문장에 넣습니다</source>
        <translation>번역 파일(*.po)의 번역을 극본의 문장에 넣습니다</translation>
    </message>
    <message>
        <source>번역 없음 경고(&amp;W)</source>
        <translation>번역 없음 경고(&amp;W)</translation>
    </message>
    <message>
        <source>번역 파일을 가져온 뒤에도 번역되지 않은 문장을 문제 목록에 경고로 보입니다</source>
        <translation>번역 파일을 가져온 뒤에도 번역되지 않은 문장을 문제 목록에 경고로 보입니다</translation>
    </message>
    <message>
        <source>스크립트 실행(&amp;R)...</source>
        <translation>스크립트 실행(&amp;R)...</translation>
    </message>
    <message>
        <source>스크립트(*.js)를 이 문서에 실행합니다</source>
        <translation>스크립트(*.js)를 이 문서에 실행합니다</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>파일을 열 수 없습니다. 파일 이름에 이 시스템의 문자 설정으로 나타낼 수 없는 문자가 있습니다.
파일 이름을 바꾼 뒤 다시 여십시오.</source>
        <translation>파일을 열 수 없습니다. 파일 이름에 이 시스템의 문자 설정으로 나타낼 수 없는 문자가 있습니다.
파일 이름을 바꾼 뒤 다시 여십시오.</translation>
    </message>
    <message>
        <source>파일을 열 수 없습니다. 이 이름의 파일이 없습니다.
지워지거나 옮겨지지 않았는지 확인하십시오.</source>
        <translation>파일을 열 수 없습니다. 이 이름의 파일이 없습니다.
지워지거나 옮겨지지 않았는지 확인하십시오.</translation>
    </message>
    <message>
        <source>폴더는 열 수 없습니다.
폴더 안의 극본 파일(*.eex)을 골라 여십시오.</source>
        <translation>폴더는 열 수 없습니다.
폴더 안의 극본 파일(*.eex)을 골라 여십시오.</translation>
    </message>
    <message>
        <source>파일을 열 수 없습니다. 보통 파일이 아닌 장치나 파이프입니다.
극본 파일(*.eex)을 골라 여십시오.</source>
        <translation>파일을 열 수 없습니다. 보통 파일이 아닌 장치나 파이프입니다.
극본 파일(*.eex)을 골라 여십시오.</translation>
    </message>
    <message>
        <source>파일을 열 수 없습니다. 이 파일을 읽을 권한이 없습니다.
파일의 권한을 확인하십시오.</source>
        <translation>파일을 열 수 없습니다. 이 파일을 읽을 권한이 없습니다.
파일의 권한을 확인하십시오.</translation>
    </message>
    <message>
        <source>파일을 열 수 없습니다.
(%1)</source>
        <translation>파일을 열 수 없습니다.
(%1)</translation>
    </message>
    <message>
        <source>극본 파일이 아닙니다. 빈 파일(0바이트)입니다.
극본 파일(*.eex)을 골라 여십시오.</source>
        <translation>극본 파일이 아닙니다. 빈 파일(0바이트)입니다.
극본 파일(*.eex)을 골라 여십시오.</translation>
    </message>
    <message>
        <source>극본 파일이 아닙니다. 파일 첫머리에 극본 파일 표시(EEX)가 없습니다.
극본 파일(*.eex)을 골라 여십시오.</source>
        <translation>극본 파일이 아닙니다. 파일 첫머리에 극본 파일 표시(EEX)가 없습니다.
극본 파일(*.eex)을 골라 여십시오.</translation>
    </message>
    <message>
        <source>파일을 읽지 못했습니다.</source>
        <translation>파일을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>如果Scene下只有一个Section，那么这个Section下只能跟Code2와Code0</source>
        <translation>Scene에 Section이 하나뿐이면 그 Section에는 Code2와 Code0만 올 수 있음</translation>
    </message>
    <message>
        <source>무효인대입</source>
        <translation>무효인대입</translation>
    </message>
    <message>
        <source>자사건은 다음을 포함함、Code2와Code12</source>
        <translation>자사건은 다음을 포함함、Code2와Code12</translation>
    </message>
    <message>
        <source>무효인숫자</source>
        <translation>무효인숫자</translation>
    </message>
    <message>
        <source>무효인길이</source>
        <translation>무효인길이</translation>
    </message>
    <message>
        <source>무효인결속</source>
        <translation>무효인결속</translation>
    </message>
    <message>
        <source>해석Section실패</source>
        <translation>해석Section실패</translation>
    </message>
    <message>
        <source>무효인도전</source>
        <translation>무효인도전</translation>
    </message>
    <message>
        <source>파일이 잘렸거나 위치·길이가 파일 밖을 가리킴</source>
        <translation>파일이 잘렸거나 위치·길이가 파일 밖을 가리킴</translation>
    </message>
    <message>
        <source>중첩된 블록이 너무 깊음</source>
        <translation>중첩된 블록이 너무 깊음</translation>
    </message>
    <message>
        <source>장면 목록이 같은 데이터를 너무 여러 번 가리킴</source>
        <translation>장면 목록이 같은 데이터를 너무 여러 번 가리킴</translation>
    </message>
    <message>
        <source>미지인착오</source>
        <translation>미지인착오</translation>
    </message>
    <message>
        <source>명령ID:%1</source>
        <translation>명령ID:%1</translation>
    </message>
    <message>
        <source>%1
파일을 저장하지 못했습니다. 원래 파일은 바뀌지 않았습니다.
(%2)</source>
        <translation>%1
파일을 저장하지 못했습니다. 원래 파일은 바뀌지 않았습니다.
(%2)</translation>
    </message>
    <message>
        <source>내부 오류: 파일 크기가 맞지 않아 저장하지 않았습니다 (%1 / %2 바이트)</source>
        <translation>내부 오류: 파일 크기가 맞지 않아 저장하지 않았습니다 (%1 / %2 바이트)</translation>
    </message>
    <message>
        <source>수정</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>不能在这里添加代码</source>
        <translation>여기에는 코드를 추가할 수 없음</translation>
    </message>
    <message>
        <source>Code0、1、2不能手工添加</source>
        <translation>Code0, 1, 2는 직접 추가할 수 없음</translation>
    </message>
    <message>
        <source>Section下的Code2后只能跟测试代码</source>
        <translation>Section의 Code2 다음에는 조건 코드만 올 수 있음</translation>
    </message>
    <message>
        <source>不能在这里添加子事件</source>
        <translation>여기에는 자사건을 추가할 수 없음</translation>
    </message>
    <message>
        <source>子事件后不能跟Code0、1</source>
        <translation>자사건 다음에는 Code0, 1이 올 수 없음</translation>
    </message>
    <message>
        <source>子事件后只能跟测试代码、选择框和Code2</source>
        <translation>자사건 다음에는 조건 코드, 선택문, Code2만 올 수 있음</translation>
    </message>
    <message>
        <source>자사건추가</source>
        <translation>자사건추가</translation>
    </message>
    <message>
        <source>事件结束代码不允许删除</source>
        <translation>사건결속 코드는 삭제할 수 없음</translation>
    </message>
    <message>
        <source>顶层的Code2不能删除</source>
        <translation>맨 위의 Code2는 삭제할 수 없음</translation>
    </message>
    <message>
        <source>唯一的Section或Scene삭제불능</source>
        <translation>하나뿐인 Section이나 Scene은 삭제할 수 없음</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>하락</source>
        <translation>하락</translation>
    </message>
    <message>
        <source>상승</source>
        <translation>상승</translation>
    </message>
    <message>
        <source>无法移动两个含子项的节点</source>
        <translation>하위 항목이 있는 두 항목은 맞바꿀 수 없음</translation>
    </message>
    <message>
        <source>자름</source>
        <translation>자름</translation>
    </message>
    <message>
        <source>粘贴目标不匹配</source>
        <translation>붙일 자리가 맞지 않음</translation>
    </message>
    <message>
        <source>不能在这里复制代码</source>
        <translation>여기에는 코드를 붙일 수 없음</translation>
    </message>
    <message>
        <source>事件结束代码不允许复制</source>
        <translation>사건결속 코드는 복사할 수 없음</translation>
    </message>
    <message>
        <source>붙임</source>
        <translation>붙임</translation>
    </message>
    <message>
        <source>항수색미해결</source>
        <translation>항수색미해결</translation>
    </message>
    <message>
        <source>항목이 가리키는 명령 기록이 없음</source>
        <translation>항목이 가리키는 명령 기록이 없음</translation>
    </message>
    <message>
        <source>두 항목이 같은 명령 기록을 가리킴</source>
        <translation>두 항목이 같은 명령 기록을 가리킴</translation>
    </message>
    <message>
        <source>Scene 자리에 Scene이 아닌 항목이 있음</source>
        <translation>Scene 자리에 Scene이 아닌 항목이 있음</translation>
    </message>
    <message>
        <source>Scene에 Section이 없음: Section을 하나 이상 넣어야 함</source>
        <translation>Scene에 Section이 없음: Section을 하나 이상 넣어야 함</translation>
    </message>
    <message>
        <source>한 Scene의 Section이 65535개를 넘음</source>
        <translation>한 Scene의 Section이 65535개를 넘음</translation>
    </message>
    <message>
        <source>Section 자리에 Section이 아닌 항목이 있음</source>
        <translation>Section 자리에 Section이 아닌 항목이 있음</translation>
    </message>
    <message>
        <source>Section의 내용이 65535바이트를 넘음: Section을 나누어야 함</source>
        <translation>Section의 내용이 65535바이트를 넘음: Section을 나누어야 함</translation>
    </message>
    <message>
        <source>코드 자리에 Scene이나 Section이 있음</source>
        <translation>코드 자리에 Scene이나 Section이 있음</translation>
    </message>
    <message>
        <source>코드 번호가 잘못됨</source>
        <translation>코드 번호가 잘못됨</translation>
    </message>
    <message>
        <source>코드의 인자 데이터가 손상됨</source>
        <translation>코드의 인자 데이터가 손상됨</translation>
    </message>
    <message>
        <source>하위 블록이 65535바이트를 넘음: 블록을 나누어야 함</source>
        <translation>하위 블록이 65535바이트를 넘음: 블록을 나누어야 함</translation>
    </message>
    <message>
        <source>블록이 너무 깊게 중첩됨</source>
        <translation>블록이 너무 깊게 중첩됨</translation>
    </message>
    <message>
        <source>이 코드는 하위 블록을 가질 수 없음</source>
        <translation>이 코드는 하위 블록을 가질 수 없음</translation>
    </message>
    <message>
        <source>조건 코드 다음에는 하위 블록을 가진 Code0이 와야 함</source>
        <translation>조건 코드 다음에는 하위 블록을 가진 Code0이 와야 함</translation>
    </message>
    <message>
        <source>하위 블록을 가진 Code0 앞에는 조건 코드가 있어야 함</source>
        <translation>하위 블록을 가진 Code0 앞에는 조건 코드가 있어야 함</translation>
    </message>
    <message>
        <source>자사건(Code1) 다음 코드에는 하위 블록이 있어야 함</source>
        <translation>자사건(Code1) 다음 코드에는 하위 블록이 있어야 함</translation>
    </message>
    <message>
        <source>블록의 마지막 코드는 Code0이어야 함</source>
        <translation>블록의 마지막 코드는 Code0이어야 함</translation>
    </message>
    <message>
        <source>파일이 너무 커서 저장할 수 없음</source>
        <translation>파일이 너무 커서 저장할 수 없음</translation>
    </message>
    <message>
        <source>직접도전 불능Section혹은Scene</source>
        <translation>직접도전 불능Section혹은Scene</translation>
    </message>
    <message>
        <source>변량부0</source>
        <translation>변량부0</translation>
    </message>
    <message>
        <source>변량부1</source>
        <translation>변량부1</translation>
    </message>
    <message>
        <source>확인true</source>
        <translation>확인true</translation>
    </message>
    <message>
        <source>확인false</source>
        <translation>확인false</translation>
    </message>
    <message>
        <source>剧本中没有使用变量</source>
        <translation>극본에 쓰인 변량이 없음</translation>
    </message>
    <message>
        <source>인자 %1</source>
        <translation>인자 %1</translation>
    </message>
    <message>
        <source>%1: 게임의 표에 %2번 이름이 없음</source>
        <translation>%1: 게임의 표에 %2번 이름이 없음</translation>
    </message>
    <message>
        <source>여기에는 놓을 수 없습니다</source>
        <translation>여기에는 놓을 수 없습니다</translation>
    </message>
    <message>
        <source>항목을 그 자신 안으로 옮길 수 없습니다</source>
        <translation>항목을 그 자신 안으로 옮길 수 없습니다</translation>
    </message>
    <message>
        <source>이동</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>%1
텍스트 극본을 읽지 못했습니다: %2</source>
        <translation>%1
텍스트 극본을 읽지 못했습니다: %2</translation>
    </message>
    <message>
        <source>%1행 %2열: %3</source>
        <translation>%1행 %2열: %3</translation>
    </message>
    <message>
        <source>%1: the number is out of range</source>
        <translation>%1: 수가 너무 큼</translation>
    </message>
    <message>
        <source>expected %1</source>
        <translation>%1이(가) 와야 함</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3 to %4</source>
        <translation>%1: %2은(는) %3에서 %4 사이가 아님</translation>
    </message>
    <message>
        <source>expected &apos;&lt;&apos;</source>
        <translation>&apos;&lt;&apos;이 와야 함</translation>
    </message>
    <message>
        <source>expected two hexadecimal digits or &apos;&gt;&apos;</source>
        <translation>16진수 두 자리나 &apos;&gt;&apos;가 와야 함</translation>
    </message>
    <message>
        <source>expected a text in double quotes</source>
        <translation>큰따옴표 안의 글이 와야 함</translation>
    </message>
    <message>
        <source>the line is not UTF-8 text</source>
        <translation>이 줄은 UTF-8 글이 아님</translation>
    </message>
    <message>
        <source>the character %1 is not in the game&apos;s code page</source>
        <translation>문자 %1은(는) 게임의 코드 페이지에 없음</translation>
    </message>
    <message>
        <source>the text is not in the game&apos;s code page</source>
        <translation>글이 게임의 코드 페이지에 없음</translation>
    </message>
    <message>
        <source>the text has no closing double quote</source>
        <translation>글을 닫는 큰따옴표가 없음</translation>
    </message>
    <message>
        <source>expected two hexadecimal digits after \x</source>
        <translation>\x 뒤에 16진수 두 자리가 와야 함</translation>
    </message>
    <message>
        <source>a text cannot hold \x00: it ends the text in the file</source>
        <translation>글에는 \x00을 쓸 수 없음: 파일에서 글의 끝이 됨</translation>
    </message>
    <message>
        <source>unknown escape: use \\, \&quot;, \n, \r, \t or \xHH</source>
        <translation>모르는 이스케이프: \\, \&quot;, \n, \r, \t, \xHH를 쓰십시오</translation>
    </message>
    <message>
        <source>unexpected text at the end of the line</source>
        <translation>줄 끝에 뜻밖의 글이 있음</translation>
    </message>
    <message>
        <source>expected a list of variables in braces, such as {3 7}</source>
        <translation>중괄호 안의 변량 목록이 와야 함 (예: {3 7})</translation>
    </message>
    <message>
        <source>a variable number</source>
        <translation>변량 번호</translation>
    </message>
    <message>
        <source>parameter %1 (%2)</source>
        <translation>인자 %1 (%2)</translation>
    </message>
    <message>
        <source>expected the label of the line jumped to, such as @L1</source>
        <translation>이동할 줄의 표지가 와야 함 (예: @L1)</translation>
    </message>
    <message>
        <source>a label number</source>
        <translation>표지 번호</translation>
    </message>
    <message>
        <source>expected %1: a variable such as v12</source>
        <translation>%1이(가) 와야 함: v12 같은 변량</translation>
    </message>
    <message>
        <source>expected %1: a point such as (3,4)</source>
        <translation>%1이(가) 와야 함: (3,4) 같은 좌표</translation>
    </message>
    <message>
        <source>expected %1: an area such as (1,2,3,4)</source>
        <translation>%1이(가) 와야 함: (1,2,3,4) 같은 구역</translation>
    </message>
    <message>
        <source>expected &apos;,&apos;</source>
        <translation>&apos;,&apos;가 와야 함</translation>
    </message>
    <message>
        <source>expected &apos;)&apos;</source>
        <translation>&apos;)&apos;가 와야 함</translation>
    </message>
    <message>
        <source>expected the first line &apos;%1&apos;</source>
        <translation>첫 줄은 &apos;%1&apos;이어야 함</translation>
    </message>
    <message>
        <source>indent with spaces, two for each level</source>
        <translation>들여쓰기는 한 단계에 빈칸 두 개로 하십시오</translation>
    </message>
    <message>
        <source>indented more than one level below the line above</source>
        <translation>윗줄보다 두 단계 이상 들여 씀</translation>
    </message>
    <message>
        <source>expected a label such as @L1</source>
        <translation>@L1 같은 표지가 와야 함</translation>
    </message>
    <message>
        <source>the label @L%1 is on an earlier line too</source>
        <translation>표지 @L%1이(가) 앞 줄에도 있음</translation>
    </message>
    <message>
        <source>a scene stands at the left margin</source>
        <translation>scene은 왼쪽 끝에 씀</translation>
    </message>
    <message>
        <source>a section stands under a scene</source>
        <translation>section은 scene 아래에 씀</translation>
    </message>
    <message>
        <source>&apos;scene&apos;, &apos;section&apos; or a code number</source>
        <translation>&apos;scene&apos;, &apos;section&apos; 또는 코드 번호</translation>
    </message>
    <message>
        <source>a code stands under a section</source>
        <translation>코드는 section 아래에 씀</translation>
    </message>
    <message>
        <source>the code&apos;s name has no closing &apos;]&apos;</source>
        <translation>코드 이름을 닫는 &apos;]&apos;가 없음</translation>
    </message>
    <message>
        <source>the scenario is too large</source>
        <translation>극본이 너무 큼</translation>
    </message>
    <message>
        <source>a scenario holds at least one scene</source>
        <translation>극본에는 scene이 하나 이상 있어야 함</translation>
    </message>
    <message>
        <source>no line carries the label @L%1</source>
        <translation>표지 @L%1이(가) 붙은 줄이 없음</translation>
    </message>
    <message>
        <source>the text could not be read: %1</source>
        <translation>텍스트를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>저장하지 않은 내용</source>
        <translation>저장하지 않은 내용</translation>
    </message>
    <message>
        <source>그 밖에 %1가지</source>
        <translation>그 밖에 %1가지</translation>
    </message>
    <message>
        <source>복구 폴더 %1을(를) 만들 수 없습니다.</source>
        <translation>복구 폴더 %1을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>복구 폴더 %1에 잠금 파일을 만들 수 없습니다.</source>
        <translation>복구 폴더 %1에 잠금 파일을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>복구 파일을 읽을 수 없습니다: %1</source>
        <translation>복구 파일을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>다른 판의 편집기가 남긴 복구 파일이라 읽을 수 없습니다.</source>
        <translation>다른 판의 편집기가 남긴 복구 파일이라 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>복구 파일이 아닙니다.</source>
        <translation>복구 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>복구 파일의 내용을 읽을 수 없습니다: %1</source>
        <translation>복구 파일의 내용을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>복구 파일이 온전하지 않아 복구할 수 있는 내용이 없습니다.</source>
        <translation>복구 파일이 온전하지 않아 복구할 수 있는 내용이 없습니다.</translation>
    </message>
    <message>
        <source>복구 파일이 온전하지 않습니다(끝이 잘렸거나 손상됨). 앞의 %1줄만 복구할 수 있습니다.</source>
        <translation>복구 파일이 온전하지 않습니다(끝이 잘렸거나 손상됨). 앞의 %1줄만 복구할 수 있습니다.</translation>
    </message>
    <message>
        <source>원래 파일이 없습니다. 복구한 뒤 저장하면 다시 만들어집니다.</source>
        <translation>원래 파일이 없습니다. 복구한 뒤 저장하면 다시 만들어집니다.</translation>
    </message>
    <message>
        <source>%1: 값 %2은(는) 허용 범위(%3) 밖임</source>
        <translation>%1: 값 %2은(는) 허용 범위(%3) 밖임</translation>
    </message>
    <message>
        <source>%1: 값 %2은(는) 목록에 없음</source>
        <translation>%1: 값 %2은(는) 목록에 없음</translation>
    </message>
    <message>
        <source>시스템의 인코딩</source>
        <translation>시스템의 인코딩</translation>
    </message>
    <message>
        <source>%1번째 줄의 문자 %2 (U+%3)은(는) %4(으)로 쓸 수 없음</source>
        <translation>%1번째 줄의 문자 %2 (U+%3)은(는) %4(으)로 쓸 수 없음</translation>
    </message>
    <message>
        <source>목록에 %1(으)로 쓸 수 없는 문자가 있음</source>
        <translation>목록에 %1(으)로 쓸 수 없는 문자가 있음</translation>
    </message>
    <message>
        <source>다른 문서</source>
        <translation>다른 문서</translation>
    </message>
    <message>
        <source>%1에서 붙여 넣은 이동: 그 문서에서는 %2(으)로 갔으나 이 문서에서는 명령ID:%3 %4(으)로 감</source>
        <translation>%1에서 붙여 넣은 이동: 그 문서에서는 %2(으)로 갔으나 이 문서에서는 명령ID:%3 %4(으)로 감</translation>
    </message>
    <message>
        <source>%1에서 붙여 넣은 이동: 이 문서의 명령ID:%2도 %3이지만, 그 문서에서 가던 코드와 같은 내용인지는 알 수 없음</source>
        <translation>%1에서 붙여 넣은 이동: 이 문서의 명령ID:%2도 %3이지만, 그 문서에서 가던 코드와 같은 내용인지는 알 수 없음</translation>
    </message>
    <message>
        <source>%1에서 붙여 넣은 이동: 이 문서의 명령ID:%2도 %3이지만, 인자가 그 문서에서 가던 코드와 다름</source>
        <translation>%1에서 붙여 넣은 이동: 이 문서의 명령ID:%2도 %3이지만, 인자가 그 문서에서 가던 코드와 다름</translation>
    </message>
    <message>
        <source>%1에서 붙여 넣은 이동: 이 문서의 명령ID:%2은(는) 그 문서에서 가던 코드와 같은 내용(%3)이지만, 같은 곳인지 확인하십시오</source>
        <translation>%1에서 붙여 넣은 이동: 이 문서의 명령ID:%2은(는) 그 문서에서 가던 코드와 같은 내용(%3)이지만, 같은 곳인지 확인하십시오</translation>
    </message>
    <message>
        <source>Section이 하나뿐인 Scene에서는 Section 아래에 Code2와, 그 다음에 하위 블록을 가진 Code0만 있어야 함</source>
        <translation>Section이 하나뿐인 Scene에서는 Section 아래에 Code2와, 그 다음에 하위 블록을 가진 Code0만 있어야 함</translation>
    </message>
    <message>
        <source>찾을 내용이 없습니다</source>
        <translation>찾을 내용이 없습니다</translation>
    </message>
    <message>
        <source>수가 아닙니다: %1</source>
        <translation>수가 아닙니다: %1</translation>
    </message>
    <message>
        <source>변량 번호는 0 이상입니다: %1</source>
        <translation>변량 번호는 0 이상입니다: %1</translation>
    </message>
    <message>
        <source>정규식 오류 (%1번째 글자): %2</source>
        <translation>정규식 오류 (%1번째 글자): %2</translation>
    </message>
    <message>
        <source>복사한 내용의 형식이 맞지 않음</source>
        <translation>복사한 내용의 형식이 맞지 않음</translation>
    </message>
    <message>
        <source>%1번째 기록이 그 항목 밖의 깊이에 있음</source>
        <translation>%1번째 기록이 그 항목 밖의 깊이에 있음</translation>
    </message>
    <message>
        <source>%1번째 기록의 Scene이나 Section이 놓일 수 없는 자리에 있음</source>
        <translation>%1번째 기록의 Scene이나 Section이 놓일 수 없는 자리에 있음</translation>
    </message>
    <message>
        <source>%1번째 기록의 코드 %2은(는) 게임의 코드가 아님</source>
        <translation>%1번째 기록의 코드 %2은(는) 게임의 코드가 아님</translation>
    </message>
    <message>
        <source>%1번째 기록의 인자가 그 코드의 인자와 맞지 않음</source>
        <translation>%1번째 기록의 인자가 그 코드의 인자와 맞지 않음</translation>
    </message>
    <message>
        <source>Section의 첫 코드는 Code2여야 하므로 그 앞에는 코드를 넣을 수 없음</source>
        <translation>Section의 첫 코드는 Code2여야 하므로 그 앞에는 코드를 넣을 수 없음</translation>
    </message>
    <message>
        <source>자사건은 Section의 사건 블록 안에만 넣을 수 있음</source>
        <translation>자사건은 Section의 사건 블록 안에만 넣을 수 있음</translation>
    </message>
    <message>
        <source>자사건(Code1) 바로 다음 코드는 그 자사건의 머리라 그 앞에는 넣을 수 없음</source>
        <translation>자사건(Code1) 바로 다음 코드는 그 자사건의 머리라 그 앞에는 넣을 수 없음</translation>
    </message>
    <message>
        <source>명령ID %1인 항목이 없습니다</source>
        <translation>명령ID %1인 항목이 없습니다</translation>
    </message>
    <message>
        <source>도전 코드(76:무조건도전)를 고른 뒤에만 대상을 지정할 수 있음</source>
        <translation>도전 코드(76:무조건도전)를 고른 뒤에만 대상을 지정할 수 있음</translation>
    </message>
    <message>
        <source>도전 대상 지정</source>
        <translation>도전 대상 지정</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>바꾼 글의 문자 %1은(는) 게임의 코드 페이지에 없음</source>
        <translation>바꾼 글의 문자 %1은(는) 게임의 코드 페이지에 없음</translation>
    </message>
    <message>
        <source>%1에 %2을(를) 넣을 수 없음 (허용 범위: %3)</source>
        <translation>%1에 %2을(를) 넣을 수 없음 (허용 범위: %3)</translation>
    </message>
    <message>
        <source>변량 목록에는 0 ~ 65535의 변량만 넣을 수 있음: %1</source>
        <translation>변량 목록에는 0 ~ 65535의 변량만 넣을 수 있음: %1</translation>
    </message>
    <message>
        <source>%1은(는) 변량 0 ~ %2의 인물만 가리킬 수 있음: Var%3</source>
        <translation>%1은(는) 변량 0 ~ %2의 인물만 가리킬 수 있음: Var%3</translation>
    </message>
    <message>
        <source>줄 전체로는 바꿀 수 없습니다: 글, 수 또는 변량을 고르십시오</source>
        <translation>줄 전체로는 바꿀 수 없습니다: 글, 수 또는 변량을 고르십시오</translation>
    </message>
    <message>
        <source>바꿀 내용이 수가 아닙니다: %1</source>
        <translation>바꿀 내용이 수가 아닙니다: %1</translation>
    </message>
    <message>
        <source>모든 수</source>
        <translation>모든 수</translation>
    </message>
    <message>
        <source>인물</source>
        <translation>인물</translation>
    </message>
    <message>
        <source>물품</source>
        <translation>물품</translation>
    </message>
    <message>
        <source>병종</source>
        <translation>병종</translation>
    </message>
    <message>
        <source>좌표</source>
        <translation>좌표</translation>
    </message>
    <message>
        <source>변량</source>
        <translation>변량</translation>
    </message>
    <message>
        <source>a scenario jump to %1, which is not in the folder</source>
        <translation>폴더에 없는 %1(으)로 극본 전환</translation>
    </message>
    <message>
        <source>Var%1 is tested but never set in this file</source>
        <translation>Var%1을(를) 확인하지만 이 파일에서 설정하지 않음</translation>
    </message>
    <message>
        <source>번역의 줄바꿈과 제어 문자가 %1개로, 원문의 %2개와 다릅니다</source>
        <translation>번역의 줄바꿈과 제어 문자가 %1개로, 원문의 %2개와 다릅니다</translation>
    </message>
    <message>
        <source>번역을 코드 페이지 %1(으)로 쓸 수 없습니다</source>
        <translation>번역을 코드 페이지 %1(으)로 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>번역 가져오기</source>
        <translation>번역 가져오기</translation>
    </message>
    <message>
        <source>번역 %1, 퍼지 건너뜀 %2, 번역 없음 %3, 맞는 문장 없음 %4</source>
        <translation>번역 %1, 퍼지 건너뜀 %2, 번역 없음 %3, 맞는 문장 없음 %4</translation>
    </message>
    <message>
        <source>바꾸기</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>translation missing</source>
        <translation>번역 없음</translation>
    </message>
    <message>
        <source>PO 파일의 문자 집합 %1을(를) 읽을 수 없습니다</source>
        <translation>PO 파일의 문자 집합 %1을(를) 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>%1(으)로 읽을 수 없는 바이트가 있습니다</source>
        <translation>%1(으)로 읽을 수 없는 바이트가 있습니다</translation>
    </message>
    <message>
        <source>UTF-8이 아닌 바이트가 있습니다</source>
        <translation>UTF-8이 아닌 바이트가 있습니다</translation>
    </message>
    <message>
        <source>PO 파일을 읽을 수 없습니다</source>
        <translation>PO 파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>복수형이 있는 항목은 극본의 문장에 맞지 않습니다</source>
        <translation>복수형이 있는 항목은 극본의 문장에 맞지 않습니다</translation>
    </message>
</context>
<context>
    <name>DocumentManager</name>
    <message>
        <source>톨미라전극본파일 (*.eex)</source>
        <translation>톨미라전극본파일 (*.eex)</translation>
    </message>
    <message>
        <source>문서파일 (*.txt)</source>
        <translation>문서파일 (*.txt)</translation>
    </message>
    <message>
        <source>시스템 기본값 (%1)</source>
        <translation>시스템 기본값 (%1)</translation>
    </message>
    <message>
        <source>코드 페이지 949 (한국어)</source>
        <translation>코드 페이지 949 (한국어)</translation>
    </message>
    <message>
        <source>코드 페이지 950 (중국어 번체)</source>
        <translation>코드 페이지 950 (중국어 번체)</translation>
    </message>
    <message>
        <source>인코딩(&amp;E):</source>
        <translation>인코딩(&amp;E):</translation>
    </message>
    <message>
        <source>%1
문서로 저장하지 못했습니다. 이미 있던 파일은 바뀌지 않았습니다.
(%2)</source>
        <translation>%1
문서로 저장하지 못했습니다. 이미 있던 파일은 바뀌지 않았습니다.
(%2)</translation>
    </message>
    <message>
        <source>是否保存对 %1 的更改?</source>
        <translation>%1의 바뀐 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>텍스트 극본 (*.qmt)</source>
        <translation>텍스트 극본 (*.qmt)</translation>
    </message>
    <message>
        <source>복구 파일을 쓰지 못했습니다: %1</source>
        <translation>복구 파일을 쓰지 못했습니다: %1</translation>
    </message>
    <message>
        <source>%1
복구하지 못했습니다: %2</source>
        <translation>%1
복구하지 못했습니다: %2</translation>
    </message>
    <message>
        <source>%1
이 파일은 이미 열려 있어, 함께 남아 있던 다른 수정은 새 문서로 엽니다.</source>
        <translation>%1
이 파일은 이미 열려 있어, 함께 남아 있던 다른 수정은 새 문서로 엽니다.</translation>
    </message>
    <message>
        <source>%1

파일을 저장하지 않았습니다. 이 문서에는 오류가 %2개 있습니다. 문제 목록에서 모두 볼 수 있습니다.</source>
        <translation>%1

파일을 저장하지 않았습니다. 이 문서에는 오류가 %2개 있습니다. 문제 목록에서 모두 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>%1
이 파일은 읽다가 오류가 나서 일부만 열렸습니다. 여기에 저장하면 읽지 못한 부분은 파일에서 없어집니다.

그래도 이 파일에 저장하려면 [예], 다른 이름으로 저장하려면 [아니요]를 누르십시오.</source>
        <translation>%1
이 파일은 읽다가 오류가 나서 일부만 열렸습니다. 여기에 저장하면 읽지 못한 부분은 파일에서 없어집니다.

그래도 이 파일에 저장하려면 [예], 다른 이름으로 저장하려면 [아니요]를 누르십시오.</translation>
    </message>
    <message>
        <source>%1
이 파일은 연 뒤(또는 마지막으로 저장한 뒤) 다른 프로그램이 바꾸었습니다. 저장하면 다른 프로그램이 바꾼 내용은 없어집니다.

그래도 덮어쓰려면 [예], 저장하지 않으려면 [아니요]를 누르십시오.</source>
        <translation>%1
이 파일은 연 뒤(또는 마지막으로 저장한 뒤) 다른 프로그램이 바꾸었습니다. 저장하면 다른 프로그램이 바꾼 내용은 없어집니다.

그래도 덮어쓰려면 [예], 저장하지 않으려면 [아니요]를 누르십시오.</translation>
    </message>
    <message>
        <source>%1
다른 프로그램이 이 파일을 지우거나 옮겼습니다. 열린 문서는 그대로 있으며, 수정된 것으로 표시했습니다.

파일을 다시 만들려면 저장하십시오.</source>
        <translation>%1
다른 프로그램이 이 파일을 지우거나 옮겼습니다. 열린 문서는 그대로 있으며, 수정된 것으로 표시했습니다.

파일을 다시 만들려면 저장하십시오.</translation>
    </message>
    <message>
        <source>%1
다른 프로그램이 이 파일을 바꾸었습니다.

바뀐 파일을 다시 읽으려면 [예], 지금 열린 내용을 그대로 두려면 [아니요]를 누르십시오.</source>
        <translation>%1
다른 프로그램이 이 파일을 바꾸었습니다.

바뀐 파일을 다시 읽으려면 [예], 지금 열린 내용을 그대로 두려면 [아니요]를 누르십시오.</translation>
    </message>
    <message>
        <source>%1
다른 프로그램이 이 파일을 바꾸었습니다. 이 문서에는 저장하지 않은 수정이 있습니다.

파일을 다시 읽고 수정을 버리려면 [예], 수정을 그대로 두려면 [아니요]를 누르십시오. 수정을 둔 채 저장하면 다른 프로그램이 바꾼 내용 위에 덮어쓰게 됩니다.</source>
        <translation>%1
다른 프로그램이 이 파일을 바꾸었습니다. 이 문서에는 저장하지 않은 수정이 있습니다.

파일을 다시 읽고 수정을 버리려면 [예], 수정을 그대로 두려면 [아니요]를 누르십시오. 수정을 둔 채 저장하면 다른 프로그램이 바꾼 내용 위에 덮어쓰게 됩니다.</translation>
    </message>
    <message>
        <source>%1
이 파일은 읽다가 오류가 나서 일부만 열렸습니다. 여기에 저장하면 읽지 못한 부분은 파일에서 없어집니다.

그래도 저장하시겠습니까?</source>
        <translation>%1
이 파일은 읽다가 오류가 나서 일부만 열렸습니다. 여기에 저장하면 읽지 못한 부분은 파일에서 없어집니다.

그래도 저장하시겠습니까?</translation>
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
        <translation>열기</translation>
    </message>
    <message>
        <source>다른 이름으로 저장</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>%1이(가) 이미 있습니다.
바꾸시겠습니까?</source>
        <translation>%1이(가) 이미 있습니다.
바꾸시겠습니까?</translation>
    </message>
</context>
<context>
    <name>GotoRecordDialog</name>
    <message>
        <source>명령ID로 이동</source>
        <translation>명령ID로 이동</translation>
    </message>
    <message>
        <source>명령ID(&amp;I):</source>
        <translation>명령ID(&amp;I):</translation>
    </message>
    <message>
        <source>명령ID</source>
        <translation>명령ID</translation>
    </message>
    <message>
        <source>예: 27 또는 R_01.eex:27</source>
        <translation>예: 27 또는 R_01.eex:27</translation>
    </message>
    <message>
        <source>그 명령ID의 줄</source>
        <translation>그 명령ID의 줄</translation>
    </message>
    <message>
        <source>이동</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>상태란에 보이는 명령ID를 입력하십시오</source>
        <translation>상태란에 보이는 명령ID를 입력하십시오</translation>
    </message>
    <message>
        <source>명령ID를 입력하십시오</source>
        <translation>명령ID를 입력하십시오</translation>
    </message>
    <message>
        <source>명령ID는 0 이상의 수입니다: %1</source>
        <translation>명령ID는 0 이상의 수입니다: %1</translation>
    </message>
</context>
<context>
    <name>JumpAimer</name>
    <message>
        <source>도전 대상으로 삼을 코드를 고르십시오 (Esc: 취소)</source>
        <translation>도전 대상으로 삼을 코드를 고르십시오 (Esc: 취소)</translation>
    </message>
</context>
<context>
    <name>JumpTargetDialog</name>
    <message>
        <source>명령ID</source>
        <translation>명령ID</translation>
    </message>
    <message>
        <source>위치</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>줄</source>
        <translation>줄</translation>
    </message>
    <message>
        <source>도전 대상 고르기</source>
        <translation>도전 대상 고르기</translation>
    </message>
    <message>
        <source>거르기(&amp;F):</source>
        <translation>거르기(&amp;F):</translation>
    </message>
    <message>
        <source>거르기</source>
        <translation>거르기</translation>
    </message>
    <message>
        <source>명령ID, 위치나 줄의 일부</source>
        <translation>명령ID, 위치나 줄의 일부</translation>
    </message>
    <message>
        <source>도전할 수 있는 코드 목록</source>
        <translation>도전할 수 있는 코드 목록</translation>
    </message>
    <message>
        <source>고르기</source>
        <translation>고르기</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>打开该文档</source>
        <translation>이 문서를 엽니다</translation>
    </message>
    <message>
        <source>파일(&amp;F)</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>편집(&amp;E)</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>검색(&amp;S)</source>
        <translation>검색(&amp;S)</translation>
    </message>
    <message>
        <source>항목(&amp;O)</source>
        <translation>항목(&amp;O)</translation>
    </message>
    <message>
        <source>보기(&amp;V)</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>보조(&amp;H)</source>
        <translation>보조(&amp;H)</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>시스템 설정</source>
        <translation>시스템 설정</translation>
    </message>
    <message>
        <source>원문 (번역 없음)</source>
        <translation>원문 (번역 없음)</translation>
    </message>
    <message>
        <source>최근파일</source>
        <translation>최근파일</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>메뉴</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>문서</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>도구표</source>
        <translation>도구표</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>명령ID:%1</source>
        <translation>명령ID:%1</translation>
    </message>
    <message>
        <source>명령ID</source>
        <translation>명령ID</translation>
    </message>
    <message>
        <source>문제 수</source>
        <translation>문제 수</translation>
    </message>
    <message>
        <source>속성</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>실행 취소</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>다시 실행</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>오류 %1, 경고 %2</source>
        <translation>오류 %1, 경고 %2</translation>
    </message>
    <message>
        <source>data.e5 (인물과 물품의 이름)</source>
        <translation>data.e5 (인물과 물품의 이름)</translation>
    </message>
    <message>
        <source>ekd5.exe (병종의 이름)</source>
        <translation>ekd5.exe (병종의 이름)</translation>
    </message>
    <message>
        <source>%1
이 폴더에서 다음 파일을 찾지 못했습니다:
%2

그 이름들은 기본값으로 보입니다.</source>
        <translation>%1
이 폴더에서 다음 파일을 찾지 못했습니다:
%2

그 이름들은 기본값으로 보입니다.</translation>
    </message>
    <message>
        <source>문제 확인 중...</source>
        <translation>문제 확인 중...</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>예(&amp;Y)</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>아니요(&amp;N)</source>
        <translation>아니요(&amp;N)</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>모두 저장(&amp;A)</source>
        <translation>모두 저장(&amp;A)</translation>
    </message>
    <message>
        <source>모두 저장 안 함(&amp;O)</source>
        <translation>모두 저장 안 함(&amp;O)</translation>
    </message>
</context>
<context>
    <name>ProblemModel</name>
    <message>
        <source>오류: %1</source>
        <translation>오류: %1</translation>
    </message>
    <message>
        <source>경고: %1</source>
        <translation>경고: %1</translation>
    </message>
    <message>
        <source>문제</source>
        <translation>문제</translation>
    </message>
    <message>
        <source>문서</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>줄</source>
        <translation>줄</translation>
    </message>
</context>
<context>
    <name>ProblemsPane</name>
    <message>
        <source>문제 목록</source>
        <translation>문제 목록</translation>
    </message>
    <message>
        <source>보이지 않는 문제</source>
        <translation>보이지 않는 문제</translation>
    </message>
    <message>
        <source>문제 %1개 중 %2개만 보임: 오류는 모두, 경고는 문서의 앞쪽부터</source>
        <translation>문제 %1개 중 %2개만 보임: 오류는 모두, 경고는 문서의 앞쪽부터</translation>
    </message>
</context>
<context>
    <name>PropertiesPane</name>
    <message>
        <source>현톨미라전경로선택</source>
        <translation>현톨미라전경로선택</translation>
    </message>
    <message>
        <source>극본수</source>
        <translation>극본수</translation>
    </message>
    <message>
        <source>음악수</source>
        <translation>음악수</translation>
    </message>
    <message>
        <source>법술수</source>
        <translation>법술수</translation>
    </message>
    <message>
        <source>SE음향수</source>
        <translation>SE음향수</translation>
    </message>
    <message>
        <source>SE_M음향수</source>
        <translation>SE_M음향수</translation>
    </message>
    <message>
        <source>SE_E음향수</source>
        <translation>SE_E음향수</translation>
    </message>
    <message>
        <source>동화수</source>
        <translation>동화수</translation>
    </message>
    <message>
        <source>외배경수</source>
        <translation>외배경수</translation>
    </message>
    <message>
        <source>내배경수</source>
        <translation>내배경수</translation>
    </message>
    <message>
        <source>지도인물형상수</source>
        <translation>지도인물형상수</translation>
    </message>
    <message>
        <source>인물등급</source>
        <translation>인물등급</translation>
    </message>
    <message>
        <source>보물등급</source>
        <translation>보물등급</translation>
    </message>
    <message>
        <source>MCall법술</source>
        <translation>MCall법술</translation>
    </message>
    <message>
        <source>Logo.e5그림수</source>
        <translation>Logo.e5그림수</translation>
    </message>
    <message>
        <source>속성 도구표</source>
        <translation>속성 도구표</translation>
    </message>
    <message>
        <source>분류순</source>
        <translation>분류순</translation>
    </message>
    <message>
        <source>가나다순</source>
        <translation>가나다순</translation>
    </message>
    <message>
        <source>속성 페이지</source>
        <translation>속성 페이지</translation>
    </message>
    <message>
        <source>설치</source>
        <translation>설치</translation>
    </message>
    <message>
        <source>톨미라전경로</source>
        <translation>톨미라전경로</translation>
    </message>
    <message>
        <source>현재설치된경로</source>
        <translation>현재설치된경로</translation>
    </message>
    <message>
        <source>전체변량상한</source>
        <translation>전체변량상한</translation>
    </message>
    <message>
        <source>유효범위 %1~%2</source>
        <translation>유효범위 %1~%2</translation>
    </message>
</context>
<context>
    <name>PropertyGrid</name>
    <message>
        <source>속성</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>설명</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>%1 찾아보기</source>
        <translation>%1 찾아보기</translation>
    </message>
    <message>
        <source>찾아보기 (Enter)</source>
        <translation>찾아보기 (Enter)</translation>
    </message>
    <message>
        <source>(없음)</source>
        <translation>(없음)</translation>
    </message>
</context>
<context>
    <name>QuillmarkApplication</name>
    <message>
        <source>%1
설정을 저장하지 못했습니다. 이번에 바꾼 설정은 다음 실행에 남지 않습니다.</source>
        <translation>%1
설정을 저장하지 못했습니다. 이번에 바꾼 설정은 다음 실행에 남지 않습니다.</translation>
    </message>
    <message>
        <source>%1
저장하지 않은 수정은 이번에는 복구 파일에 남지 않습니다.</source>
        <translation>%1
저장하지 않은 수정은 이번에는 복구 파일에 남지 않습니다.</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>새 문서 (저장한 적 없음)</source>
        <translation>새 문서 (저장한 적 없음)</translation>
    </message>
    <message>
        <source>복구</source>
        <translation>복구</translation>
    </message>
    <message>
        <source>편집기가 저장하지 않은 채 끝났습니다. 다음 문서의 수정을 되살릴 수 있습니다.</source>
        <translation>편집기가 저장하지 않은 채 끝났습니다. 다음 문서의 수정을 되살릴 수 있습니다.</translation>
    </message>
    <message>
        <source>복구할 문서</source>
        <translation>복구할 문서</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>마지막 수정</source>
        <translation>마지막 수정</translation>
    </message>
    <message>
        <source>바뀐 것</source>
        <translation>바뀐 것</translation>
    </message>
    <message>
        <source>버리기</source>
        <translation>버리기</translation>
    </message>
    <message>
        <source>나중에</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>고른 문서를 수정된 채로 엽니다</source>
        <translation>고른 문서를 수정된 채로 엽니다</translation>
    </message>
    <message>
        <source>고른 문서의 수정을 버립니다</source>
        <translation>고른 문서의 수정을 버립니다</translation>
    </message>
    <message>
        <source>고른 문서를 다음에 시작할 때 다시 묻습니다</source>
        <translation>고른 문서를 다음에 시작할 때 다시 묻습니다</translation>
    </message>
    <message>
        <source>단추는 목록의 모든 문서에 적용됩니다.</source>
        <translation>단추는 목록의 모든 문서에 적용됩니다.</translation>
    </message>
    <message>
        <source>단추는 고른 %1개 문서에 적용됩니다.</source>
        <translation>단추는 고른 %1개 문서에 적용됩니다.</translation>
    </message>
    <message>
        <source>고른 복구 파일의 상태</source>
        <translation>고른 복구 파일의 상태</translation>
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
        <translation>찾기 결과</translation>
    </message>
    <message>
        <source>문제</source>
        <translation>문제</translation>
    </message>
    <message>
        <source>문제 (%1)</source>
        <translation>문제 (%1)</translation>
    </message>
    <message>
        <source>이 코드는 이제 문서에 없습니다</source>
        <translation>이 코드는 이제 문서에 없습니다</translation>
    </message>
    <message>
        <source>%1: %2(으)로 오는 도전</source>
        <translation>%1: %2(으)로 오는 도전</translation>
    </message>
    <message>
        <source>%1: 이곳으로 오는 도전이 없습니다</source>
        <translation>%1: 이곳으로 오는 도전이 없습니다</translation>
    </message>
    <message>
        <source>바꾸지 않았습니다: %1</source>
        <translation>바꾸지 않았습니다: %1</translation>
    </message>
    <message>
        <source>%1개 문서에서 %2개 코드를 바꿈</source>
        <translation>%1개 문서에서 %2개 코드를 바꿈</translation>
    </message>
    <message>
        <source>%1개 코드를 바꿈</source>
        <translation>%1개 코드를 바꿈</translation>
    </message>
</context>
<context>
    <name>ScenarioModel</name>
    <message>
        <source>오류: %1</source>
        <translation>오류: %1</translation>
    </message>
    <message>
        <source>경고: %1</source>
        <translation>경고: %1</translation>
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
        <translation>명령ID:%1</translation>
    </message>
    <message>
        <source>여러 줄은 한 줄의 형제끼리만 함께 선택됩니다</source>
        <translation>여러 줄은 한 줄의 형제끼리만 함께 선택됩니다</translation>
    </message>
    <message>
        <source>(%1개 선택)</source>
        <translation>(%1개 선택)</translation>
    </message>
    <message>
        <source>놓으면 이 줄 앞으로 옮김 (Ctrl: 복사)</source>
        <translation>놓으면 이 줄 앞으로 옮김 (Ctrl: 복사)</translation>
    </message>
    <message>
        <source>놓으면 이 줄 앞에 복사함</source>
        <translation>놓으면 이 줄 앞에 복사함</translation>
    </message>
    <message>
        <source>클립보드의 코드를 읽을 수 없습니다: %1</source>
        <translation>클립보드의 코드를 읽을 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>ScriptCommands</name>
    <message>
        <source>(%1에 스크립트가 없습니다)</source>
        <translation>(%1에 스크립트가 없습니다)</translation>
    </message>
    <message>
        <source>스크립트</source>
        <translation>스크립트</translation>
    </message>
    <message>
        <source>스크립트 출력</source>
        <translation>스크립트 출력</translation>
    </message>
    <message>
        <source>스크립트 (*.js)</source>
        <translation>스크립트 (*.js)</translation>
    </message>
    <message>
        <source>%1: 읽을 수 없습니다 (%2)</source>
        <translation>%1: 읽을 수 없습니다 (%2)</translation>
    </message>
    <message>
        <source>▶ %1 (%2)</source>
        <translation>▶ %1 (%2)</translation>
    </message>
    <message>
        <source>%1: 끝났습니다 (되돌리기: &quot;%1&quot;)</source>
        <translation>%1: 끝났습니다 (되돌리기: &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>%1: 끝났습니다 (바뀐 것 없음)</source>
        <translation>%1: 끝났습니다 (바뀐 것 없음)</translation>
    </message>
    <message>
        <source>%1: 멈췄습니다. 한 일은 되돌렸습니다.</source>
        <translation>%1: 멈췄습니다. 한 일은 되돌렸습니다.</translation>
    </message>
    <message>
        <source>%1
한 일은 되돌렸습니다.</source>
        <translation>%1
한 일은 되돌렸습니다.</translation>
    </message>
</context>
<context>
    <name>ScriptOutputPane</name>
    <message>
        <source>멈추기 (Esc)</source>
        <translation>멈추기 (Esc)</translation>
    </message>
    <message>
        <source>스크립트 멈추기</source>
        <translation>스크립트 멈추기</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>스크립트 출력</source>
        <translation>스크립트 출력</translation>
    </message>
    <message>
        <source>실행 중...</source>
        <translation>실행 중...</translation>
    </message>
</context>
<context>
    <name>SearchPane</name>
    <message>
        <source>찾을 내용</source>
        <translation>찾을 내용</translation>
    </message>
    <message>
        <source>범위</source>
        <translation>범위</translation>
    </message>
    <message>
        <source>줄 전체</source>
        <translation>줄 전체</translation>
    </message>
    <message>
        <source>글</source>
        <translation>글</translation>
    </message>
    <message>
        <source>수</source>
        <translation>수</translation>
    </message>
    <message>
        <source>변량</source>
        <translation>변량</translation>
    </message>
    <message>
        <source>대소문자 구분</source>
        <translation>대소문자 구분</translation>
    </message>
    <message>
        <source>정규식</source>
        <translation>정규식</translation>
    </message>
    <message>
        <source>열린 문서 전체</source>
        <translation>열린 문서 전체</translation>
    </message>
    <message>
        <source>찾기 결과 목록</source>
        <translation>찾기 결과 목록</translation>
    </message>
    <message>
        <source>찾는 중</source>
        <translation>찾는 중</translation>
    </message>
    <message>
        <source>찾기 요약</source>
        <translation>찾기 요약</translation>
    </message>
    <message>
        <source>%1개 찾음</source>
        <translation>%1개 찾음</translation>
    </message>
    <message>
        <source>찾는 중... %1개 찾음 (Esc: 중지)</source>
        <translation>찾는 중... %1개 찾음 (Esc: 중지)</translation>
    </message>
    <message>
        <source>%1개 찾음 (중지됨)</source>
        <translation>%1개 찾음 (중지됨)</translation>
    </message>
    <message>
        <source>찾지 못했습니다</source>
        <translation>찾지 못했습니다</translation>
    </message>
    <message>
        <source>%1: %2개</source>
        <translation>%1: %2개</translation>
    </message>
    <message>
        <source>바꿀 결과가 없습니다: 먼저 찾으십시오 (Enter)</source>
        <translation>바꿀 결과가 없습니다: 먼저 찾으십시오 (Enter)</translation>
    </message>
    <message>
        <source>수의 종류</source>
        <translation>수의 종류</translation>
    </message>
    <message>
        <source>바꾸기</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>찾은 것을 바꿀 내용을 보입니다</source>
        <translation>찾은 것을 바꿀 내용을 보입니다</translation>
    </message>
    <message>
        <source>바꿀 내용</source>
        <translation>바꿀 내용</translation>
    </message>
    <message>
        <source>바꿀 내용 (정규식이면 \1, \2 ...로 묶음을 씀)</source>
        <translation>바꿀 내용 (정규식이면 \1, \2 ...로 묶음을 씀)</translation>
    </message>
    <message>
        <source>모두 바꾸기</source>
        <translation>모두 바꾸기</translation>
    </message>
</context>
<context>
    <name>SearchResultModel</name>
    <message>
        <source>삭제된 코드</source>
        <translation>삭제된 코드</translation>
    </message>
    <message>
        <source>이 코드는 이제 문서에 없습니다: %1</source>
        <translation>이 코드는 이제 문서에 없습니다: %1</translation>
    </message>
    <message>
        <source>문서</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>위치</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>줄</source>
        <translation>줄</translation>
    </message>
    <message>
        <source>바뀌는 것 없음</source>
        <translation>바뀌는 것 없음</translation>
    </message>
    <message>
        <source>바뀐 줄</source>
        <translation>바뀐 줄</translation>
    </message>
</context>
<context>
    <name>StoryMapDock</name>
    <message>
        <source>이야기 지도</source>
        <translation>이야기 지도</translation>
    </message>
    <message>
        <source>열린 문서가 없습니다</source>
        <translation>열린 문서가 없습니다</translation>
    </message>
    <message>
        <source>이 문서는 아직 저장되지 않아 폴더가 없습니다</source>
        <translation>이 문서는 아직 저장되지 않아 폴더가 없습니다</translation>
    </message>
    <message>
        <source>폴더의 파일을 디스크에 저장된 대로 보입니다.</source>
        <translation>폴더의 파일을 디스크에 저장된 대로 보입니다.</translation>
    </message>
    <message>
        <source>%1의 저장하지 않은 변경은 보이지 않습니다.</source>
        <translation>%1의 저장하지 않은 변경은 보이지 않습니다.</translation>
    </message>
    <message>
        <source>이 지도는 커서 한 장면씩 보입니다: 장면 %1 (장면 목록에서 고를 수 있습니다)</source>
        <translation>이 지도는 커서 한 장면씩 보입니다: 장면 %1 (장면 목록에서 고를 수 있습니다)</translation>
    </message>
    <message>
        <source>폴더에 없는 파일: %1</source>
        <translation>폴더에 없는 파일: %1</translation>
    </message>
    <message>
        <source> 외 %1개</source>
        <translation> 외 %1개</translation>
    </message>
</context>
<context>
    <name>StoryMapPane</name>
    <message>
        <source>%1 (도전 %2)</source>
        <translation>%1 (도전 %2)</translation>
    </message>
    <message>
        <source>%1 (%2에서)</source>
        <translation>%1 (%2에서)</translation>
    </message>
    <message>
        <source>%1 (극본도전 %2)</source>
        <translation>%1 (극본도전 %2)</translation>
    </message>
    <message>
        <source>%1 (Var%2)</source>
        <translation>%1 (Var%2)</translation>
    </message>
    <message>
        <source>이 파일</source>
        <translation>이 파일</translation>
    </message>
    <message>
        <source>이 파일의 장면과 섹션</source>
        <translation>이 파일의 장면과 섹션</translation>
    </message>
    <message>
        <source>폴더</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>이 파일의 폴더에 있는 극본 파일들</source>
        <translation>이 파일의 폴더에 있는 극본 파일들</translation>
    </message>
    <message>
        <source>변량</source>
        <translation>변량</translation>
    </message>
    <message>
        <source>변량을 설정하는 곳에서 확인하는 곳으로 점선을 긋습니다</source>
        <translation>변량을 설정하는 곳에서 확인하는 곳으로 점선을 긋습니다</translation>
    </message>
    <message>
        <source>장면(&amp;N):</source>
        <translation>장면(&amp;N):</translation>
    </message>
    <message>
        <source>장면</source>
        <translation>장면</translation>
    </message>
    <message>
        <source>맞추기</source>
        <translation>맞추기</translation>
    </message>
    <message>
        <source>그림 전체를 창에 맞춥니다</source>
        <translation>그림 전체를 창에 맞춥니다</translation>
    </message>
    <message>
        <source>확대</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>축소</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>그림으로 저장...</source>
        <translation>그림으로 저장...</translation>
    </message>
    <message>
        <source>이야기 지도 그림</source>
        <translation>이야기 지도 그림</translation>
    </message>
    <message>
        <source>이야기 지도 목록</source>
        <translation>이야기 지도 목록</translation>
    </message>
    <message>
        <source>이야기 지도 알림</source>
        <translation>이야기 지도 알림</translation>
    </message>
    <message>
        <source>모든 장면</source>
        <translation>모든 장면</translation>
    </message>
    <message>
        <source>장면 %1</source>
        <translation>장면 %1</translation>
    </message>
    <message>
        <source> (폴더에 없음)</source>
        <translation> (폴더에 없음)</translation>
    </message>
    <message>
        <source> (읽을 수 없음)</source>
        <translation> (읽을 수 없음)</translation>
    </message>
    <message>
        <source>조건:</source>
        <translation>조건:</translation>
    </message>
    <message>
        <source>이 파일은 폴더에 없습니다</source>
        <translation>이 파일은 폴더에 없습니다</translation>
    </message>
    <message>
        <source>그림을 그릴 수 없습니다: %1</source>
        <translation>그림을 그릴 수 없습니다: %1</translation>
    </message>
    <message>
        <source>그릴 지도가 없습니다</source>
        <translation>그릴 지도가 없습니다</translation>
    </message>
    <message>
        <source>SVG 그림 (*.svg);;PNG 그림 (*.png)</source>
        <translation>SVG 그림 (*.svg);;PNG 그림 (*.png)</translation>
    </message>
    <message>
        <source>%1에 그림을 저장할 수 없습니다:
%2</source>
        <translation>%1에 그림을 저장할 수 없습니다:
%2</translation>
    </message>
</context>
<context>
    <name>TranslationFiles</name>
    <message>
        <source>번역 파일 (*.po)</source>
        <translation>번역 파일 (*.po)</translation>
    </message>
    <message>
        <source>%1
번역 파일을 쓰지 못했습니다. 이미 있던 파일은 바뀌지 않았습니다.
(%2)</source>
        <translation>%1
번역 파일을 쓰지 못했습니다. 이미 있던 파일은 바뀌지 않았습니다.
(%2)</translation>
    </message>
    <message>
        <source>번역 파일을 썼습니다: %1</source>
        <translation>번역 파일을 썼습니다: %1</translation>
    </message>
    <message>
        <source>%1:%2: %3
번역을 가져오지 않았습니다. 문서는 바뀌지 않았습니다.</source>
        <translation>%1:%2: %3
번역을 가져오지 않았습니다. 문서는 바뀌지 않았습니다.</translation>
    </message>
    <message>
        <source>번역을 가져왔습니다.
%1</source>
        <translation>번역을 가져왔습니다.
%1</translation>
    </message>
</context>
<context>
    <name>VarListDialog</name>
    <message>
        <source>결정</source>
        <translation>결정</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>변량도표</source>
        <translation>변량도표</translation>
    </message>
    <message>
        <source>변량</source>
        <translation>변량</translation>
    </message>
    <message>
        <source>용도</source>
        <translation>용도</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>0:사건결속</source>
        <translation>0:사건결속</translation>
    </message>
    <message>
        <source>1:자사건설정</source>
        <translation>1:자사건설정</translation>
    </message>
    <message>
        <source>2:내부정보</source>
        <translation>2:내부정보</translation>
    </message>
    <message>
        <source>3:else</source>
        <translation>3:else</translation>
    </message>
    <message>
        <source>4:문의확인</source>
        <translation>4:문의확인</translation>
    </message>
    <message>
        <source>5:변량확인</source>
        <translation>5:변량확인</translation>
    </message>
    <message>
        <source>6:아군출전제한</source>
        <translation>6:아군출전제한</translation>
    </message>
    <message>
        <source>7:출전설정</source>
        <translation>7:출전설정</translation>
    </message>
    <message>
        <source>8:메뉴처리</source>
        <translation>8:메뉴처리</translation>
    </message>
    <message>
        <source>9:지연</source>
        <translation>9:지연</translation>
    </message>
    <message>
        <source>a:임시변량초기화</source>
        <translation>a:임시변량초기화</translation>
    </message>
    <message>
        <source>b:변량설정</source>
        <translation>b:변량설정</translation>
    </message>
    <message>
        <source>c:결속Section</source>
        <translation>c:결속Section</translation>
    </message>
    <message>
        <source>d:결속Scene</source>
        <translation>d:결속Scene</translation>
    </message>
    <message>
        <source>e:전투실패</source>
        <translation>e:전투실패</translation>
    </message>
    <message>
        <source>f:결말설정</source>
        <translation>f:결말설정</translation>
    </message>
    <message>
        <source>10:허자장지도</source>
        <translation>10:허자장지도</translation>
    </message>
    <message>
        <source>11:극본도전</source>
        <translation>11:극본도전</translation>
    </message>
    <message>
        <source>12:선택문</source>
        <translation>12:선택문</translation>
    </message>
    <message>
        <source>13:case</source>
        <translation>13:case</translation>
    </message>
    <message>
        <source>14:대화</source>
        <translation>14:대화</translation>
    </message>
    <message>
        <source>15:대화2</source>
        <translation>15:대화2</translation>
    </message>
    <message>
        <source>16:정보</source>
        <translation>16:정보</translation>
    </message>
    <message>
        <source>17:장소명</source>
        <translation>17:장소명</translation>
    </message>
    <message>
        <source>18:사건명칭설정</source>
        <translation>18:사건명칭설정</translation>
    </message>
    <message>
        <source>19:승리조건</source>
        <translation>19:승리조건</translation>
    </message>
    <message>
        <source>1a:승리조건보기</source>
        <translation>1a:승리조건보기</translation>
    </message>
    <message>
        <source>1b:퇴각정보표시여부설정</source>
        <translation>1b:퇴각정보표시여부설정</translation>
    </message>
    <message>
        <source>1c:제도</source>
        <translation>1c:제도</translation>
    </message>
    <message>
        <source>1d:팔레트설정</source>
        <translation>1d:팔레트설정</translation>
    </message>
    <message>
        <source>1e:무장동작</source>
        <translation>1e:무장동작</translation>
    </message>
    <message>
        <source>1f:지도시점변환</source>
        <translation>1f:지도시점변환</translation>
    </message>
    <message>
        <source>20:무장얼굴상태설정</source>
        <translation>20:무장얼굴상태설정</translation>
    </message>
    <message>
        <source>21:전장물체추가</source>
        <translation>21:전장물체추가</translation>
    </message>
    <message>
        <source>22:동화</source>
        <translation>22:동화</translation>
    </message>
    <message>
        <source>23:음향</source>
        <translation>23:음향</translation>
    </message>
    <message>
        <source>24:CD음악</source>
        <translation>24:CD음악</translation>
    </message>
    <message>
        <source>25:무장지정지점진입확인</source>
        <translation>25:무장지정지점진입확인</translation>
    </message>
    <message>
        <source>26:무장지정구역진입확인</source>
        <translation>26:무장지정구역진입확인</translation>
    </message>
    <message>
        <source>27:배경보기</source>
        <translation>27:배경보기</translation>
    </message>
    <message>
        <source>28:R자유행동설정</source>
        <translation>28:R자유행동설정</translation>
    </message>
    <message>
        <source>29:지도얼굴보기</source>
        <translation>29:지도얼굴보기</translation>
    </message>
    <message>
        <source>2a:지도얼굴이동</source>
        <translation>2a:지도얼굴이동</translation>
    </message>
    <message>
        <source>2b:지도얼굴제거</source>
        <translation>2b:지도얼굴제거</translation>
    </message>
    <message>
        <source>2c:지도글자보기</source>
        <translation>2c:지도글자보기</translation>
    </message>
    <message>
        <source>2d:무장클릭확인</source>
        <translation>2d:무장클릭확인</translation>
    </message>
    <message>
        <source>2e:무장인접확인</source>
        <translation>2e:무장인접확인</translation>
    </message>
    <message>
        <source>2f:인물제거</source>
        <translation>2f:인물제거</translation>
    </message>
    <message>
        <source>30:무장출현</source>
        <translation>30:무장출현</translation>
    </message>
    <message>
        <source>31:무장제거</source>
        <translation>31:무장제거</translation>
    </message>
    <message>
        <source>32:무장이동</source>
        <translation>32:무장이동</translation>
    </message>
    <message>
        <source>33:무장방향</source>
        <translation>33:무장방향</translation>
    </message>
    <message>
        <source>34:무장동작</source>
        <translation>34:무장동작</translation>
    </message>
    <message>
        <source>35:무장형상변경</source>
        <translation>35:무장형상변경</translation>
    </message>
    <message>
        <source>36:무장상태확인</source>
        <translation>36:무장상태확인</translation>
    </message>
    <message>
        <source>37:돈,극본도전,충간확인</source>
        <translation>37:돈,극본도전,충간확인</translation>
    </message>
    <message>
        <source>38:무장능력설정</source>
        <translation>38:무장능력설정</translation>
    </message>
    <message>
        <source>39:무장등급상승</source>
        <translation>39:무장등급상승</translation>
    </message>
    <message>
        <source>3a:돈,극본도전,충간설정</source>
        <translation>3a:돈,극본도전,충간설정</translation>
    </message>
    <message>
        <source>3b:무장가입</source>
        <translation>3b:무장가입</translation>
    </message>
    <message>
        <source>3c:무장가입확인</source>
        <translation>3c:무장가입확인</translation>
    </message>
    <message>
        <source>3d:물품획득</source>
        <translation>3d:물품획득</translation>
    </message>
    <message>
        <source>3e:가입장비설정</source>
        <translation>3e:가입장비설정</translation>
    </message>
    <message>
        <source>3f:횟수확인</source>
        <translation>3f:횟수확인</translation>
    </message>
    <message>
        <source>40:행동측확인</source>
        <translation>40:행동측확인</translation>
    </message>
    <message>
        <source>41:인물숫자확인</source>
        <translation>41:인물숫자확인</translation>
    </message>
    <message>
        <source>42:전투승리확인</source>
        <translation>42:전투승리확인</translation>
    </message>
    <message>
        <source>43:전투실패확인</source>
        <translation>43:전투실패확인</translation>
    </message>
    <message>
        <source>44:전투초기화</source>
        <translation>44:전투초기화</translation>
    </message>
    <message>
        <source>45:전장전체변량</source>
        <translation>45:전장전체변량</translation>
    </message>
    <message>
        <source>46:우군출전설정</source>
        <translation>46:우군출전설정</translation>
    </message>
    <message>
        <source>47:적군출전설정</source>
        <translation>47:적군출전설정</translation>
    </message>
    <message>
        <source>48:적군장비설정</source>
        <translation>48:적군장비설정</translation>
    </message>
    <message>
        <source>49:전투결속</source>
        <translation>49:전투결속</translation>
    </message>
    <message>
        <source>4a:아군출전강제설정</source>
        <translation>4a:아군출전강제설정</translation>
    </message>
    <message>
        <source>4b:아군출전설정</source>
        <translation>4b:아군출전설정</translation>
    </message>
    <message>
        <source>4c:숨은무장출현</source>
        <translation>4c:숨은무장출현</translation>
    </message>
    <message>
        <source>4d:무장상태변경</source>
        <translation>4d:무장상태변경</translation>
    </message>
    <message>
        <source>4e:무장방침변경</source>
        <translation>4e:무장방침변경</translation>
    </message>
    <message>
        <source>4f:전장방향설정</source>
        <translation>4f:전장방향설정</translation>
    </message>
    <message>
        <source>50:전장동작설정</source>
        <translation>50:전장동작설정</translation>
    </message>
    <message>
        <source>51:전장회복행동권</source>
        <translation>51:전장회복행동권</translation>
    </message>
    <message>
        <source>52:병종변경</source>
        <translation>52:병종변경</translation>
    </message>
    <message>
        <source>53:전장퇴각</source>
        <translation>53:전장퇴각</translation>
    </message>
    <message>
        <source>54:전장퇴각확인</source>
        <translation>54:전장퇴각확인</translation>
    </message>
    <message>
        <source>55:전장부활</source>
        <translation>55:전장부활</translation>
    </message>
    <message>
        <source>56:날씨유형설정</source>
        <translation>56:날씨유형설정</translation>
    </message>
    <message>
        <source>57:현재날씨설정</source>
        <translation>57:현재날씨설정</translation>
    </message>
    <message>
        <source>58:전장장애설정</source>
        <translation>58:전장장애설정</translation>
    </message>
    <message>
        <source>59:전리품</source>
        <translation>59:전리품</translation>
    </message>
    <message>
        <source>5a:전장조작개시</source>
        <translation>5a:전장조작개시</translation>
    </message>
    <message>
        <source>5b:전장주요구역</source>
        <translation>5b:전장주요구역</translation>
    </message>
    <message>
        <source>5c:전장주요인물</source>
        <translation>5c:전장주요인물</translation>
    </message>
    <message>
        <source>5d:횟수상한설정</source>
        <translation>5d:횟수상한설정</translation>
    </message>
    <message>
        <source>5e:무장부동확인</source>
        <translation>5e:무장부동확인</translation>
    </message>
    <message>
        <source>5f:일기결속</source>
        <translation>5f:일기결속</translation>
    </message>
    <message>
        <source>60:일기무장출전</source>
        <translation>60:일기무장출전</translation>
    </message>
    <message>
        <source>61:일기승부표시</source>
        <translation>61:일기승부표시</translation>
    </message>
    <message>
        <source>62:일기전사</source>
        <translation>62:일기전사</translation>
    </message>
    <message>
        <source>63:일기대사</source>
        <translation>63:일기대사</translation>
    </message>
    <message>
        <source>64:일기동작</source>
        <translation>64:일기동작</translation>
    </message>
    <message>
        <source>65:일기공격1</source>
        <translation>65:일기공격1</translation>
    </message>
    <message>
        <source>66:일기공격2</source>
        <translation>66:일기공격2</translation>
    </message>
    <message>
        <source>67:장명</source>
        <translation>67:장명</translation>
    </message>
    <message>
        <source>68:일기개시</source>
        <translation>68:일기개시</translation>
    </message>
    <message>
        <source>69:방백</source>
        <translation>69:방백</translation>
    </message>
    <message>
        <source>6a:Game Over명령</source>
        <translation>6a:Game Over명령</translation>
    </message>
    <message>
        <source>6b:법술</source>
        <translation>6b:법술</translation>
    </message>
    <message>
        <source>6c:무장능력복사</source>
        <translation>6c:무장능력복사</translation>
    </message>
    <message>
        <source>6d:상대부활/이동</source>
        <translation>6d:상대부활/이동</translation>
    </message>
    <message>
        <source>6e:확률설정</source>
        <translation>6e:확률설정</translation>
    </message>
    <message>
        <source>6f:물품파기</source>
        <translation>6f:물품파기</translation>
    </message>
    <message>
        <source>70:능력선택복사</source>
        <translation>70:능력선택복사</translation>
    </message>
    <message>
        <source>71:특수요청</source>
        <translation>71:특수요청</translation>
    </message>
    <message>
        <source>72:정보전송</source>
        <translation>72:정보전송</translation>
    </message>
    <message>
        <source>73:인물능력치확인</source>
        <translation>73:인물능력치확인</translation>
    </message>
    <message>
        <source>74:저장개/폐</source>
        <translation>74:저장개/폐</translation>
    </message>
    <message>
        <source>75:S특수형상지정</source>
        <translation>75:S특수형상지정</translation>
    </message>
    <message>
        <source>76:무조건도전</source>
        <translation>76:무조건도전</translation>
    </message>
    <message>
        <source>77:변량연산</source>
        <translation>77:변량연산</translation>
    </message>
    <message>
        <source>78:정형변량대입</source>
        <translation>78:정형변량대입</translation>
    </message>
    <message>
        <source>79:변량설정</source>
        <translation>79:변량설정</translation>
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
        <translation>없음</translation>
    </message>
    <message>
        <source>해당부대</source>
        <translation>해당부대</translation>
    </message>
    <message>
        <source>아군과우군</source>
        <translation>아군과우군</translation>
    </message>
    <message>
        <source>적군</source>
        <translation>적군</translation>
    </message>
    <message>
        <source>아군직면인물</source>
        <translation>아군직면인물</translation>
    </message>
    <message>
        <source>묵인장비</source>
        <translation>묵인장비</translation>
    </message>
    <message>
        <source>장비없음</source>
        <translation>장비없음</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>부동</source>
        <translation>부동</translation>
    </message>
    <message>
        <source>금책</source>
        <translation>금책</translation>
    </message>
    <message>
        <source>혼란</source>
        <translation>혼란</translation>
    </message>
    <message>
        <source>중독</source>
        <translation>중독</translation>
    </message>
    <message>
        <source>톨미라-보통</source>
        <translation>톨미라-보통</translation>
    </message>
    <message>
        <source>톨미라-경악</source>
        <translation>톨미라-경악</translation>
    </message>
    <message>
        <source>톨미라-분노</source>
        <translation>톨미라-분노</translation>
    </message>
    <message>
        <source>톨미라-환희</source>
        <translation>톨미라-환희</translation>
    </message>
    <message>
        <source>카무델-맹안</source>
        <translation>카무델-맹안</translation>
    </message>
    <message>
        <source>세리온-사악</source>
        <translation>세리온-사악</translation>
    </message>
    <message>
        <source>파넬-칭제</source>
        <translation>파넬-칭제</translation>
    </message>
    <message>
        <source>카무델-독안</source>
        <translation>카무델-독안</translation>
    </message>
    <message>
        <source>세리온-정상</source>
        <translation>세리온-정상</translation>
    </message>
    <message>
        <source>옳음</source>
        <translation>옳음</translation>
    </message>
    <message>
        <source>그름</source>
        <translation>그름</translation>
    </message>
    <message>
        <source>미지1</source>
        <translation>미지1</translation>
    </message>
    <message>
        <source>미지0</source>
        <translation>미지0</translation>
    </message>
    <message>
        <source>환엽X</source>
        <translation>환엽X</translation>
    </message>
    <message>
        <source>환엽</source>
        <translation>환엽</translation>
    </message>
    <message>
        <source>환행</source>
        <translation>환행</translation>
    </message>
    <message>
        <source>환행X</source>
        <translation>환행X</translation>
    </message>
    <message>
        <source>대기</source>
        <translation>대기</translation>
    </message>
    <message>
        <source>대기X</source>
        <translation>대기X</translation>
    </message>
    <message>
        <source>인접(공격O)</source>
        <translation>인접(공격O)</translation>
    </message>
    <message>
        <source>인접</source>
        <translation>인접</translation>
    </message>
    <message>
        <source>시점변화</source>
        <translation>시점변화</translation>
    </message>
    <message>
        <source>시점변화X</source>
        <translation>시점변화X</translation>
    </message>
    <message>
        <source>은신</source>
        <translation>은신</translation>
    </message>
    <message>
        <source>은신X</source>
        <translation>은신X</translation>
    </message>
    <message>
        <source>원군</source>
        <translation>원군</translation>
    </message>
    <message>
        <source>방향X</source>
        <translation>방향X</translation>
    </message>
    <message>
        <source>방향</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>동작전지연</source>
        <translation>동작전지연</translation>
    </message>
    <message>
        <source>지연X</source>
        <translation>지연X</translation>
    </message>
    <message>
        <source>동작후지연</source>
        <translation>동작후지연</translation>
    </message>
    <message>
        <source>사망</source>
        <translation>사망</translation>
    </message>
    <message>
        <source>퇴각</source>
        <translation>퇴각</translation>
    </message>
    <message>
        <source>결과</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>평시</source>
        <translation>평시</translation>
    </message>
    <message>
        <source>전투중</source>
        <translation>전투중</translation>
    </message>
    <message>
        <source>승리조건</source>
        <translation>승리조건</translation>
    </message>
    <message>
        <source>아군무장</source>
        <translation>아군무장</translation>
    </message>
    <message>
        <source>적군무장</source>
        <translation>적군무장</translation>
    </message>
    <message>
        <source>지연</source>
        <translation>지연</translation>
    </message>
    <message>
        <source>치명일격</source>
        <translation>치명일격</translation>
    </message>
    <message>
        <source>보통공격</source>
        <translation>보통공격</translation>
    </message>
    <message>
        <source>빗나감</source>
        <translation>빗나감</translation>
    </message>
    <message>
        <source>명중</source>
        <translation>명중</translation>
    </message>
    <message>
        <source>부활</source>
        <translation>부활</translation>
    </message>
    <message>
        <source>이동</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>무력</source>
        <translation>무력</translation>
    </message>
    <message>
        <source>지력</source>
        <translation>지력</translation>
    </message>
    <message>
        <source>통솔</source>
        <translation>통솔</translation>
    </message>
    <message>
        <source>민첩</source>
        <translation>민첩</translation>
    </message>
    <message>
        <source>행운</source>
        <translation>행운</translation>
    </message>
    <message>
        <source>가능</source>
        <translation>가능</translation>
    </message>
    <message>
        <source>불가능</source>
        <translation>불가능</translation>
    </message>
    <message>
        <source>미지</source>
        <translation>미지</translation>
    </message>
    <message>
        <source>소유부대</source>
        <translation>소유부대</translation>
    </message>
    <message>
        <source>해/해/음/해/음</source>
        <translation>해/해/음/해/음</translation>
    </message>
    <message>
        <source>묵인방향</source>
        <translation>묵인방향</translation>
    </message>
    <message>
        <source>단신</source>
        <translation>단신</translation>
    </message>
    <message>
        <source>구역</source>
        <translation>구역</translation>
    </message>
    <message>
        <source>고급</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>보통</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>중국지도</source>
        <translation>중국지도</translation>
    </message>
    <message>
        <source>묵인등급</source>
        <translation>묵인등급</translation>
    </message>
    <message>
        <source>级</source>
        <translation>급</translation>
    </message>
    <message>
        <source>Data가입</source>
        <translation>Data가입</translation>
    </message>
    <message>
        <source>저장가입</source>
        <translation>저장가입</translation>
    </message>
    <message>
        <source>이별</source>
        <translation>이별</translation>
    </message>
    <message>
        <source>전투측</source>
        <translation>전투측</translation>
    </message>
    <message>
        <source>음악</source>
        <translation>음악</translation>
    </message>
    <message>
        <source>외배경</source>
        <translation>외배경</translation>
    </message>
    <message>
        <source>동작</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>가입상태</source>
        <translation>가입상태</translation>
    </message>
    <message>
        <source>지도형상</source>
        <translation>지도형상</translation>
    </message>
    <message>
        <source>전장지도</source>
        <translation>전장지도</translation>
    </message>
    <message>
        <source>물품</source>
        <translation>물품</translation>
    </message>
    <message>
        <source>변화</source>
        <translation>변화</translation>
    </message>
    <message>
        <source>동화</source>
        <translation>동화</translation>
    </message>
    <message>
        <source>내배경</source>
        <translation>내배경</translation>
    </message>
    <message>
        <source>음향</source>
        <translation>음향</translation>
    </message>
    <message>
        <source>초기날씨</source>
        <translation>초기날씨</translation>
    </message>
    <message>
        <source>속성</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>관계</source>
        <translation>관계</translation>
    </message>
    <message>
        <source>대입</source>
        <translation>대입</translation>
    </message>
    <message>
        <source>범위</source>
        <translation>범위</translation>
    </message>
    <message>
        <source>배경유형</source>
        <translation>배경유형</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>무용</source>
        <translation>무용</translation>
    </message>
    <message>
        <source>계산</source>
        <translation>계산</translation>
    </message>
    <message>
        <source>극본</source>
        <translation>극본</translation>
    </message>
    <message>
        <source>강제출전</source>
        <translation>강제출전</translation>
    </message>
    <message>
        <source>출전불가능</source>
        <translation>출전불가능</translation>
    </message>
    <message>
        <source>무기</source>
        <translation>무기</translation>
    </message>
    <message>
        <source>의복</source>
        <translation>의복</translation>
    </message>
    <message>
        <source>보조</source>
        <translation>보조</translation>
    </message>
    <message>
        <source>등급계산</source>
        <translation>등급계산</translation>
    </message>
    <message>
        <source>무장</source>
        <translation>무장</translation>
    </message>
    <message>
        <source>물체</source>
        <translation>물체</translation>
    </message>
    <message>
        <source>표시여부</source>
        <translation>표시여부</translation>
    </message>
    <message>
        <source>지형</source>
        <translation>지형</translation>
    </message>
    <message>
        <source>병종등급제한</source>
        <translation>병종등급제한</translation>
    </message>
    <message>
        <source>전장동작</source>
        <translation>전장동작</translation>
    </message>
    <message>
        <source>날씨유형</source>
        <translation>날씨유형</translation>
    </message>
    <message>
        <source>횟수단계</source>
        <translation>횟수단계</translation>
    </message>
    <message>
        <source>등급</source>
        <translation>등급</translation>
    </message>
    <message>
        <source>얼굴상태</source>
        <translation>얼굴상태</translation>
    </message>
    <message>
        <source>법술</source>
        <translation>법술</translation>
    </message>
    <message>
        <source>일기동작</source>
        <translation>일기동작</translation>
    </message>
    <message>
        <source>일기공격1</source>
        <translation>일기공격1</translation>
    </message>
    <message>
        <source>일기공격2</source>
        <translation>일기공격2</translation>
    </message>
    <message>
        <source>일기배경</source>
        <translation>일기배경</translation>
    </message>
    <message>
        <source>S형상</source>
        <translation>S형상</translation>
    </message>
    <message>
        <source>변량유형</source>
        <translation>변량유형</translation>
    </message>
    <message>
        <source>조작</source>
        <translation>조작</translation>
    </message>
    <message>
        <source>좌표</source>
        <translation>좌표</translation>
    </message>
    <message>
        <source>변량</source>
        <translation>변량</translation>
    </message>
    <message>
        <source>병종</source>
        <translation>병종</translation>
    </message>
    <message>
        <source>아군</source>
        <translation>아군</translation>
    </message>
    <message>
        <source>우군</source>
        <translation>우군</translation>
    </message>
    <message>
        <source>적군과원군</source>
        <translation>적군과원군</translation>
    </message>
    <message>
        <source>피동출격</source>
        <translation>피동출격</translation>
    </message>
    <message>
        <source>주동출격</source>
        <translation>주동출격</translation>
    </message>
    <message>
        <source>위치사수</source>
        <translation>위치사수</translation>
    </message>
    <message>
        <source>공격무장</source>
        <translation>공격무장</translation>
    </message>
    <message>
        <source>지점도착</source>
        <translation>지점도착</translation>
    </message>
    <message>
        <source>동행무장</source>
        <translation>동행무장</translation>
    </message>
    <message>
        <source>지정점도주</source>
        <translation>지정점도주</translation>
    </message>
    <message>
        <source>앉기</source>
        <translation>앉기</translation>
    </message>
    <message>
        <source>검홍</source>
        <translation>검홍</translation>
    </message>
    <message>
        <source>거수</source>
        <translation>거수</translation>
    </message>
    <message>
        <source>곡</source>
        <translation>곡</translation>
    </message>
    <message>
        <source>신수</source>
        <translation>신수</translation>
    </message>
    <message>
        <source>작읍</source>
        <translation>작읍</translation>
    </message>
    <message>
        <source>반좌검홍</source>
        <translation>반좌검홍</translation>
    </message>
    <message>
        <source>반좌거수</source>
        <translation>반좌거수</translation>
    </message>
    <message>
        <source>반좌곡</source>
        <translation>반좌곡</translation>
    </message>
    <message>
        <source>도하</source>
        <translation>도하</translation>
    </message>
    <message>
        <source>단슬궤지</source>
        <translation>단슬궤지</translation>
    </message>
    <message>
        <source>포박</source>
        <translation>포박</translation>
    </message>
    <message>
        <source>칼올려듬</source>
        <translation>칼올려듬</translation>
    </message>
    <message>
        <source>칼내려침</source>
        <translation>칼내려침</translation>
    </message>
    <message>
        <source>함정</source>
        <translation>함정</translation>
    </message>
    <message>
        <source>기신</source>
        <translation>기신</translation>
    </message>
    <message>
        <source>한손들기</source>
        <translation>한손들기</translation>
    </message>
    <message>
        <source>방화</source>
        <translation>방화</translation>
    </message>
    <message>
        <source>회복</source>
        <translation>회복</translation>
    </message>
    <message>
        <source>톨미라통일</source>
        <translation>톨미라통일</translation>
    </message>
    <message>
        <source>파넬칭제</source>
        <translation>파넬칭제</translation>
    </message>
    <message>
        <source>마왕세리온</source>
        <translation>마왕세리온</translation>
    </message>
    <message>
        <source>하락</source>
        <translation>하락</translation>
    </message>
    <message>
        <source>정상</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>상승</source>
        <translation>상승</translation>
    </message>
    <message>
        <source>해</source>
        <translation>해</translation>
    </message>
    <message>
        <source>해/해/비/음/눈</source>
        <translation>해/해/비/음/눈</translation>
    </message>
    <message>
        <source>음/해/비/음/눈</source>
        <translation>음/해/비/음/눈</translation>
    </message>
    <message>
        <source>비/음/호우/눈/눈</source>
        <translation>비/음/호우/눈/눈</translation>
    </message>
    <message>
        <source>호우/비/호우/눈/눈</source>
        <translation>호우/비/호우/눈/눈</translation>
    </message>
    <message>
        <source>얼굴</source>
        <translation>얼굴</translation>
    </message>
    <message>
        <source>돈</source>
        <translation>돈</translation>
    </message>
    <message>
        <source>야심</source>
        <translation>야심</translation>
    </message>
    <message>
        <source>북쪽</source>
        <translation>북쪽</translation>
    </message>
    <message>
        <source>동쪽</source>
        <translation>동쪽</translation>
    </message>
    <message>
        <source>남쪽</source>
        <translation>남쪽</translation>
    </message>
    <message>
        <source>서쪽</source>
        <translation>서쪽</translation>
    </message>
    <message>
        <source>전체전장</source>
        <translation>전체전장</translation>
    </message>
    <message>
        <source>지정구역</source>
        <translation>지정구역</translation>
    </message>
    <message>
        <source>불</source>
        <translation>불</translation>
    </message>
    <message>
        <source>배</source>
        <translation>배</translation>
    </message>
    <message>
        <source>배불냄</source>
        <translation>배불냄</translation>
    </message>
    <message>
        <source>등장</source>
        <translation>등장</translation>
    </message>
    <message>
        <source>소실</source>
        <translation>소실</translation>
    </message>
    <message>
        <source>평지</source>
        <translation>평지</translation>
    </message>
    <message>
        <source>초원</source>
        <translation>초원</translation>
    </message>
    <message>
        <source>삼림</source>
        <translation>삼림</translation>
    </message>
    <message>
        <source>황야</source>
        <translation>황야</translation>
    </message>
    <message>
        <source>산지</source>
        <translation>산지</translation>
    </message>
    <message>
        <source>돌산</source>
        <translation>돌산</translation>
    </message>
    <message>
        <source>벼랑</source>
        <translation>벼랑</translation>
    </message>
    <message>
        <source>설원</source>
        <translation>설원</translation>
    </message>
    <message>
        <source>다리</source>
        <translation>다리</translation>
    </message>
    <message>
        <source>여울</source>
        <translation>여울</translation>
    </message>
    <message>
        <source>습지</source>
        <translation>습지</translation>
    </message>
    <message>
        <source>연못</source>
        <translation>연못</translation>
    </message>
    <message>
        <source>소하</source>
        <translation>소하</translation>
    </message>
    <message>
        <source>대하</source>
        <translation>대하</translation>
    </message>
    <message>
        <source>울짱</source>
        <translation>울짱</translation>
    </message>
    <message>
        <source>성벽</source>
        <translation>성벽</translation>
    </message>
    <message>
        <source>성내</source>
        <translation>성내</translation>
    </message>
    <message>
        <source>성문</source>
        <translation>성문</translation>
    </message>
    <message>
        <source>성지</source>
        <translation>성지</translation>
    </message>
    <message>
        <source>관문</source>
        <translation>관문</translation>
    </message>
    <message>
        <source>요새</source>
        <translation>요새</translation>
    </message>
    <message>
        <source>마을</source>
        <translation>마을</translation>
    </message>
    <message>
        <source>병영</source>
        <translation>병영</translation>
    </message>
    <message>
        <source>가옥</source>
        <translation>가옥</translation>
    </message>
    <message>
        <source>보물고</source>
        <translation>보물고</translation>
    </message>
    <message>
        <source>도랑</source>
        <translation>도랑</translation>
    </message>
    <message>
        <source>제단</source>
        <translation>제단</translation>
    </message>
    <message>
        <source>지하</source>
        <translation>지하</translation>
    </message>
    <message>
        <source>초급</source>
        <translation>초급</translation>
    </message>
    <message>
        <source>중급</source>
        <translation>중급</translation>
    </message>
    <message>
        <source>무기들기</source>
        <translation>무기들기</translation>
    </message>
    <message>
        <source>방어</source>
        <translation>방어</translation>
    </message>
    <message>
        <source>피격됨</source>
        <translation>피격됨</translation>
    </message>
    <message>
        <source>허약</source>
        <translation>허약</translation>
    </message>
    <message>
        <source>공격준비</source>
        <translation>공격준비</translation>
    </message>
    <message>
        <source>공격</source>
        <translation>공격</translation>
    </message>
    <message>
        <source>이차공격</source>
        <translation>이차공격</translation>
    </message>
    <message>
        <source>느린회전</source>
        <translation>느린회전</translation>
    </message>
    <message>
        <source>빈사</source>
        <translation>빈사</translation>
    </message>
    <message>
        <source>졸도</source>
        <translation>졸도</translation>
    </message>
    <message>
        <source>빠른회전</source>
        <translation>빠른회전</translation>
    </message>
    <message>
        <source>보통회전</source>
        <translation>보통회전</translation>
    </message>
    <message>
        <source>청명</source>
        <translation>청명</translation>
    </message>
    <message>
        <source>호우</source>
        <translation>호우</translation>
    </message>
    <message>
        <source>소설</source>
        <translation>소설</translation>
    </message>
    <message>
        <source>대설</source>
        <translation>대설</translation>
    </message>
    <message>
        <source>아군단계</source>
        <translation>아군단계</translation>
    </message>
    <message>
        <source>우군단계</source>
        <translation>우군단계</translation>
    </message>
    <message>
        <source>적군단계</source>
        <translation>적군단계</translation>
    </message>
    <message>
        <source>전환</source>
        <translation>전환</translation>
    </message>
    <message>
        <source>전진</source>
        <translation>전진</translation>
    </message>
    <message>
        <source>소보전진</source>
        <translation>소보전진</translation>
    </message>
    <message>
        <source>소보후퇴</source>
        <translation>소보후퇴</translation>
    </message>
    <message>
        <source>무도1</source>
        <translation>무도1</translation>
    </message>
    <message>
        <source>무도2</source>
        <translation>무도2</translation>
    </message>
    <message>
        <source>막기</source>
        <translation>막기</translation>
    </message>
    <message>
        <source>밀려나기</source>
        <translation>밀려나기</translation>
    </message>
    <message>
        <source>후퇴</source>
        <translation>후퇴</translation>
    </message>
    <message>
        <source>일반공격</source>
        <translation>일반공격</translation>
    </message>
    <message>
        <source>이동공격</source>
        <translation>이동공격</translation>
    </message>
    <message>
        <source>서로돌진</source>
        <translation>서로돌진</translation>
    </message>
    <message>
        <source>지침변량(*p)</source>
        <translation>지침변량(*p)</translation>
    </message>
    <message>
        <source>지침변량(p)</source>
        <translation>지침변량(p)</translation>
    </message>
    <message>
        <source>정형변량</source>
        <translation>정형변량</translation>
    </message>
    <message>
        <source>상수</source>
        <translation>상수</translation>
    </message>
    <message>
        <source>지침변량(&amp;p)</source>
        <translation>지침변량(&amp;p)</translation>
    </message>
    <message>
        <source>정형변량(a)</source>
        <translation>정형변량(a)</translation>
    </message>
    <message>
        <source>정형변량(&amp;a)</source>
        <translation>정형변량(&amp;a)</translation>
    </message>
    <message>
        <source>R형상</source>
        <translation>R형상</translation>
    </message>
    <message>
        <source>공</source>
        <translation>공</translation>
    </message>
    <message>
        <source>방</source>
        <translation>방</translation>
    </message>
    <message>
        <source>정</source>
        <translation>정</translation>
    </message>
    <message>
        <source>민</source>
        <translation>민</translation>
    </message>
    <message>
        <source>사</source>
        <translation>사</translation>
    </message>
    <message>
        <source>무</source>
        <translation>무</translation>
    </message>
    <message>
        <source>통</source>
        <translation>통</translation>
    </message>
    <message>
        <source>지</source>
        <translation>지</translation>
    </message>
    <message>
        <source>순</source>
        <translation>순</translation>
    </message>
    <message>
        <source>운</source>
        <translation>운</translation>
    </message>
    <message>
        <source>출전횟수</source>
        <translation>출전횟수</translation>
    </message>
    <message>
        <source>퇴각횟수</source>
        <translation>퇴각횟수</translation>
    </message>
    <message>
        <source>아군표식</source>
        <translation>아군표식</translation>
    </message>
    <message>
        <source>인물등급</source>
        <translation>인물등급</translation>
    </message>
    <message>
        <source>인물경험치</source>
        <translation>인물경험치</translation>
    </message>
    <message>
        <source>무기등급</source>
        <translation>무기등급</translation>
    </message>
    <message>
        <source>무기경험치</source>
        <translation>무기경험치</translation>
    </message>
    <message>
        <source>의복등급</source>
        <translation>의복등급</translation>
    </message>
    <message>
        <source>의복경험치</source>
        <translation>의복경험치</translation>
    </message>
    <message>
        <source>전장특수형상</source>
        <translation>전장특수형상</translation>
    </message>
    <message>
        <source>전장번호</source>
        <translation>전장번호</translation>
    </message>
    <message>
        <source>전장횡좌표</source>
        <translation>전장횡좌표</translation>
    </message>
    <message>
        <source>전장종좌표</source>
        <translation>전장종좌표</translation>
    </message>
    <message>
        <source>전장행동표식</source>
        <translation>전장행동표식</translation>
    </message>
    <message>
        <source>전장인물방향</source>
        <translation>전장인물방향</translation>
    </message>
    <message>
        <source>전장인물공격상태</source>
        <translation>전장인물공격상태</translation>
    </message>
    <message>
        <source>전장인물방어상태</source>
        <translation>전장인물방어상태</translation>
    </message>
    <message>
        <source>전장인물정신상태</source>
        <translation>전장인물정신상태</translation>
    </message>
    <message>
        <source>전장인물민첩상태</source>
        <translation>전장인물민첩상태</translation>
    </message>
    <message>
        <source>전장인물사기상태</source>
        <translation>전장인물사기상태</translation>
    </message>
    <message>
        <source>전장인물이동상태</source>
        <translation>전장인물이동상태</translation>
    </message>
    <message>
        <source>전장인물건강상태</source>
        <translation>전장인물건강상태</translation>
    </message>
    <message>
        <source>적군주장</source>
        <translation>적군주장</translation>
    </message>
    <message>
        <source>아군주장</source>
        <translation>아군주장</translation>
    </message>
    <message>
        <source>승급급수</source>
        <translation>승급급수</translation>
    </message>
    <message>
        <source>최대회합수</source>
        <translation>최대회합수</translation>
    </message>
    <message>
        <source>추가획득금액</source>
        <translation>추가획득금액</translation>
    </message>
    <message>
        <source>장수</source>
        <translation>장수</translation>
    </message>
    <message>
        <source>확률</source>
        <translation>확률</translation>
    </message>
    <message>
        <source>특정수</source>
        <translation>특정수</translation>
    </message>
    <message>
        <source>숫자정보</source>
        <translation>숫자정보</translation>
    </message>
    <message>
        <source>명령ID</source>
        <translation>명령ID</translation>
    </message>
    <message>
        <source>장명</source>
        <translation>장명</translation>
    </message>
    <message>
        <source>문자소식</source>
        <translation>문자소식</translation>
    </message>
    <message>
        <source>문자</source>
        <translation>문자</translation>
    </message>
</context>
</TS>
