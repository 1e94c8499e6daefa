<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="ko">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>关于</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>CCharListSetDlg</name>
    <message>
        <source>인물도표설정</source>
        <translation>人物表設定</translation>
    </message>
    <message>
        <source>인물도표</source>
        <translation>人物表</translation>
    </message>
</context>
<context>
    <name>CCodeEditDlg</name>
    <message>
        <source>게임의 코드 페이지에 없는 문자 %1 때문에 이 글은 저장되지 않습니다.</source>
        <translation>這段文字不會儲存: 遊戲的字碼頁沒有字元 %1。</translation>
    </message>
    <message>
        <source>변량 목록이 아니어서 저장되지 않습니다. 쉼표로 나눈 수만 쓰십시오 (예: 1,,2).</source>
        <translation>不是變數清單, 因此不會儲存。請只寫以逗號分隔的數字 (例如 1,,2)。</translation>
    </message>
    <message>
        <source>변량 목록이 아니어서 저장되지 않습니다. 쉼표 하나로 나눈 수만 쓰십시오 (예: 1,2,3).</source>
        <translation>不是變數清單, 因此不會儲存。請只寫以單一逗號分隔的數字 (例如 1,2,3)。</translation>
    </message>
    <message>
        <source>범위 0 ~ 65535 밖의 값은 빠집니다: %1</source>
        <translation>超出 0 ~ 65535 範圍的值會被略過: %1</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>수정-</source>
        <translation>修改-</translation>
    </message>
    <message>
        <source>대입선택</source>
        <translation>選擇指派</translation>
    </message>
    <message>
        <source>true변량 </source>
        <translation>true變數 </translation>
    </message>
    <message>
        <source>false변량</source>
        <translation>false變數</translation>
    </message>
    <message>
        <source>무장 목록</source>
        <translation>武將清單</translation>
    </message>
    <message>
        <source>대입</source>
        <translation>指派</translation>
    </message>
    <message>
        <source>출전제한</source>
        <translation>出戰限制</translation>
    </message>
    <message>
        <source>인물제한</source>
        <translation>人物限制</translation>
    </message>
    <message>
        <source>강제출전</source>
        <translation>強制出戰</translation>
    </message>
    <message>
        <source>출전불가능</source>
        <translation>不能出戰</translation>
    </message>
    <message>
        <source>무장</source>
        <translation>武將</translation>
    </message>
    <message>
        <source>%1: %2
그 문자를 지우거나 바꾼 뒤 다시 확인을 누르십시오. 취소를 누르면 아무것도 바뀌지 않습니다.</source>
        <translation>%1: %2
請刪除或替換該字元後再按確定。按取消則不會變更任何內容。</translation>
    </message>
    <message>
        <source>%1: %2
그 값을 고친 뒤 다시 확인을 누르십시오. 취소를 누르면 아무것도 바뀌지 않습니다.</source>
        <translation>%1: %2
請修正該值後再按確定。按取消則不會變更任何內容。</translation>
    </message>
    <message>
        <source>이 값은 저장되지 않습니다. 허용 범위: %1</source>
        <translation>這個值不會儲存。允許的範圍: %1</translation>
    </message>
</context>
<context>
    <name>CCodeVarList</name>
    <message>
        <source>결정</source>
        <translation>決定</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>변량도표</source>
        <translation>變數表</translation>
    </message>
    <message>
        <source>변량</source>
        <translation>變數</translation>
    </message>
    <message>
        <source>용도</source>
        <translation>用途</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>톨미라전극본파일 (*.eex)</source>
        <translation>劇本檔 (*.eex)</translation>
    </message>
    <message>
        <source>문서파일 (*.txt)</source>
        <translation>文字檔 (*.txt)</translation>
    </message>
    <message>
        <source>打开该文档</source>
        <translation>開啟該文件</translation>
    </message>
    <message>
        <source>파일(&amp;F)</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>편집(&amp;E)</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>검색(&amp;S)</source>
        <translation>搜尋(&amp;S)</translation>
    </message>
    <message>
        <source>항목(&amp;O)</source>
        <translation>選項(&amp;O)</translation>
    </message>
    <message>
        <source>보기(&amp;V)</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <source>보조(&amp;H)</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>시스템 설정</source>
        <translation>系統設定</translation>
    </message>
    <message>
        <source>원문 (번역 없음)</source>
        <translation>原文 (不翻譯)</translation>
    </message>
    <message>
        <source>최근파일</source>
        <translation>最近的檔案</translation>
    </message>
    <message>
        <source>메뉴</source>
        <translation>選單</translation>
    </message>
    <message>
        <source>문서</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>도구표</source>
        <translation>工具列</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>명령ID:%1</source>
        <translation>命令ID:%1</translation>
    </message>
    <message>
        <source>명령ID</source>
        <translation>命令ID</translation>
    </message>
    <message>
        <source>문제 수</source>
        <translation>問題數</translation>
    </message>
    <message>
        <source>속성</source>
        <translation>屬性</translation>
    </message>
    <message>
        <source>찾기 결과</source>
        <translation>搜尋結果</translation>
    </message>
    <message>
        <source>실행 취소</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>다시 실행</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>시스템 기본값 (%1)</source>
        <translation>系統預設 (%1)</translation>
    </message>
    <message>
        <source>코드 페이지 949 (한국어)</source>
        <translation>字碼頁 949 (韓文)</translation>
    </message>
    <message>
        <source>코드 페이지 950 (중국어 번체)</source>
        <translation>字碼頁 950 (繁體中文)</translation>
    </message>
    <message>
        <source>인코딩(&amp;E):</source>
        <translation>編碼(&amp;E):</translation>
    </message>
    <message>
        <source>%1
문서로 저장하지 못했습니다. 이미 있던 파일은 바뀌지 않았습니다.
(%2)</source>
        <translation>%1
無法存成文字檔。原有的檔案沒有變更。
(%2)</translation>
    </message>
    <message>
        <source>是否保存对 %1 的更改?</source>
        <translation>是否儲存對 %1 的更改?</translation>
    </message>
    <message>
        <source>문제</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>오류 %1, 경고 %2</source>
        <translation>錯誤 %1, 警告 %2</translation>
    </message>
    <message>
        <source>문제 (%1)</source>
        <translation>問題 (%1)</translation>
    </message>
    <message>
        <source>이곳으로 오는 도전이 없습니다</source>
        <translation>沒有跳轉指向這裡</translation>
    </message>
    <message>
        <source>이 코드는 이제 문서에 없습니다</source>
        <translation>這個代碼已不在文件中</translation>
    </message>
    <message>
        <source>data.e5 (인물과 물품의 이름)</source>
        <translation>data.e5 (人物與物品的名稱)</translation>
    </message>
    <message>
        <source>ekd5.exe (병종의 이름)</source>
        <translation>ekd5.exe (兵種的名稱)</translation>
    </message>
    <message>
        <source>%1
이 폴더에서 다음 파일을 찾지 못했습니다:
%2

그 이름들은 기본값으로 보입니다.</source>
        <translation>%1
在這個資料夾中找不到下列檔案:
%2

這些名稱將以預設值顯示。</translation>
    </message>
</context>
<context>
    <name>CPlotwrightApp</name>
    <message>
        <source>%1
설정을 저장하지 못했습니다. 이번에 바꾼 설정은 다음 실행에 남지 않습니다.</source>
        <translation>%1
無法儲存設定。這次變更的設定不會保留到下次執行。</translation>
    </message>
</context>
<context>
    <name>CPlotwrightView</name>
    <message>
        <source>명령ID:%1</source>
        <translation>命令ID:%1</translation>
    </message>
</context>
<context>
    <name>CProblemModel</name>
    <message>
        <source>오류: %1</source>
        <translation>錯誤: %1</translation>
    </message>
    <message>
        <source>경고: %1</source>
        <translation>警告: %1</translation>
    </message>
    <message>
        <source>문제</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>문서</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>줄</source>
        <translation>行</translation>
    </message>
</context>
<context>
    <name>CProblemsPane</name>
    <message>
        <source>문제 목록</source>
        <translation>問題清單</translation>
    </message>
    <message>
        <source>보이지 않는 문제</source>
        <translation>未顯示的問題</translation>
    </message>
    <message>
        <source>문제 %1개 중 %2개만 보임: 오류는 모두, 경고는 문서의 앞쪽부터</source>
        <translation>%1 個問題只顯示 %2 個: 全部錯誤, 以及從文件開頭起的警告</translation>
    </message>
</context>
<context>
    <name>CPropertiesPane</name>
    <message>
        <source>현톨미라전경로선택</source>
        <translation>選擇遊戲資料夾</translation>
    </message>
    <message>
        <source>극본수</source>
        <translation>劇本數</translation>
    </message>
    <message>
        <source>음악수</source>
        <translation>音樂數</translation>
    </message>
    <message>
        <source>법술수</source>
        <translation>法術數</translation>
    </message>
    <message>
        <source>SE음향수</source>
        <translation>SE音效數</translation>
    </message>
    <message>
        <source>SE_M음향수</source>
        <translation>SE_M音效數</translation>
    </message>
    <message>
        <source>SE_E음향수</source>
        <translation>SE_E音效數</translation>
    </message>
    <message>
        <source>동화수</source>
        <translation>動畫數</translation>
    </message>
    <message>
        <source>외배경수</source>
        <translation>外景數</translation>
    </message>
    <message>
        <source>내배경수</source>
        <translation>內景數</translation>
    </message>
    <message>
        <source>지도인물형상수</source>
        <translation>地圖人物形象數</translation>
    </message>
    <message>
        <source>인물등급</source>
        <translation>人物等級</translation>
    </message>
    <message>
        <source>보물등급</source>
        <translation>寶物等級</translation>
    </message>
    <message>
        <source>MCall법술</source>
        <translation>MCall法術</translation>
    </message>
    <message>
        <source>Logo.e5그림수</source>
        <translation>Logo.e5圖片數</translation>
    </message>
    <message>
        <source>속성 도구표</source>
        <translation>屬性工具列</translation>
    </message>
    <message>
        <source>분류순</source>
        <translation>依分類</translation>
    </message>
    <message>
        <source>가나다순</source>
        <translation>依名稱</translation>
    </message>
    <message>
        <source>속성 페이지</source>
        <translation>屬性頁</translation>
    </message>
    <message>
        <source>설치</source>
        <translation>安裝</translation>
    </message>
    <message>
        <source>톨미라전경로</source>
        <translation>遊戲資料夾</translation>
    </message>
    <message>
        <source>현재설치된경로</source>
        <translation>遊戲目前安裝的資料夾</translation>
    </message>
    <message>
        <source>전체변량상한</source>
        <translation>各項上限</translation>
    </message>
    <message>
        <source>유효범위 %1~%2</source>
        <translation>有效範圍 %1~%2</translation>
    </message>
</context>
<context>
    <name>CPropertyGrid</name>
    <message>
        <source>속성</source>
        <translation>屬性</translation>
    </message>
    <message>
        <source>설명</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>%1 찾아보기</source>
        <translation>瀏覽 %1</translation>
    </message>
    <message>
        <source>찾아보기 (Enter)</source>
        <translation>瀏覽 (Enter)</translation>
    </message>
    <message>
        <source>(없음)</source>
        <translation>(無)</translation>
    </message>
</context>
<context>
    <name>CScenarioModel</name>
    <message>
        <source>오류: %1</source>
        <translation>錯誤: %1</translation>
    </message>
    <message>
        <source>경고: %1</source>
        <translation>警告: %1</translation>
    </message>
</context>
<context>
    <name>CSearchPane</name>
    <message>
        <source>찾을 내용</source>
        <translation>尋找內容</translation>
    </message>
    <message>
        <source>범위</source>
        <translation>範圍</translation>
    </message>
    <message>
        <source>줄 전체</source>
        <translation>整行</translation>
    </message>
    <message>
        <source>글</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>수</source>
        <translation>數值</translation>
    </message>
    <message>
        <source>변량</source>
        <translation>變數</translation>
    </message>
    <message>
        <source>대소문자 구분</source>
        <translation>區分大小寫</translation>
    </message>
    <message>
        <source>정규식</source>
        <translation>規則運算式</translation>
    </message>
    <message>
        <source>열린 문서 전체</source>
        <translation>所有開啟的文件</translation>
    </message>
    <message>
        <source>찾기 결과 목록</source>
        <translation>搜尋結果清單</translation>
    </message>
    <message>
        <source>찾는 중</source>
        <translation>搜尋中</translation>
    </message>
    <message>
        <source>찾기 요약</source>
        <translation>搜尋摘要</translation>
    </message>
    <message>
        <source>%1개 찾음</source>
        <translation>找到 %1 個</translation>
    </message>
    <message>
        <source>찾는 중... %1개 찾음 (Esc: 중지)</source>
        <translation>搜尋中... 找到 %1 個 (Esc: 停止)</translation>
    </message>
    <message>
        <source>%1개 찾음 (중지됨)</source>
        <translation>找到 %1 個 (已停止)</translation>
    </message>
    <message>
        <source>찾지 못했습니다</source>
        <translation>找不到</translation>
    </message>
</context>
<context>
    <name>CSearchResultModel</name>
    <message>
        <source>삭제된 코드</source>
        <translation>已刪除的代碼</translation>
    </message>
    <message>
        <source>이 코드는 이제 문서에 없습니다: %1</source>
        <translation>這個代碼已不在文件中: %1</translation>
    </message>
    <message>
        <source>문서</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>위치</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>줄</source>
        <translation>行</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>quillmark-cli: cannot read configuration file &apos;%1&apos;</source>
        <translation>quillmark-cli: 無法讀取設定檔 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot open: no such file</source>
        <translation>無法開啟: 沒有這個檔案</translation>
    </message>
    <message>
        <source>cannot open: is a directory</source>
        <translation>無法開啟: 是資料夾</translation>
    </message>
    <message>
        <source>cannot open: not a regular file</source>
        <translation>無法開啟: 不是一般檔案</translation>
    </message>
    <message>
        <source>cannot open: not readable</source>
        <translation>無法開啟: 無法讀取</translation>
    </message>
    <message>
        <source>usage: quillmark-cli check [--problems] FILE|FOLDER...</source>
        <translation>用法: quillmark-cli check [--problems] FILE|FOLDER...</translation>
    </message>
    <message>
        <source>usage: quillmark-cli dump FILE</source>
        <translation>用法: quillmark-cli dump FILE</translation>
    </message>
    <message>
        <source>usage: quillmark-cli export IN OUT.txt [--encoding NAME]</source>
        <translation>用法: quillmark-cli export IN OUT.txt [--encoding NAME]</translation>
    </message>
    <message>
        <source>usage: quillmark-cli grep [-i] [-E] [--scope line|text|number|var] PATTERN FILE|FOLDER...</source>
        <translation>用法: quillmark-cli grep [-i] [-E] [--scope line|text|number|var] PATTERN FILE|FOLDER...</translation>
    </message>
    <message>
        <source>quillmark-cli grep: unknown scope (line, text, number or var)</source>
        <translation>quillmark-cli grep: 未知的範圍 (line, text, number 或 var)</translation>
    </message>
    <message>
        <source>quillmark-cli grep: %1</source>
        <translation>quillmark-cli grep: %1</translation>
    </message>
    <message>
        <source>cannot be read as a scenario</source>
        <translation>無法作為劇本讀取</translation>
    </message>
    <message>
        <source>usage: quillmark-cli names</source>
        <translation>用法: quillmark-cli names</translation>
    </message>
    <message>
        <source>quillmark-cli: not saved: %1</source>
        <translation>quillmark-cli: 未儲存: %1</translation>
    </message>
    <message>
        <source> (item: record %1, code %2, level %3)</source>
        <translation> (項目: 記錄 %1, 代碼 %2, 層級 %3)</translation>
    </message>
    <message>
        <source>usage: quillmark-cli roundtrip IN OUT</source>
        <translation>用法: quillmark-cli roundtrip IN OUT</translation>
    </message>
    <message>
        <source>usage: quillmark-cli new OUT</source>
        <translation>用法: quillmark-cli new OUT</translation>
    </message>
    <message>
        <source>check [--problems] FILE|FOLDER...  load each file (a folder: each file in it) and report OK or the load error; --problems: list what would refuse a save</source>
        <translation>check [--problems] FILE|FOLDER...  讀取每個檔案 (資料夾則為其中每個檔案) 並回報 OK 或讀取錯誤; --problems: 列出會阻止儲存的問題</translation>
    </message>
    <message>
        <source>dump FILE                print every record, then the load result</source>
        <translation>dump FILE                印出每筆記錄, 然後印出讀取結果</translation>
    </message>
    <message>
        <source>names                    print charCount, itemCount and the troop names read from the game</source>
        <translation>names                    印出從遊戲讀取的 charCount、itemCount 與兵種名稱</translation>
    </message>
    <message>
        <source>roundtrip IN OUT         open IN as the editor does and save it to OUT as Save does</source>
        <translation>roundtrip IN OUT         像編輯器一樣開啟 IN, 像儲存一樣存到 OUT</translation>
    </message>
    <message>
        <source>new OUT                  save the scenario of a new document to OUT</source>
        <translation>new OUT                  將新文件的劇本存到 OUT</translation>
    </message>
    <message>
        <source>export IN OUT.txt [--encoding NAME]  write the text listing of IN (locale encoding by default)</source>
        <translation>export IN OUT.txt [--encoding NAME]  寫出 IN 的文字清單 (預設為地區設定的編碼)</translation>
    </message>
    <message>
        <source>grep [-i] [-E] [--scope line|text|number|var] PATTERN FILE|FOLDER...  print the codes that match</source>
        <translation>grep [-i] [-E] [--scope line|text|number|var] PATTERN FILE|FOLDER...  印出符合的代碼</translation>
    </message>
    <message>
        <source>usage: quillmark-cli [--config FILE] [--game-dir DIR] COMMAND [ARGS]</source>
        <translation>用法: quillmark-cli [--config FILE] [--game-dir DIR] COMMAND [ARGS]</translation>
    </message>
    <message>
        <source>commands:</source>
        <translation>命令:</translation>
    </message>
    <message>
        <source>options:</source>
        <translation>選項:</translation>
    </message>
    <message>
        <source>--config FILE            the configuration file to read</source>
        <translation>--config FILE            要讀取的設定檔</translation>
    </message>
    <message>
        <source>--game-dir DIR           the game folder (overrides the configuration)</source>
        <translation>--game-dir DIR           遊戲資料夾 (優先於設定)</translation>
    </message>
    <message>
        <source>--help                   show this help</source>
        <translation>--help                   顯示這個說明</translation>
    </message>
    <message>
        <source>quillmark-cli: unknown or incomplete option &apos;%1&apos;</source>
        <translation>quillmark-cli: 未知或不完整的選項 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>quillmark-cli: no command given</source>
        <translation>quillmark-cli: 沒有指定命令</translation>
    </message>
    <message>
        <source>usage: quillmark-cli %1</source>
        <translation>用法: quillmark-cli %1</translation>
    </message>
    <message>
        <source>quillmark-cli: unknown command &apos;%1&apos;</source>
        <translation>quillmark-cli: 未知的命令 &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>신규(&amp;N)	Ctrl+N</source>
        <translation>新增(&amp;N)	Ctrl+N</translation>
    </message>
    <message>
        <source>建立新文档</source>
        <translation>建立新文件</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>열기(&amp;O)...	Ctrl+O</source>
        <translation>開啟(&amp;O)...	Ctrl+O</translation>
    </message>
    <message>
        <source>打开一个现有文档</source>
        <translation>開啟一個現有文件</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>저장(&amp;S)	Ctrl+S</source>
        <translation>儲存(&amp;S)	Ctrl+S</translation>
    </message>
    <message>
        <source>保存活动文档</source>
        <translation>儲存活動文件</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>새이름(&amp;A)...</source>
        <translation>另存新檔(&amp;A)...</translation>
    </message>
    <message>
        <source>将活动文档以一个新文件名保存</source>
        <translation>將活動文件以一個新檔名儲存</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>另存為</translation>
    </message>
    <message>
        <source>문서로저장하기...</source>
        <translation>存成文字檔(&amp;T)...</translation>
    </message>
    <message>
        <source>극본을 문서파일(*.txt)로 저장합니다</source>
        <translation>將劇本存成文字檔 (*.txt)</translation>
    </message>
    <message>
        <source>문서로저장</source>
        <translation>存成文字檔</translation>
    </message>
    <message>
        <source>닫기(&amp;C)</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>关闭活动文档</source>
        <translation>關閉活動文件</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>전부닫기(&amp;L)</source>
        <translation>全部關閉(&amp;L)</translation>
    </message>
    <message>
        <source>열린 문서를 모두 닫습니다</source>
        <translation>關閉所有開啟的文件</translation>
    </message>
    <message>
        <source>전부닫기</source>
        <translation>全部關閉</translation>
    </message>
    <message>
        <source>打印(&amp;P)...</source>
        <translation>列印(&amp;P)...</translation>
    </message>
    <message>
        <source>打印活动文档</source>
        <translation>列印活動文件</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>종료(&amp;X)</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>退出应用程序；提示保存文档</source>
        <translation>退出應用程式；提示儲存文件</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>실행 취소(&amp;Z)	Ctrl+Z</source>
        <translation>復原(&amp;Z)	Ctrl+Z</translation>
    </message>
    <message>
        <source>실행 취소</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>다시 실행(&amp;R)	Ctrl+Y</source>
        <translation>重做(&amp;R)	Ctrl+Y</translation>
    </message>
    <message>
        <source>다시 실행</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>수정(&amp;E)	Ctrl+E</source>
        <translation>修改(&amp;E)	Ctrl+E</translation>
    </message>
    <message>
        <source>항목수정</source>
        <translation>修改項目</translation>
    </message>
    <message>
        <source>추가(&amp;I)...	Ctrl+I</source>
        <translation>新增(&amp;I)...	Ctrl+I</translation>
    </message>
    <message>
        <source>항목추가</source>
        <translation>新增項目</translation>
    </message>
    <message>
        <source>자사건추가(&amp;S)...</source>
        <translation>新增子事件(&amp;S)...</translation>
    </message>
    <message>
        <source>신규사건</source>
        <translation>新事件</translation>
    </message>
    <message>
        <source>삭제(&amp;D)	Del</source>
        <translation>刪除(&amp;D)	Del</translation>
    </message>
    <message>
        <source>항목삭제</source>
        <translation>刪除項目</translation>
    </message>
    <message>
        <source>상승(&amp;U)	Ctrl+UP</source>
        <translation>上移(&amp;U)	Ctrl+UP</translation>
    </message>
    <message>
        <source>항목상승</source>
        <translation>上移項目</translation>
    </message>
    <message>
        <source>하락(&amp;D)	Ctrl+DOWN</source>
        <translation>下移(&amp;W)	Ctrl+DOWN</translation>
    </message>
    <message>
        <source>항목하강</source>
        <translation>下移項目</translation>
    </message>
    <message>
        <source>자름(&amp;T)	Ctrl+X</source>
        <translation>剪下(&amp;T)	Ctrl+X</translation>
    </message>
    <message>
        <source>剪切被选对象并将其置于剪贴板上</source>
        <translation>剪下選取的項目並放到剪貼簿上</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>복사(&amp;C)	Ctrl+C</source>
        <translation>複製(&amp;C)	Ctrl+C</translation>
    </message>
    <message>
        <source>复制被选对象并将其置于剪贴板上</source>
        <translation>複製選取的項目並放到剪貼簿上</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>붙임(&amp;P)	Ctrl+V</source>
        <translation>貼上(&amp;P)	Ctrl+V</translation>
    </message>
    <message>
        <source>插入剪贴板内容</source>
        <translation>插入剪貼簿的內容</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>전부펼침	Ctrl+P</source>
        <translation>全部展開(&amp;X)	Ctrl+P</translation>
    </message>
    <message>
        <source>항목모두펼침</source>
        <translation>展開項目下的全部內容</translation>
    </message>
    <message>
        <source>Goto..</source>
        <translation>前往跳轉目標(&amp;G)</translation>
    </message>
    <message>
        <source>도전 코드가 가리키는 코드로 이동합니다</source>
        <translation>移到跳轉代碼所指的代碼</translation>
    </message>
    <message>
        <source>찾기(&amp;F)...	Ctrl+F</source>
        <translation>尋找(&amp;F)...	Ctrl+F</translation>
    </message>
    <message>
        <source>寻找代码</source>
        <translation>尋找程式碼</translation>
    </message>
    <message>
        <source>다음 찾기(&amp;N)	F3</source>
        <translation>找下一個(&amp;N)	F3</translation>
    </message>
    <message>
        <source>寻找下一个符合条件的代码</source>
        <translation>尋找下一個符合條件的程式碼</translation>
    </message>
    <message>
        <source>변량도표(&amp;L)...	Ctrl+L</source>
        <translation>變數表(&amp;L)...	Ctrl+L</translation>
    </message>
    <message>
        <source>列出剧本中使用的所有变量</source>
        <translation>列出劇本中使用的所有變數</translation>
    </message>
    <message>
        <source>내용 찾기(&amp;T)...	Ctrl+Shift+F</source>
        <translation>搜尋內容(&amp;T)...	Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>글, 수, 변량을 모든 줄에서 찾습니다</source>
        <translation>在所有行中搜尋文字、數值與變數</translation>
    </message>
    <message>
        <source>이곳으로 오는 도전(&amp;J)	Ctrl+Shift+G</source>
        <translation>指向這裡的跳轉(&amp;J)	Ctrl+Shift+G</translation>
    </message>
    <message>
        <source>선택한 코드로 오는 도전을 모두 찾습니다</source>
        <translation>尋找所有指向選取代碼的跳轉</translation>
    </message>
    <message>
        <source>다음 결과	F4</source>
        <translation>下一個結果	F4</translation>
    </message>
    <message>
        <source>찾기 결과의 다음 줄로 갑니다</source>
        <translation>移到搜尋結果的下一行</translation>
    </message>
    <message>
        <source>이전 결과	Shift+F4</source>
        <translation>上一個結果	Shift+F4</translation>
    </message>
    <message>
        <source>찾기 결과의 이전 줄로 갑니다</source>
        <translation>移到搜尋結果的上一行</translation>
    </message>
    <message>
        <source>뒤로(&amp;B)	Alt+Left</source>
        <translation>上一步(&amp;B)	Alt+Left</translation>
    </message>
    <message>
        <source>이동하기 전에 있던 코드로 돌아갑니다</source>
        <translation>回到移動之前所在的代碼</translation>
    </message>
    <message>
        <source>앞으로(&amp;O)	Alt+Right</source>
        <translation>下一步(&amp;O)	Alt+Right</translation>
    </message>
    <message>
        <source>뒤로 가기 전에 있던 코드로 다시 갑니다</source>
        <translation>再到返回之前所在的代碼</translation>
    </message>
    <message>
        <source>인물도표설정...</source>
        <translation>人物表設定...</translation>
    </message>
    <message>
        <source>도구표(&amp;T)</source>
        <translation>工具列(&amp;T)</translation>
    </message>
    <message>
        <source>显示或隐藏工具栏</source>
        <translation>顯示或隱藏工具欄</translation>
    </message>
    <message>
        <source>显隐工具栏</source>
        <translation>顯隱工具欄</translation>
    </message>
    <message>
        <source>상태란(&amp;S)</source>
        <translation>狀態列(&amp;S)</translation>
    </message>
    <message>
        <source>显示或隐藏状态栏</source>
        <translation>顯示或隱藏狀態列</translation>
    </message>
    <message>
        <source>显隐状态栏</source>
        <translation>顯隱狀態列</translation>
    </message>
    <message>
        <source>속성메뉴(&amp;P)</source>
        <translation>屬性窗格(&amp;P)</translation>
    </message>
    <message>
        <source>속성 창을 보입니다</source>
        <translation>顯示屬性窗格</translation>
    </message>
    <message>
        <source>속성</source>
        <translation>屬性</translation>
    </message>
    <message>
        <source>문제 목록(&amp;L)</source>
        <translation>問題清單(&amp;L)</translation>
    </message>
    <message>
        <source>저장을 막는 문제를 모두 보입니다</source>
        <translation>顯示所有會阻止儲存的問題</translation>
    </message>
    <message>
        <source>다음 창</source>
        <translation>下一個窗格</translation>
    </message>
    <message>
        <source>이전 창</source>
        <translation>上一個窗格</translation>
    </message>
    <message>
        <source>버전 Quillmark(&amp;A)...</source>
        <translation>關於 Quillmark(&amp;A)...</translation>
    </message>
    <message>
        <source>显示程序信息，版本号和版权</source>
        <translation>顯示程式資訊，版本號和版權</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>就緒</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>파일을 열 수 없습니다. 파일 이름에 이 시스템의 문자 설정으로 나타낼 수 없는 문자가 있습니다.
파일 이름을 바꾼 뒤 다시 여십시오.</source>
        <translation>無法開啟檔案: 檔名含有此系統字元設定無法表示的字元。
請將檔案改名後再開啟。</translation>
    </message>
    <message>
        <source>파일을 열 수 없습니다. 이 이름의 파일이 없습니다.
지워지거나 옮겨지지 않았는지 확인하십시오.</source>
        <translation>無法開啟檔案: 沒有這個名稱的檔案。
請確認它沒有被刪除或移動。</translation>
    </message>
    <message>
        <source>폴더는 열 수 없습니다.
폴더 안의 극본 파일(*.eex)을 골라 여십시오.</source>
        <translation>無法開啟資料夾。
請選擇資料夾中的劇本檔 (*.eex)。</translation>
    </message>
    <message>
        <source>파일을 열 수 없습니다. 보통 파일이 아닌 장치나 파이프입니다.
극본 파일(*.eex)을 골라 여십시오.</source>
        <translation>無法開啟檔案: 它是裝置或管道, 不是一般檔案。
請選擇劇本檔 (*.eex)。</translation>
    </message>
    <message>
        <source>파일을 열 수 없습니다. 이 파일을 읽을 권한이 없습니다.
파일의 권한을 확인하십시오.</source>
        <translation>無法開啟檔案: 沒有讀取這個檔案的權限。
請檢查檔案的權限。</translation>
    </message>
    <message>
        <source>파일을 열 수 없습니다.
(%1)</source>
        <translation>無法開啟檔案。
(%1)</translation>
    </message>
    <message>
        <source>극본 파일이 아닙니다. 빈 파일(0바이트)입니다.
극본 파일(*.eex)을 골라 여십시오.</source>
        <translation>這不是劇本檔: 它是空檔案 (0 位元組)。
請選擇劇本檔 (*.eex)。</translation>
    </message>
    <message>
        <source>극본 파일이 아닙니다. 파일 첫머리에 극본 파일 표시(EEX)가 없습니다.
극본 파일(*.eex)을 골라 여십시오.</source>
        <translation>這不是劇本檔: 檔案開頭沒有劇本檔標記 (EEX)。
請選擇劇本檔 (*.eex)。</translation>
    </message>
    <message>
        <source>파일을 읽지 못했습니다.</source>
        <translation>無法讀取檔案。</translation>
    </message>
    <message>
        <source>코드 %1 %2</source>
        <translation>代碼 %1 %2</translation>
    </message>
    <message>
        <source>다른 문서에서 붙여 넣은 이동: 그 문서에서는 %1(으)로 갔으나 여기서는 %2(으)로 감</source>
        <translation>從其他文件貼上的跳轉: 在那個文件中跳到 %1, 在這裡跳到 %2</translation>
    </message>
    <message>
        <source>如果Scene下只有一个Section，那么这个Section下只能跟Code2와Code0</source>
        <translation>如果Scene下只有一個Section，那麼這個Section下只能跟Code2和Code0</translation>
    </message>
    <message>
        <source>무효인대입</source>
        <translation>無效的指派</translation>
    </message>
    <message>
        <source>자사건은 다음을 포함함、Code2와Code12</source>
        <translation>子事件包含下列: Code2和Code12</translation>
    </message>
    <message>
        <source>무효인숫자</source>
        <translation>無效的數字</translation>
    </message>
    <message>
        <source>무효인길이</source>
        <translation>無效的長度</translation>
    </message>
    <message>
        <source>무효인결속</source>
        <translation>無效的結束</translation>
    </message>
    <message>
        <source>해석Section실패</source>
        <translation>解析Section失敗</translation>
    </message>
    <message>
        <source>무효인도전</source>
        <translation>無效的跳轉</translation>
    </message>
    <message>
        <source>파일이 잘렸거나 위치·길이가 파일 밖을 가리킴</source>
        <translation>檔案被截斷, 或位置、長度指向檔案之外</translation>
    </message>
    <message>
        <source>중첩된 블록이 너무 깊음</source>
        <translation>區塊巢狀太深</translation>
    </message>
    <message>
        <source>장면 목록이 같은 데이터를 너무 여러 번 가리킴</source>
        <translation>場景清單指向相同資料的次數太多</translation>
    </message>
    <message>
        <source>미지인착오</source>
        <translation>未知的錯誤</translation>
    </message>
    <message>
        <source>명령ID:%1</source>
        <translation>命令ID:%1</translation>
    </message>
    <message>
        <source>%1
파일을 저장하지 못했습니다. 원래 파일은 바뀌지 않았습니다.
(%2)</source>
        <translation>%1
無法儲存檔案。原來的檔案沒有變更。
(%2)</translation>
    </message>
    <message>
        <source>내부 오류: 파일 크기가 맞지 않아 저장하지 않았습니다 (%1 / %2 바이트)</source>
        <translation>內部錯誤: 檔案大小不符, 因此沒有儲存 (%1 / %2 位元組)</translation>
    </message>
    <message>
        <source>수정</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>不能在这里添加代码</source>
        <translation>不能在這裡新增程式碼</translation>
    </message>
    <message>
        <source>Code0、1、2不能手工添加</source>
        <translation>Code0、1、2不能手工新增</translation>
    </message>
    <message>
        <source>Section下的Code2后只能跟测试代码</source>
        <translation>Section下的Code2後只能跟測試程式碼</translation>
    </message>
    <message>
        <source>不能在这里添加子事件</source>
        <translation>不能在這裡新增子事件</translation>
    </message>
    <message>
        <source>子事件后不能跟Code0、1</source>
        <translation>子事件後不能跟Code0、1</translation>
    </message>
    <message>
        <source>子事件后只能跟测试代码、选择框和Code2</source>
        <translation>子事件後只能跟測試程式碼、選擇框和Code2</translation>
    </message>
    <message>
        <source>자사건추가</source>
        <translation>新增子事件</translation>
    </message>
    <message>
        <source>事件结束代码不允许删除</source>
        <translation>事件結束程式碼不允許刪除</translation>
    </message>
    <message>
        <source>顶层的Code2不能删除</source>
        <translation>頂層的Code2不能刪除</translation>
    </message>
    <message>
        <source>唯一的Section或Scene삭제불능</source>
        <translation>唯一的Section或Scene不能刪除</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>하락</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>상승</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>无法移动两个含子项的节点</source>
        <translation>無法移動兩個含子項的節點</translation>
    </message>
    <message>
        <source>자름</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>粘贴目标不匹配</source>
        <translation>貼上目標不匹配</translation>
    </message>
    <message>
        <source>不能在这里复制代码</source>
        <translation>不能在這裡複製程式碼</translation>
    </message>
    <message>
        <source>事件结束代码不允许复制</source>
        <translation>事件結束程式碼不允許複製</translation>
    </message>
    <message>
        <source>붙임</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>항수색미해결</source>
        <translation>找不到</translation>
    </message>
    <message>
        <source>항목이 가리키는 명령 기록이 없음</source>
        <translation>項目指向的命令記錄不存在</translation>
    </message>
    <message>
        <source>두 항목이 같은 명령 기록을 가리킴</source>
        <translation>兩個項目指向同一個命令記錄</translation>
    </message>
    <message>
        <source>Scene 자리에 Scene이 아닌 항목이 있음</source>
        <translation>Scene的位置上有不是Scene的項目</translation>
    </message>
    <message>
        <source>Scene에 Section이 없음: Section을 하나 이상 넣어야 함</source>
        <translation>Scene中沒有Section: 至少要有一個Section</translation>
    </message>
    <message>
        <source>한 Scene의 Section이 65535개를 넘음</source>
        <translation>一個Scene的Section超過65535個</translation>
    </message>
    <message>
        <source>Section 자리에 Section이 아닌 항목이 있음</source>
        <translation>Section的位置上有不是Section的項目</translation>
    </message>
    <message>
        <source>Section의 내용이 65535바이트를 넘음: Section을 나누어야 함</source>
        <translation>Section的內容超過65535位元組: 必須分割Section</translation>
    </message>
    <message>
        <source>코드 자리에 Scene이나 Section이 있음</source>
        <translation>代碼的位置上有Scene或Section</translation>
    </message>
    <message>
        <source>코드 번호가 잘못됨</source>
        <translation>代碼編號錯誤</translation>
    </message>
    <message>
        <source>코드의 인자 데이터가 손상됨</source>
        <translation>代碼的參數資料已損壞</translation>
    </message>
    <message>
        <source>하위 블록이 65535바이트를 넘음: 블록을 나누어야 함</source>
        <translation>子區塊超過65535位元組: 必須分割區塊</translation>
    </message>
    <message>
        <source>블록이 너무 깊게 중첩됨</source>
        <translation>區塊巢狀太深</translation>
    </message>
    <message>
        <source>이 코드는 하위 블록을 가질 수 없음</source>
        <translation>這個代碼不能有子區塊</translation>
    </message>
    <message>
        <source>조건 코드 다음에는 하위 블록을 가진 Code0이 와야 함</source>
        <translation>條件代碼之後必須是帶有子區塊的Code0</translation>
    </message>
    <message>
        <source>하위 블록을 가진 Code0 앞에는 조건 코드가 있어야 함</source>
        <translation>帶有子區塊的Code0之前必須有條件代碼</translation>
    </message>
    <message>
        <source>자사건(Code1) 다음 코드에는 하위 블록이 있어야 함</source>
        <translation>子事件(Code1)之後的代碼必須有子區塊</translation>
    </message>
    <message>
        <source>블록의 마지막 코드는 Code0이어야 함</source>
        <translation>區塊的最後一個代碼必須是Code0</translation>
    </message>
    <message>
        <source>파일이 너무 커서 저장할 수 없음</source>
        <translation>檔案太大, 無法儲存</translation>
    </message>
    <message>
        <source>직접도전 불능Section혹은Scene</source>
        <translation>不能直接跳轉到Section或Scene</translation>
    </message>
    <message>
        <source>변량부0</source>
        <translation>變數設0</translation>
    </message>
    <message>
        <source>변량부1</source>
        <translation>變數設1</translation>
    </message>
    <message>
        <source>확인true</source>
        <translation>確認true</translation>
    </message>
    <message>
        <source>확인false</source>
        <translation>確認false</translation>
    </message>
    <message>
        <source>剧本中没有使用变量</source>
        <translation>劇本中沒有使用變數</translation>
    </message>
    <message>
        <source>인자 %1</source>
        <translation>參數 %1</translation>
    </message>
    <message>
        <source>%1: 게임의 표에 %2번 이름이 없음</source>
        <translation>%1: 遊戲的表中沒有 %2 號的名稱</translation>
    </message>
    <message>
        <source>%1: 값 %2은(는) 목록에 없어 코드 편집 대화상자에서 빈 칸으로 보임</source>
        <translation>%1: 值 %2 不在清單中, 在代碼編輯對話框中會顯示為空白</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>열기</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>다른 이름으로 저장</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>%1이(가) 이미 있습니다.
바꾸시겠습니까?</source>
        <translation>%1 已經存在。
要取代它嗎?</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>예(&amp;Y)</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>아니요(&amp;N)</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>確定</translation>
    </message>
</context>
</TS>
