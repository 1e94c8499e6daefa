<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="ko">
<context>
    <name>AboutDialog</name>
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
    <name>CharListSetDialog</name>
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
    <message>
        <source>cannot open: %1</source>
        <translation>無法開啟: %1</translation>
    </message>
    <message>
        <source>the file did not load cleanly</source>
        <translation>檔案未能完整讀取</translation>
    </message>
    <message>
        <source>usage: quillmark-cli totext IN.eex OUT.qmt|-  (or totext --stdout IN.eex)</source>
        <translation>用法: quillmark-cli totext IN.eex OUT.qmt|-  (或 totext --stdout IN.eex)</translation>
    </message>
    <message>
        <source>usage: quillmark-cli fromtext IN.qmt|- OUT.eex|-</source>
        <translation>用法: quillmark-cli fromtext IN.qmt|- OUT.eex|-</translation>
    </message>
    <message>
        <source>usage: quillmark-cli diff A.eex B.eex</source>
        <translation>用法: quillmark-cli diff A.eex B.eex</translation>
    </message>
    <message>
        <source>totext IN.eex OUT.qmt|-  write the text form of IN (--stdout IN: to standard output)</source>
        <translation>totext IN.eex OUT.qmt|-  寫出 IN 的文字形式 (--stdout IN: 寫到標準輸出)</translation>
    </message>
    <message>
        <source>fromtext IN.qmt|- OUT.eex|-  read a text form and save the scenario it says</source>
        <translation>fromtext IN.qmt|- OUT.eex|-  讀取文字形式並儲存其劇本</translation>
    </message>
    <message>
        <source>diff A B                 the unified diff of two scenarios&apos; text forms; exit 0 same, 1 different, 2 trouble</source>
        <translation>diff A B                 兩個劇本文字形式的差異 (unified diff); 結束碼 0 相同, 1 不同, 2 出錯</translation>
    </message>
    <message>
        <source>usage: quillmark-cli replace --scope text|number|variable [--kinds FAMILY] [--regex] [--case] PATTERN REPLACEMENT FILE|FOLDER... [--dry-run]</source>
        <translation>用法: quillmark-cli replace --scope text|number|variable [--kinds FAMILY] [--regex] [--case] PATTERN REPLACEMENT FILE|FOLDER... [--dry-run]</translation>
    </message>
    <message>
        <source>%1: nothing written</source>
        <translation>%1: 未寫入任何內容</translation>
    </message>
    <message>
        <source>quillmark-cli replace: unknown scope (text, number or variable)</source>
        <translation>quillmark-cli replace: 未知的範圍 (text、number 或 variable)</translation>
    </message>
    <message>
        <source>quillmark-cli replace: unknown kinds (all, character, item, troop, coordinate or variable)</source>
        <translation>quillmark-cli replace: 未知的種類 (all、character、item、troop、coordinate 或 variable)</translation>
    </message>
    <message>
        <source>quillmark-cli replace: %1</source>
        <translation>quillmark-cli replace: %1</translation>
    </message>
    <message>
        <source>replace --scope text|number|variable [--kinds FAMILY] [--regex] [--case] PATTERN REPLACEMENT FILE|FOLDER... [--dry-run]  replace in each file and save it as Save does; exit 0 changed, 1 nothing matched, 2 trouble</source>
        <translation>replace --scope text|number|variable [--kinds FAMILY] [--regex] [--case] PATTERN REPLACEMENT FILE|FOLDER... [--dry-run]  在每個檔案中取代並像儲存一樣儲存; 結束碼 0 已變更, 1 無符合, 2 出錯</translation>
    </message>
    <message>
        <source>usage: quillmark-cli graph [--vars] [--scene N] [--format dot|svg|png] FILE|FOLDER [-o OUT]</source>
        <translation>用法: quillmark-cli graph [--vars] [--scene N] [--format dot|svg|png] FILE|FOLDER [-o OUT]</translation>
    </message>
    <message>
        <source>graph [--vars] [--scene N] [--format dot|svg|png] FILE|FOLDER [-o OUT]  the story map: sections and the jumps, exits (and variables) between them (--scene: of one scene, from 1), or a folder&apos;s files and the exits between them; exit 1 when an exit names a file the folder lacks</source>
        <translation>graph [--vars] [--scene N] [--format dot|svg|png] FILE|FOLDER [-o OUT]  故事地圖: 各段落及其間的跳轉、劇本轉換(與變數)(--scene: 只畫一個場景, 從 1 起), 或資料夾中的檔案及其間的劇本轉換; 轉換到資料夾中沒有的檔案時結束碼為 1</translation>
    </message>
    <message>
        <source>usage: quillmark-cli po export FILE.eex [-o OUT.po]
       quillmark-cli po import FILE.eex IN.po [-o OUT.eex] [--code-page 949|950]</source>
        <translation>用法: quillmark-cli po export FILE.eex [-o OUT.po]
      quillmark-cli po import FILE.eex IN.po [-o OUT.eex] [--code-page 949|950]</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>沒有此檔案</translation>
    </message>
    <message>
        <source>po export FILE.eex [-o OUT.po] | po import FILE.eex IN.po [-o OUT.eex] [--code-page 949|950]  the texts out to a PO file for translators, and the translations back (saved as Save does); exit 0 done, 1 refused (nothing written), 2 usage or unreadable file</source>
        <translation>po export FILE.eex [-o OUT.po] | po import FILE.eex IN.po [-o OUT.eex] [--code-page 949|950]  為翻譯者將文字匯出為 PO 檔, 並將翻譯匯回 (如儲存般儲存); 結束碼 0 完成, 1 拒絕 (未寫入任何內容), 2 用法錯誤或無法讀取的檔案</translation>
    </message>
    <message>
        <source>usage: quillmark-cli run SCRIPT.js FILE... [--dry-run]</source>
        <translation>用法: quillmark-cli run SCRIPT.js FILE... [--dry-run]</translation>
    </message>
    <message>
        <source>run SCRIPT.js FILE|FOLDER... [--dry-run]  run a script on each file and save each changed one as Save does; exit 0 done, 1 the script threw or a save was refused (that file untouched), 2 usage</source>
        <translation>run SCRIPT.js FILE|FOLDER... [--dry-run]  對每個檔案執行腳本, 變更的檔案如儲存般儲存; 結束碼 0 完成, 1 腳本拋出例外或儲存被拒 (該檔案不變), 2 用法錯誤</translation>
    </message>
    <message>
        <source>quillmark-cli: cannot start %1: %2</source>
        <translation>quillmark-cli: 無法啟動 %1: %2</translation>
    </message>
</context>
<context>
    <name>CodeEditComboBox</name>
    <message>
        <source>저장된 값 %1은(는) 이 목록에 없습니다. 다른 항목을 고르지 않으면 그대로 남습니다.</source>
        <translation>儲存的值 %1 不在這個清單裡。除非選擇其他項目，否則保持原樣。</translation>
    </message>
</context>
<context>
    <name>CodeEditDialog</name>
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
        <source>코드 찾기</source>
        <translation>尋找代碼</translation>
    </message>
    <message>
        <source>16진 번호, 10진 번호나 이름의 일부를 입력하십시오</source>
        <translation>請輸入十六進位編號、十進位編號或名稱的一部分</translation>
    </message>
    <message>
        <source>입력한 내용</source>
        <translation>已輸入的內容</translation>
    </message>
    <message>
        <source>입력: %1 (맞는 코드 없음)</source>
        <translation>輸入：%1（沒有相符的代碼）</translation>
    </message>
    <message>
        <source>입력: %1 (%2에 맞는 코드 없음)</source>
        <translation>輸入：%1（沒有與 %2 相符的代碼）</translation>
    </message>
    <message>
        <source>입력: %1</source>
        <translation>輸入：%1</translation>
    </message>
    <message>
        <source>대상의 줄</source>
        <translation>目標的行</translation>
    </message>
    <message>
        <source>고르기...</source>
        <translation>選擇...</translation>
    </message>
</context>
<context>
    <name>CodeEditTextBox</name>
    <message>
        <source>저장된 값 %1은(는) 이 칸이 받는 값(%2)이 아닙니다. 고치지 않으면 그대로 남습니다.</source>
        <translation>儲存的值 %1 不是這個欄位接受的值（%2）。除非修改，否則保持原樣。</translation>
    </message>
    <message>
        <source>이 값은 저장되지 않습니다. 허용 범위: %1</source>
        <translation>這個值不會儲存。允許的範圍: %1</translation>
    </message>
    <message>
        <source>저장된 값 %1: %2. 고치지 않으면 그대로 남습니다.</source>
        <translation>儲存的值 %1: %2。除非修改，否則保持原樣。</translation>
    </message>
    <message>
        <source>이 값은 저장되지 않습니다: %1</source>
        <translation>這個值不會儲存: %1</translation>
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
        <source>종료(&amp;X)	Ctrl+Q</source>
        <translation>結束(&amp;X)	Ctrl+Q</translation>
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
    <message>
        <source>Goto..	F12</source>
        <translation>前往跳轉目標	F12</translation>
    </message>
    <message>
        <source>명령ID로 이동(&amp;G)...	Ctrl+G</source>
        <translation>前往命令ID(&amp;G)...	Ctrl+G</translation>
    </message>
    <message>
        <source>명령ID(상태란의 번호, quillmark-cli가 찍는 FILE:RECORD)의 코드로 이동합니다</source>
        <translation>前往命令ID（狀態列的編號、quillmark-cli 印出的 FILE:RECORD）的代碼</translation>
    </message>
    <message>
        <source>도전 대상 지정(&amp;A)	Ctrl+Shift+J</source>
        <translation>指定跳轉目標(&amp;A)	Ctrl+Shift+J</translation>
    </message>
    <message>
        <source>선택한 도전이 갈 코드를 트리에서 고릅니다</source>
        <translation>在樹中選擇所選跳轉要前往的代碼</translation>
    </message>
    <message>
        <source>이야기 지도(&amp;M)</source>
        <translation>故事地圖(&amp;M)</translation>
    </message>
    <message>
        <source>섹션과 그 사이의 도전, 극본 전환과 변량을 그림으로 보입니다</source>
        <translation>以圖顯示各段落及其間的跳轉、劇本轉換與變數</translation>
    </message>
    <message>
        <source>번역 파일 내보내기...</source>
        <translation>匯出翻譯檔...</translation>
    </message>
    <message>
        <source>극본의 문장을 번역 파일(*.po)로 씁니다</source>
        <translation>將劇本的文字寫入翻譯檔 (*.po)</translation>
    </message>
    <message>
        <source>번역 파일 가져오기...</source>
        <translation>匯入翻譯檔...</translation>
    </message>
    <message>
        <source>번역 파일(*.po)의 번역을 극본의 문장에 넣습니다</source>
        <translation>將翻譯檔 (*.po) 的譯文放入劇本的文字</translation>
    </message>
    <message>
        <source>번역 없음 경고(&amp;W)</source>
        <translation>缺少翻譯警告(&amp;W)</translation>
    </message>
    <message>
        <source>번역 파일을 가져온 뒤에도 번역되지 않은 문장을 문제 목록에 경고로 보입니다</source>
        <translation>匯入翻譯檔後, 在問題清單中以警告顯示仍未翻譯的文字</translation>
    </message>
    <message>
        <source>스크립트 실행(&amp;R)...</source>
        <translation>執行腳本(&amp;R)...</translation>
    </message>
    <message>
        <source>스크립트(*.js)를 이 문서에 실행합니다</source>
        <translation>對此文件執行腳本 (*.js)</translation>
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
        <source>여기에는 놓을 수 없습니다</source>
        <translation>無法放在這裡</translation>
    </message>
    <message>
        <source>항목을 그 자신 안으로 옮길 수 없습니다</source>
        <translation>項目不能移到它自己之內</translation>
    </message>
    <message>
        <source>이동</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>%1
텍스트 극본을 읽지 못했습니다: %2</source>
        <translation>%1
無法讀取文字劇本: %2</translation>
    </message>
    <message>
        <source>%1행 %2열: %3</source>
        <translation>第 %1 行第 %2 欄: %3</translation>
    </message>
    <message>
        <source>%1: the number is out of range</source>
        <translation>%1: 數字超出範圍</translation>
    </message>
    <message>
        <source>expected %1</source>
        <translation>此處應為 %1</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3 to %4</source>
        <translation>%1: %2 不在 %3 到 %4 之間</translation>
    </message>
    <message>
        <source>expected &apos;&lt;&apos;</source>
        <translation>此處應為 &apos;&lt;&apos;</translation>
    </message>
    <message>
        <source>expected two hexadecimal digits or &apos;&gt;&apos;</source>
        <translation>此處應為兩位十六進位數字或 &apos;&gt;&apos;</translation>
    </message>
    <message>
        <source>expected a text in double quotes</source>
        <translation>此處應為雙引號內的文字</translation>
    </message>
    <message>
        <source>the line is not UTF-8 text</source>
        <translation>此行不是 UTF-8 文字</translation>
    </message>
    <message>
        <source>the character %1 is not in the game&apos;s code page</source>
        <translation>字元 %1 不在遊戲的字碼頁中</translation>
    </message>
    <message>
        <source>the text is not in the game&apos;s code page</source>
        <translation>文字不在遊戲的字碼頁中</translation>
    </message>
    <message>
        <source>the text has no closing double quote</source>
        <translation>文字缺少結尾的雙引號</translation>
    </message>
    <message>
        <source>expected two hexadecimal digits after \x</source>
        <translation>\x 之後應為兩位十六進位數字</translation>
    </message>
    <message>
        <source>a text cannot hold \x00: it ends the text in the file</source>
        <translation>文字不能含有 \x00: 它在檔案中代表文字結尾</translation>
    </message>
    <message>
        <source>unknown escape: use \\, \&quot;, \n, \r, \t or \xHH</source>
        <translation>未知的跳脫序列: 請用 \\, \&quot;, \n, \r, \t 或 \xHH</translation>
    </message>
    <message>
        <source>unexpected text at the end of the line</source>
        <translation>行尾有多餘的文字</translation>
    </message>
    <message>
        <source>expected a list of variables in braces, such as {3 7}</source>
        <translation>此處應為大括號內的變量列表, 例如 {3 7}</translation>
    </message>
    <message>
        <source>a variable number</source>
        <translation>變量編號</translation>
    </message>
    <message>
        <source>parameter %1 (%2)</source>
        <translation>參數 %1 (%2)</translation>
    </message>
    <message>
        <source>expected the label of the line jumped to, such as @L1</source>
        <translation>此處應為跳轉目標行的標籤, 例如 @L1</translation>
    </message>
    <message>
        <source>a label number</source>
        <translation>標籤編號</translation>
    </message>
    <message>
        <source>expected %1: a variable such as v12</source>
        <translation>此處應為 %1: 如 v12 的變量</translation>
    </message>
    <message>
        <source>expected %1: a point such as (3,4)</source>
        <translation>此處應為 %1: 如 (3,4) 的座標</translation>
    </message>
    <message>
        <source>expected %1: an area such as (1,2,3,4)</source>
        <translation>此處應為 %1: 如 (1,2,3,4) 的區域</translation>
    </message>
    <message>
        <source>expected &apos;,&apos;</source>
        <translation>此處應為 &apos;,&apos;</translation>
    </message>
    <message>
        <source>expected &apos;)&apos;</source>
        <translation>此處應為 &apos;)&apos;</translation>
    </message>
    <message>
        <source>expected the first line &apos;%1&apos;</source>
        <translation>第一行應為 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>indent with spaces, two for each level</source>
        <translation>縮排請用空格, 每層兩個</translation>
    </message>
    <message>
        <source>indented more than one level below the line above</source>
        <translation>比上一行多縮排了一層以上</translation>
    </message>
    <message>
        <source>expected a label such as @L1</source>
        <translation>此處應為如 @L1 的標籤</translation>
    </message>
    <message>
        <source>the label @L%1 is on an earlier line too</source>
        <translation>標籤 @L%1 在前面的行也出現過</translation>
    </message>
    <message>
        <source>a scene stands at the left margin</source>
        <translation>scene 應寫在最左邊</translation>
    </message>
    <message>
        <source>a section stands under a scene</source>
        <translation>section 應寫在 scene 之下</translation>
    </message>
    <message>
        <source>&apos;scene&apos;, &apos;section&apos; or a code number</source>
        <translation>&apos;scene&apos;、&apos;section&apos; 或代碼編號</translation>
    </message>
    <message>
        <source>a code stands under a section</source>
        <translation>代碼應寫在 section 之下</translation>
    </message>
    <message>
        <source>the code&apos;s name has no closing &apos;]&apos;</source>
        <translation>代碼名稱缺少結尾的 &apos;]&apos;</translation>
    </message>
    <message>
        <source>the scenario is too large</source>
        <translation>劇本太大</translation>
    </message>
    <message>
        <source>a scenario holds at least one scene</source>
        <translation>劇本至少要有一個 scene</translation>
    </message>
    <message>
        <source>no line carries the label @L%1</source>
        <translation>沒有任何一行帶有標籤 @L%1</translation>
    </message>
    <message>
        <source>the text could not be read: %1</source>
        <translation>無法讀取文字：%1</translation>
    </message>
    <message>
        <source>저장하지 않은 내용</source>
        <translation>未儲存的內容</translation>
    </message>
    <message>
        <source>그 밖에 %1가지</source>
        <translation>另有 %1 種</translation>
    </message>
    <message>
        <source>복구 폴더 %1을(를) 만들 수 없습니다.</source>
        <translation>無法建立復原資料夾 %1。</translation>
    </message>
    <message>
        <source>복구 폴더 %1에 잠금 파일을 만들 수 없습니다.</source>
        <translation>無法在復原資料夾 %1 中建立鎖定檔。</translation>
    </message>
    <message>
        <source>복구 파일을 읽을 수 없습니다: %1</source>
        <translation>無法讀取復原檔：%1</translation>
    </message>
    <message>
        <source>다른 판의 편집기가 남긴 복구 파일이라 읽을 수 없습니다.</source>
        <translation>此復原檔由其他版本的編輯器留下，無法讀取。</translation>
    </message>
    <message>
        <source>복구 파일이 아닙니다.</source>
        <translation>這不是復原檔。</translation>
    </message>
    <message>
        <source>복구 파일의 내용을 읽을 수 없습니다: %1</source>
        <translation>無法讀取復原檔的內容：%1</translation>
    </message>
    <message>
        <source>복구 파일이 온전하지 않아 복구할 수 있는 내용이 없습니다.</source>
        <translation>復原檔不完整，沒有可以復原的內容。</translation>
    </message>
    <message>
        <source>복구 파일이 온전하지 않습니다(끝이 잘렸거나 손상됨). 앞의 %1줄만 복구할 수 있습니다.</source>
        <translation>復原檔不完整（結尾被截斷或已損壞）。只能復原前 %1 行。</translation>
    </message>
    <message>
        <source>원래 파일이 없습니다. 복구한 뒤 저장하면 다시 만들어집니다.</source>
        <translation>原始檔案已不存在。復原後儲存即可重新建立。</translation>
    </message>
    <message>
        <source>%1: 값 %2은(는) 허용 범위(%3) 밖임</source>
        <translation>%1: 值 %2 超出允許的範圍（%3）</translation>
    </message>
    <message>
        <source>%1: 값 %2은(는) 목록에 없음</source>
        <translation>%1: 值 %2 不在清單中</translation>
    </message>
    <message>
        <source>시스템의 인코딩</source>
        <translation>系統的編碼</translation>
    </message>
    <message>
        <source>%1번째 줄의 문자 %2 (U+%3)은(는) %4(으)로 쓸 수 없음</source>
        <translation>第 %1 行的字元 %2 (U+%3) 無法以 %4 寫入</translation>
    </message>
    <message>
        <source>목록에 %1(으)로 쓸 수 없는 문자가 있음</source>
        <translation>清單中有無法以 %1 寫入的字元</translation>
    </message>
    <message>
        <source>다른 문서</source>
        <translation>另一份文件</translation>
    </message>
    <message>
        <source>%1에서 붙여 넣은 이동: 그 문서에서는 %2(으)로 갔으나 이 문서에서는 명령ID:%3 %4(으)로 감</source>
        <translation>從 %1 貼上的跳轉: 在那份文件中跳到 %2，在這份文件中跳到命令ID:%3 %4</translation>
    </message>
    <message>
        <source>%1에서 붙여 넣은 이동: 이 문서의 명령ID:%2도 %3이지만, 그 문서에서 가던 코드와 같은 내용인지는 알 수 없음</source>
        <translation>從 %1 貼上的跳轉: 這份文件的命令ID:%2 也是 %3，但不知道是否與那份文件中跳到的程式碼內容相同</translation>
    </message>
    <message>
        <source>%1에서 붙여 넣은 이동: 이 문서의 명령ID:%2도 %3이지만, 인자가 그 문서에서 가던 코드와 다름</source>
        <translation>從 %1 貼上的跳轉: 這份文件的命令ID:%2 也是 %3，但參數與那份文件中跳到的程式碼不同</translation>
    </message>
    <message>
        <source>%1에서 붙여 넣은 이동: 이 문서의 명령ID:%2은(는) 그 문서에서 가던 코드와 같은 내용(%3)이지만, 같은 곳인지 확인하십시오</source>
        <translation>從 %1 貼上的跳轉: 這份文件的命令ID:%2 與那份文件中跳到的程式碼內容相同（%3），請確認是否為同一處</translation>
    </message>
    <message>
        <source>Section이 하나뿐인 Scene에서는 Section 아래에 Code2와, 그 다음에 하위 블록을 가진 Code0만 있어야 함</source>
        <translation>只有一個段落的場景中，段落下只能有 Code2 和其後帶有下層區塊的 Code0</translation>
    </message>
    <message>
        <source>찾을 내용이 없습니다</source>
        <translation>沒有要尋找的內容</translation>
    </message>
    <message>
        <source>수가 아닙니다: %1</source>
        <translation>不是數字: %1</translation>
    </message>
    <message>
        <source>변량 번호는 0 이상입니다: %1</source>
        <translation>變量編號從 0 開始: %1</translation>
    </message>
    <message>
        <source>정규식 오류 (%1번째 글자): %2</source>
        <translation>正規表示式錯誤（第 %1 個字元）: %2</translation>
    </message>
    <message>
        <source>복사한 내용의 형식이 맞지 않음</source>
        <translation>複製的內容格式不符</translation>
    </message>
    <message>
        <source>%1번째 기록이 그 항목 밖의 깊이에 있음</source>
        <translation>第 %1 筆記錄的深度在其項目之外</translation>
    </message>
    <message>
        <source>%1번째 기록의 Scene이나 Section이 놓일 수 없는 자리에 있음</source>
        <translation>第 %1 筆記錄把場景或段落放在不能放的位置</translation>
    </message>
    <message>
        <source>%1번째 기록의 코드 %2은(는) 게임의 코드가 아님</source>
        <translation>第 %1 筆記錄的程式碼 %2 不是遊戲的程式碼</translation>
    </message>
    <message>
        <source>%1번째 기록의 인자가 그 코드의 인자와 맞지 않음</source>
        <translation>第 %1 筆記錄的參數與其程式碼不符</translation>
    </message>
    <message>
        <source>Section의 첫 코드는 Code2여야 하므로 그 앞에는 코드를 넣을 수 없음</source>
        <translation>段落的第一個程式碼必須是 Code2，所以不能在它前面加入程式碼</translation>
    </message>
    <message>
        <source>자사건은 Section의 사건 블록 안에만 넣을 수 있음</source>
        <translation>子事件只能放在段落的事件區塊內</translation>
    </message>
    <message>
        <source>자사건(Code1) 바로 다음 코드는 그 자사건의 머리라 그 앞에는 넣을 수 없음</source>
        <translation>緊接在 Code1 之後的程式碼是子事件的開頭，不能在它前面加入</translation>
    </message>
    <message>
        <source>명령ID %1인 항목이 없습니다</source>
        <translation>沒有命令ID為 %1 的項目</translation>
    </message>
    <message>
        <source>도전 코드(76:무조건도전)를 고른 뒤에만 대상을 지정할 수 있음</source>
        <translation>只有跳轉代碼（76）才能指定目標</translation>
    </message>
    <message>
        <source>도전 대상 지정</source>
        <translation>指定跳轉目標</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>바꾼 글의 문자 %1은(는) 게임의 코드 페이지에 없음</source>
        <translation>取代後的文字含有遊戲字碼頁沒有的字元 %1</translation>
    </message>
    <message>
        <source>%1에 %2을(를) 넣을 수 없음 (허용 범위: %3)</source>
        <translation>%1 無法放入 %2（允許範圍: %3）</translation>
    </message>
    <message>
        <source>변량 목록에는 0 ~ 65535의 변량만 넣을 수 있음: %1</source>
        <translation>變數清單只能放入 0 ~ 65535 的變數: %1</translation>
    </message>
    <message>
        <source>%1은(는) 변량 0 ~ %2의 인물만 가리킬 수 있음: Var%3</source>
        <translation>%1 只能指向變數 0 ~ %2 的人物: Var%3</translation>
    </message>
    <message>
        <source>줄 전체로는 바꿀 수 없습니다: 글, 수 또는 변량을 고르십시오</source>
        <translation>無法以整行取代：請選擇文字、數字或變數</translation>
    </message>
    <message>
        <source>바꿀 내용이 수가 아닙니다: %1</source>
        <translation>取代內容不是數字: %1</translation>
    </message>
    <message>
        <source>모든 수</source>
        <translation>所有數字</translation>
    </message>
    <message>
        <source>인물</source>
        <translation>人物</translation>
    </message>
    <message>
        <source>물품</source>
        <translation>物品</translation>
    </message>
    <message>
        <source>병종</source>
        <translation>兵種</translation>
    </message>
    <message>
        <source>좌표</source>
        <translation>座標</translation>
    </message>
    <message>
        <source>변량</source>
        <translation>變數</translation>
    </message>
    <message>
        <source>a scenario jump to %1, which is not in the folder</source>
        <translation>劇本轉換到 %1, 但資料夾中沒有此檔案</translation>
    </message>
    <message>
        <source>Var%1 is tested but never set in this file</source>
        <translation>Var%1 被檢查, 但此檔案中從未設定</translation>
    </message>
    <message>
        <source>번역의 줄바꿈과 제어 문자가 %1개로, 원문의 %2개와 다릅니다</source>
        <translation>譯文有 %1 個換行與控制字元, 原文有 %2 個</translation>
    </message>
    <message>
        <source>번역을 코드 페이지 %1(으)로 쓸 수 없습니다</source>
        <translation>譯文無法以字碼頁 %1 寫入</translation>
    </message>
    <message>
        <source>번역 가져오기</source>
        <translation>匯入翻譯</translation>
    </message>
    <message>
        <source>번역 %1, 퍼지 건너뜀 %2, 번역 없음 %3, 맞는 문장 없음 %4</source>
        <translation>已翻譯 %1, 略過模糊 %2, 未翻譯 %3, 無對應文字 %4</translation>
    </message>
    <message>
        <source>바꾸기</source>
        <translation>取代</translation>
    </message>
    <message>
        <source>translation missing</source>
        <translation>缺少翻譯</translation>
    </message>
    <message>
        <source>PO 파일의 문자 집합 %1을(를) 읽을 수 없습니다</source>
        <translation>無法讀取 PO 檔的字元集 %1</translation>
    </message>
    <message>
        <source>%1(으)로 읽을 수 없는 바이트가 있습니다</source>
        <translation>有無法以 %1 讀取的位元組</translation>
    </message>
    <message>
        <source>UTF-8이 아닌 바이트가 있습니다</source>
        <translation>有不是 UTF-8 的位元組</translation>
    </message>
    <message>
        <source>PO 파일을 읽을 수 없습니다</source>
        <translation>無法讀取 PO 檔</translation>
    </message>
    <message>
        <source>복수형이 있는 항목은 극본의 문장에 맞지 않습니다</source>
        <translation>有複數形式的項目不符合劇本的任何文字</translation>
    </message>
</context>
<context>
    <name>DocumentManager</name>
    <message>
        <source>톨미라전극본파일 (*.eex)</source>
        <translation>劇本檔 (*.eex)</translation>
    </message>
    <message>
        <source>문서파일 (*.txt)</source>
        <translation>文字檔 (*.txt)</translation>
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
        <source>텍스트 극본 (*.qmt)</source>
        <translation>文字劇本 (*.qmt)</translation>
    </message>
    <message>
        <source>복구 파일을 쓰지 못했습니다: %1</source>
        <translation>無法寫入復原檔：%1</translation>
    </message>
    <message>
        <source>%1
복구하지 못했습니다: %2</source>
        <translation>%1
無法復原：%2</translation>
    </message>
    <message>
        <source>%1
이 파일은 이미 열려 있어, 함께 남아 있던 다른 수정은 새 문서로 엽니다.</source>
        <translation>%1
此檔案已經開啟，為它保留的其他修改將以新文件開啟。</translation>
    </message>
    <message>
        <source>%1

파일을 저장하지 않았습니다. 이 문서에는 오류가 %2개 있습니다. 문제 목록에서 모두 볼 수 있습니다.</source>
        <translation>%1

檔案沒有儲存。這份文件有 %2 個錯誤，問題清單裡可以看到全部。</translation>
    </message>
    <message>
        <source>%1
이 파일은 읽다가 오류가 나서 일부만 열렸습니다. 여기에 저장하면 읽지 못한 부분은 파일에서 없어집니다.

그래도 이 파일에 저장하려면 [예], 다른 이름으로 저장하려면 [아니요]를 누르십시오.</source>
        <translation>%1
這個檔案讀取時發生錯誤，只開啟了一部分。儲存到這裡會使沒有讀到的部分從檔案中消失。

仍要儲存到這個檔案請按 [是]，另存新檔請按 [否]。</translation>
    </message>
    <message>
        <source>%1
이 파일은 연 뒤(또는 마지막으로 저장한 뒤) 다른 프로그램이 바꾸었습니다. 저장하면 다른 프로그램이 바꾼 내용은 없어집니다.

그래도 덮어쓰려면 [예], 저장하지 않으려면 [아니요]를 누르십시오.</source>
        <translation>%1
這個檔案在開啟（或上次儲存）之後被其他程式修改。儲存會使其他程式所做的修改消失。

仍要覆寫請按 [是]，不儲存請按 [否]。</translation>
    </message>
    <message>
        <source>%1
다른 프로그램이 이 파일을 지우거나 옮겼습니다. 열린 문서는 그대로 있으며, 수정된 것으로 표시했습니다.

파일을 다시 만들려면 저장하십시오.</source>
        <translation>%1
其他程式刪除或移動了這個檔案。開啟的文件保持不變，並標示為已修改。

要重新建立檔案請儲存。</translation>
    </message>
    <message>
        <source>%1
다른 프로그램이 이 파일을 바꾸었습니다.

바뀐 파일을 다시 읽으려면 [예], 지금 열린 내용을 그대로 두려면 [아니요]를 누르십시오.</source>
        <translation>%1
其他程式修改了這個檔案。

要重新讀取修改後的檔案請按 [是]，保留目前開啟的內容請按 [否]。</translation>
    </message>
    <message>
        <source>%1
다른 프로그램이 이 파일을 바꾸었습니다. 이 문서에는 저장하지 않은 수정이 있습니다.

파일을 다시 읽고 수정을 버리려면 [예], 수정을 그대로 두려면 [아니요]를 누르십시오. 수정을 둔 채 저장하면 다른 프로그램이 바꾼 내용 위에 덮어쓰게 됩니다.</source>
        <translation>%1
其他程式修改了這個檔案。這份文件有尚未儲存的修改。

要重新讀取檔案並放棄修改請按 [是]，保留修改請按 [否]。保留修改並儲存會覆寫其他程式所做的修改。</translation>
    </message>
    <message>
        <source>%1
이 파일은 읽다가 오류가 나서 일부만 열렸습니다. 여기에 저장하면 읽지 못한 부분은 파일에서 없어집니다.

그래도 저장하시겠습니까?</source>
        <translation>%1
這個檔案讀取時發生錯誤，只開啟了一部分。儲存到這裡會使沒有讀到的部分從檔案中消失。

仍要儲存嗎？</translation>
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
    <name>GotoRecordDialog</name>
    <message>
        <source>명령ID로 이동</source>
        <translation>前往命令ID</translation>
    </message>
    <message>
        <source>명령ID(&amp;I):</source>
        <translation>命令ID(&amp;I):</translation>
    </message>
    <message>
        <source>명령ID</source>
        <translation>命令ID</translation>
    </message>
    <message>
        <source>예: 27 또는 R_01.eex:27</source>
        <translation>例如 27 或 R_01.eex:27</translation>
    </message>
    <message>
        <source>그 명령ID의 줄</source>
        <translation>該命令ID的行</translation>
    </message>
    <message>
        <source>이동</source>
        <translation>前往</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>상태란에 보이는 명령ID를 입력하십시오</source>
        <translation>請輸入狀態列顯示的命令ID</translation>
    </message>
    <message>
        <source>명령ID를 입력하십시오</source>
        <translation>請輸入命令ID</translation>
    </message>
    <message>
        <source>명령ID는 0 이상의 수입니다: %1</source>
        <translation>命令ID是 0 以上的數字: %1</translation>
    </message>
</context>
<context>
    <name>JumpAimer</name>
    <message>
        <source>도전 대상으로 삼을 코드를 고르십시오 (Esc: 취소)</source>
        <translation>請選擇跳轉要前往的代碼（Esc：取消）</translation>
    </message>
</context>
<context>
    <name>JumpTargetDialog</name>
    <message>
        <source>명령ID</source>
        <translation>命令ID</translation>
    </message>
    <message>
        <source>위치</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>줄</source>
        <translation>行</translation>
    </message>
    <message>
        <source>도전 대상 고르기</source>
        <translation>選擇跳轉目標</translation>
    </message>
    <message>
        <source>거르기(&amp;F):</source>
        <translation>篩選(&amp;F):</translation>
    </message>
    <message>
        <source>거르기</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>명령ID, 위치나 줄의 일부</source>
        <translation>命令ID、位置或行的一部分</translation>
    </message>
    <message>
        <source>도전할 수 있는 코드 목록</source>
        <translation>可跳轉的代碼清單</translation>
    </message>
    <message>
        <source>고르기</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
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
</context>
<context>
    <name>MainWindow</name>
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
        <source>실행 취소</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>다시 실행</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>오류 %1, 경고 %2</source>
        <translation>錯誤 %1, 警告 %2</translation>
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
    <message>
        <source>문제 확인 중...</source>
        <translation>正在檢查問題...</translation>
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
    <message>
        <source>모두 저장(&amp;A)</source>
        <translation>全部儲存(&amp;A)</translation>
    </message>
    <message>
        <source>모두 저장 안 함(&amp;O)</source>
        <translation>全部不儲存(&amp;O)</translation>
    </message>
</context>
<context>
    <name>ProblemModel</name>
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
    <name>ProblemsPane</name>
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
    <name>PropertiesPane</name>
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
    <name>PropertyGrid</name>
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
    <name>QuillmarkApplication</name>
    <message>
        <source>%1
설정을 저장하지 못했습니다. 이번에 바꾼 설정은 다음 실행에 남지 않습니다.</source>
        <translation>%1
無法儲存設定。這次變更的設定不會保留到下次執行。</translation>
    </message>
    <message>
        <source>%1
저장하지 않은 수정은 이번에는 복구 파일에 남지 않습니다.</source>
        <translation>%1
這次未儲存的修改不會保留在復原檔中。</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>새 문서 (저장한 적 없음)</source>
        <translation>新文件（從未儲存）</translation>
    </message>
    <message>
        <source>복구</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>편집기가 저장하지 않은 채 끝났습니다. 다음 문서의 수정을 되살릴 수 있습니다.</source>
        <translation>編輯器未儲存就結束了。以下文件的修改可以找回。</translation>
    </message>
    <message>
        <source>복구할 문서</source>
        <translation>要復原的文件</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>마지막 수정</source>
        <translation>最後修改</translation>
    </message>
    <message>
        <source>바뀐 것</source>
        <translation>變更內容</translation>
    </message>
    <message>
        <source>버리기</source>
        <translation>捨棄</translation>
    </message>
    <message>
        <source>나중에</source>
        <translation>稍後</translation>
    </message>
    <message>
        <source>고른 문서를 수정된 채로 엽니다</source>
        <translation>開啟所選文件並保留其修改</translation>
    </message>
    <message>
        <source>고른 문서의 수정을 버립니다</source>
        <translation>捨棄所選文件的修改</translation>
    </message>
    <message>
        <source>고른 문서를 다음에 시작할 때 다시 묻습니다</source>
        <translation>下次啟動時再詢問所選文件</translation>
    </message>
    <message>
        <source>단추는 목록의 모든 문서에 적용됩니다.</source>
        <translation>按鈕會套用到清單中的所有文件。</translation>
    </message>
    <message>
        <source>단추는 고른 %1개 문서에 적용됩니다.</source>
        <translation>按鈕會套用到所選的 %1 個文件。</translation>
    </message>
    <message>
        <source>고른 복구 파일의 상태</source>
        <translation>所選復原檔的狀態</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>ResultPanes</name>
    <message>
        <source>찾기 결과</source>
        <translation>搜尋結果</translation>
    </message>
    <message>
        <source>문제</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>문제 (%1)</source>
        <translation>問題 (%1)</translation>
    </message>
    <message>
        <source>이 코드는 이제 문서에 없습니다</source>
        <translation>這個代碼已不在文件中</translation>
    </message>
    <message>
        <source>%1: %2(으)로 오는 도전</source>
        <translation>跳到 %1: %2 的跳轉</translation>
    </message>
    <message>
        <source>%1: 이곳으로 오는 도전이 없습니다</source>
        <translation>%1: 沒有跳到這裡的跳轉</translation>
    </message>
    <message>
        <source>바꾸지 않았습니다: %1</source>
        <translation>未取代任何內容: %1</translation>
    </message>
    <message>
        <source>%1개 문서에서 %2개 코드를 바꿈</source>
        <translation>已在 %1 個文件中取代 %2 個代碼</translation>
    </message>
    <message>
        <source>%1개 코드를 바꿈</source>
        <translation>已取代 %1 個代碼</translation>
    </message>
</context>
<context>
    <name>ScenarioModel</name>
    <message>
        <source>오류: %1</source>
        <translation>錯誤: %1</translation>
    </message>
    <message>
        <source>경고: %1</source>
        <translation>警告: %1</translation>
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
        <translation>命令ID:%1</translation>
    </message>
    <message>
        <source>여러 줄은 한 줄의 형제끼리만 함께 선택됩니다</source>
        <translation>只能同時選取同一父項下的多行</translation>
    </message>
    <message>
        <source>(%1개 선택)</source>
        <translation>(已選 %1 個)</translation>
    </message>
    <message>
        <source>놓으면 이 줄 앞으로 옮김 (Ctrl: 복사)</source>
        <translation>放開即移到此行之前 (Ctrl: 複製)</translation>
    </message>
    <message>
        <source>놓으면 이 줄 앞에 복사함</source>
        <translation>放開即複製到此行之前</translation>
    </message>
    <message>
        <source>클립보드의 코드를 읽을 수 없습니다: %1</source>
        <translation>無法讀取剪貼簿中的程式碼: %1</translation>
    </message>
</context>
<context>
    <name>ScriptCommands</name>
    <message>
        <source>(%1에 스크립트가 없습니다)</source>
        <translation>(%1 中沒有腳本)</translation>
    </message>
    <message>
        <source>스크립트</source>
        <translation>腳本</translation>
    </message>
    <message>
        <source>스크립트 출력</source>
        <translation>腳本輸出</translation>
    </message>
    <message>
        <source>스크립트 (*.js)</source>
        <translation>腳本 (*.js)</translation>
    </message>
    <message>
        <source>%1: 읽을 수 없습니다 (%2)</source>
        <translation>%1: 無法讀取 (%2)</translation>
    </message>
    <message>
        <source>▶ %1 (%2)</source>
        <translation>▶ %1 (%2)</translation>
    </message>
    <message>
        <source>%1: 끝났습니다 (되돌리기: &quot;%1&quot;)</source>
        <translation>%1: 完成 (復原: &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>%1: 끝났습니다 (바뀐 것 없음)</source>
        <translation>%1: 完成 (沒有變更)</translation>
    </message>
    <message>
        <source>%1: 멈췄습니다. 한 일은 되돌렸습니다.</source>
        <translation>%1: 已停止。已復原其所做的變更。</translation>
    </message>
    <message>
        <source>%1
한 일은 되돌렸습니다.</source>
        <translation>%1
已復原其所做的變更。</translation>
    </message>
</context>
<context>
    <name>ScriptOutputPane</name>
    <message>
        <source>멈추기 (Esc)</source>
        <translation>停止 (Esc)</translation>
    </message>
    <message>
        <source>스크립트 멈추기</source>
        <translation>停止腳本</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>스크립트 출력</source>
        <translation>腳本輸出</translation>
    </message>
    <message>
        <source>실행 중...</source>
        <translation>執行中...</translation>
    </message>
</context>
<context>
    <name>SearchPane</name>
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
    <message>
        <source>%1: %2개</source>
        <translation>%1: 找到 %2 個</translation>
    </message>
    <message>
        <source>바꿀 결과가 없습니다: 먼저 찾으십시오 (Enter)</source>
        <translation>沒有可取代的結果：請先尋找（Enter）</translation>
    </message>
    <message>
        <source>수의 종류</source>
        <translation>數字的種類</translation>
    </message>
    <message>
        <source>바꾸기</source>
        <translation>取代</translation>
    </message>
    <message>
        <source>찾은 것을 바꿀 내용을 보입니다</source>
        <translation>顯示要取代找到內容的文字</translation>
    </message>
    <message>
        <source>바꿀 내용</source>
        <translation>取代為</translation>
    </message>
    <message>
        <source>바꿀 내용 (정규식이면 \1, \2 ...로 묶음을 씀)</source>
        <translation>取代為（規則運算式可用 \1、\2 ... 寫出群組）</translation>
    </message>
    <message>
        <source>모두 바꾸기</source>
        <translation>全部取代</translation>
    </message>
</context>
<context>
    <name>SearchResultModel</name>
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
    <message>
        <source>바뀌는 것 없음</source>
        <translation>沒有變更</translation>
    </message>
    <message>
        <source>바뀐 줄</source>
        <translation>新的行</translation>
    </message>
</context>
<context>
    <name>StoryMapDock</name>
    <message>
        <source>이야기 지도</source>
        <translation>故事地圖</translation>
    </message>
    <message>
        <source>열린 문서가 없습니다</source>
        <translation>沒有開啟的文件</translation>
    </message>
    <message>
        <source>이 문서는 아직 저장되지 않아 폴더가 없습니다</source>
        <translation>此文件尚未儲存, 沒有資料夾</translation>
    </message>
    <message>
        <source>폴더의 파일을 디스크에 저장된 대로 보입니다.</source>
        <translation>資料夾中的檔案依磁碟上儲存的內容顯示。</translation>
    </message>
    <message>
        <source>%1의 저장하지 않은 변경은 보이지 않습니다.</source>
        <translation>%1 未儲存的變更不會顯示。</translation>
    </message>
    <message>
        <source>이 지도는 커서 한 장면씩 보입니다: 장면 %1 (장면 목록에서 고를 수 있습니다)</source>
        <translation>此地圖較大, 每次只顯示一個場景: 場景 %1 (可在場景清單中選擇)</translation>
    </message>
    <message>
        <source>폴더에 없는 파일: %1</source>
        <translation>資料夾中沒有的檔案: %1</translation>
    </message>
    <message>
        <source> 외 %1개</source>
        <translation> 等 %1 個</translation>
    </message>
</context>
<context>
    <name>StoryMapPane</name>
    <message>
        <source>%1 (도전 %2)</source>
        <translation>%1 (跳轉 %2)</translation>
    </message>
    <message>
        <source>%1 (%2에서)</source>
        <translation>%1 (從 %2)</translation>
    </message>
    <message>
        <source>%1 (극본도전 %2)</source>
        <translation>%1 (劇本轉換 %2)</translation>
    </message>
    <message>
        <source>%1 (Var%2)</source>
        <translation>%1 (Var%2)</translation>
    </message>
    <message>
        <source>이 파일</source>
        <translation>此檔案</translation>
    </message>
    <message>
        <source>이 파일의 장면과 섹션</source>
        <translation>此檔案的場景與段落</translation>
    </message>
    <message>
        <source>폴더</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>이 파일의 폴더에 있는 극본 파일들</source>
        <translation>此檔案所在資料夾中的劇本檔案</translation>
    </message>
    <message>
        <source>변량</source>
        <translation>變數</translation>
    </message>
    <message>
        <source>변량을 설정하는 곳에서 확인하는 곳으로 점선을 긋습니다</source>
        <translation>從設定變數之處到檢查之處畫虛線</translation>
    </message>
    <message>
        <source>장면(&amp;N):</source>
        <translation>場景(&amp;N):</translation>
    </message>
    <message>
        <source>장면</source>
        <translation>場景</translation>
    </message>
    <message>
        <source>맞추기</source>
        <translation>符合視窗</translation>
    </message>
    <message>
        <source>그림 전체를 창에 맞춥니다</source>
        <translation>將整張圖符合視窗大小</translation>
    </message>
    <message>
        <source>확대</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>축소</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>그림으로 저장...</source>
        <translation>另存為圖片...</translation>
    </message>
    <message>
        <source>이야기 지도 그림</source>
        <translation>故事地圖圖片</translation>
    </message>
    <message>
        <source>이야기 지도 목록</source>
        <translation>故事地圖清單</translation>
    </message>
    <message>
        <source>이야기 지도 알림</source>
        <translation>故事地圖提示</translation>
    </message>
    <message>
        <source>모든 장면</source>
        <translation>所有場景</translation>
    </message>
    <message>
        <source>장면 %1</source>
        <translation>場景 %1</translation>
    </message>
    <message>
        <source> (폴더에 없음)</source>
        <translation> (資料夾中沒有)</translation>
    </message>
    <message>
        <source> (읽을 수 없음)</source>
        <translation> (無法讀取)</translation>
    </message>
    <message>
        <source>조건:</source>
        <translation>條件:</translation>
    </message>
    <message>
        <source>이 파일은 폴더에 없습니다</source>
        <translation>資料夾中沒有此檔案</translation>
    </message>
    <message>
        <source>그림을 그릴 수 없습니다: %1</source>
        <translation>無法繪製圖片: %1</translation>
    </message>
    <message>
        <source>그릴 지도가 없습니다</source>
        <translation>沒有可繪製的地圖</translation>
    </message>
    <message>
        <source>SVG 그림 (*.svg);;PNG 그림 (*.png)</source>
        <translation>SVG 圖片 (*.svg);;PNG 圖片 (*.png)</translation>
    </message>
    <message>
        <source>%1에 그림을 저장할 수 없습니다:
%2</source>
        <translation>無法將圖片儲存到 %1:
%2</translation>
    </message>
</context>
<context>
    <name>TranslationFiles</name>
    <message>
        <source>번역 파일 (*.po)</source>
        <translation>翻譯檔 (*.po)</translation>
    </message>
    <message>
        <source>%1
번역 파일을 쓰지 못했습니다. 이미 있던 파일은 바뀌지 않았습니다.
(%2)</source>
        <translation>%1
無法寫入翻譯檔。原有的檔案未變更。
(%2)</translation>
    </message>
    <message>
        <source>번역 파일을 썼습니다: %1</source>
        <translation>已寫入翻譯檔: %1</translation>
    </message>
    <message>
        <source>%1:%2: %3
번역을 가져오지 않았습니다. 문서는 바뀌지 않았습니다.</source>
        <translation>%1:%2: %3
未匯入翻譯。文件未變更。</translation>
    </message>
    <message>
        <source>번역을 가져왔습니다.
%1</source>
        <translation>已匯入翻譯。
%1</translation>
    </message>
</context>
<context>
    <name>VarListDialog</name>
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
    <name>Words</name>
    <message>
        <source>0:사건결속</source>
        <translation>0:事件結束</translation>
    </message>
    <message>
        <source>1:자사건설정</source>
        <translation>1:子事件設定</translation>
    </message>
    <message>
        <source>2:내부정보</source>
        <translation>2:內部情報</translation>
    </message>
    <message>
        <source>3:else</source>
        <translation>3:else</translation>
    </message>
    <message>
        <source>4:문의확인</source>
        <translation>4:詢問確認</translation>
    </message>
    <message>
        <source>5:변량확인</source>
        <translation>5:變量確認</translation>
    </message>
    <message>
        <source>6:아군출전제한</source>
        <translation>6:我軍出戰限制</translation>
    </message>
    <message>
        <source>7:출전설정</source>
        <translation>7:出戰設定</translation>
    </message>
    <message>
        <source>8:메뉴처리</source>
        <translation>8:選單處理</translation>
    </message>
    <message>
        <source>9:지연</source>
        <translation>9:延遲</translation>
    </message>
    <message>
        <source>a:임시변량초기화</source>
        <translation>a:臨時變量初始化</translation>
    </message>
    <message>
        <source>b:변량설정</source>
        <translation>b:變量設定</translation>
    </message>
    <message>
        <source>c:결속Section</source>
        <translation>c:結束Section</translation>
    </message>
    <message>
        <source>d:결속Scene</source>
        <translation>d:結束Scene</translation>
    </message>
    <message>
        <source>e:전투실패</source>
        <translation>e:戰鬥失敗</translation>
    </message>
    <message>
        <source>f:결말설정</source>
        <translation>f:結局設定</translation>
    </message>
    <message>
        <source>10:허자장지도</source>
        <translation>10:許子將指導</translation>
    </message>
    <message>
        <source>11:극본도전</source>
        <translation>11:劇本跳轉</translation>
    </message>
    <message>
        <source>12:선택문</source>
        <translation>12:選擇文</translation>
    </message>
    <message>
        <source>13:case</source>
        <translation>13:case</translation>
    </message>
    <message>
        <source>14:대화</source>
        <translation>14:對話</translation>
    </message>
    <message>
        <source>15:대화2</source>
        <translation>15:對話2</translation>
    </message>
    <message>
        <source>16:정보</source>
        <translation>16:情報</translation>
    </message>
    <message>
        <source>17:장소명</source>
        <translation>17:場所名</translation>
    </message>
    <message>
        <source>18:사건명칭설정</source>
        <translation>18:事件名稱設定</translation>
    </message>
    <message>
        <source>19:승리조건</source>
        <translation>19:勝利條件</translation>
    </message>
    <message>
        <source>1a:승리조건보기</source>
        <translation>1a:勝利條件顯示</translation>
    </message>
    <message>
        <source>1b:퇴각정보표시여부설정</source>
        <translation>1b:撤退情報顯示設定</translation>
    </message>
    <message>
        <source>1c:제도</source>
        <translation>1c:製圖</translation>
    </message>
    <message>
        <source>1d:팔레트설정</source>
        <translation>1d:調色板設定</translation>
    </message>
    <message>
        <source>1e:무장동작</source>
        <translation>1e:武將動作</translation>
    </message>
    <message>
        <source>1f:지도시점변환</source>
        <translation>1f:地圖視點變換</translation>
    </message>
    <message>
        <source>20:무장얼굴상태설정</source>
        <translation>20:武將臉部狀態設定</translation>
    </message>
    <message>
        <source>21:전장물체추가</source>
        <translation>21:戰場物體追加</translation>
    </message>
    <message>
        <source>22:동화</source>
        <translation>22:動畫</translation>
    </message>
    <message>
        <source>23:음향</source>
        <translation>23:音響</translation>
    </message>
    <message>
        <source>24:CD음악</source>
        <translation>24:CD音樂</translation>
    </message>
    <message>
        <source>25:무장지정지점진입확인</source>
        <translation>25:武將指定地點進入確認</translation>
    </message>
    <message>
        <source>26:무장지정구역진입확인</source>
        <translation>26:武將指定區域進入確認</translation>
    </message>
    <message>
        <source>27:배경보기</source>
        <translation>27:背景顯示</translation>
    </message>
    <message>
        <source>28:R자유행동설정</source>
        <translation>28:R自由行動設定</translation>
    </message>
    <message>
        <source>29:지도얼굴보기</source>
        <translation>29:地圖臉部顯示</translation>
    </message>
    <message>
        <source>2a:지도얼굴이동</source>
        <translation>2a:地圖臉部移動</translation>
    </message>
    <message>
        <source>2b:지도얼굴제거</source>
        <translation>2b:地圖臉部消除</translation>
    </message>
    <message>
        <source>2c:지도글자보기</source>
        <translation>2c:地圖文字顯示</translation>
    </message>
    <message>
        <source>2d:무장클릭확인</source>
        <translation>2d:武將點擊確認</translation>
    </message>
    <message>
        <source>2e:무장인접확인</source>
        <translation>2e:武將鄰接確認</translation>
    </message>
    <message>
        <source>2f:인물제거</source>
        <translation>2f:人物消除</translation>
    </message>
    <message>
        <source>30:무장출현</source>
        <translation>30:武將出現</translation>
    </message>
    <message>
        <source>31:무장제거</source>
        <translation>31:武將消除</translation>
    </message>
    <message>
        <source>32:무장이동</source>
        <translation>32:武將移動</translation>
    </message>
    <message>
        <source>33:무장방향</source>
        <translation>33:武將方向</translation>
    </message>
    <message>
        <source>34:무장동작</source>
        <translation>34:武將動作</translation>
    </message>
    <message>
        <source>35:무장형상변경</source>
        <translation>35:武將形象變更</translation>
    </message>
    <message>
        <source>36:무장상태확인</source>
        <translation>36:武將狀態確認</translation>
    </message>
    <message>
        <source>37:돈,극본도전,충간확인</source>
        <translation>37:錢,劇本跳轉,忠奸確認</translation>
    </message>
    <message>
        <source>38:무장능력설정</source>
        <translation>38:武將能力設定</translation>
    </message>
    <message>
        <source>39:무장등급상승</source>
        <translation>39:武將等級上升</translation>
    </message>
    <message>
        <source>3a:돈,극본도전,충간설정</source>
        <translation>3a:錢,劇本跳轉,忠奸設定</translation>
    </message>
    <message>
        <source>3b:무장가입</source>
        <translation>3b:武將加入</translation>
    </message>
    <message>
        <source>3c:무장가입확인</source>
        <translation>3c:武將加入確認</translation>
    </message>
    <message>
        <source>3d:물품획득</source>
        <translation>3d:物品獲得</translation>
    </message>
    <message>
        <source>3e:가입장비설정</source>
        <translation>3e:加入裝備設定</translation>
    </message>
    <message>
        <source>3f:횟수확인</source>
        <translation>3f:回合確認</translation>
    </message>
    <message>
        <source>40:행동측확인</source>
        <translation>40:行動方確認</translation>
    </message>
    <message>
        <source>41:인물숫자확인</source>
        <translation>41:人物數字確認</translation>
    </message>
    <message>
        <source>42:전투승리확인</source>
        <translation>42:戰鬥勝利確認</translation>
    </message>
    <message>
        <source>43:전투실패확인</source>
        <translation>43:戰鬥失敗確認</translation>
    </message>
    <message>
        <source>44:전투초기화</source>
        <translation>44:戰鬥初始化</translation>
    </message>
    <message>
        <source>45:전장전체변량</source>
        <translation>45:戰場全體變量</translation>
    </message>
    <message>
        <source>46:우군출전설정</source>
        <translation>46:友軍出戰設定</translation>
    </message>
    <message>
        <source>47:적군출전설정</source>
        <translation>47:敵軍出戰設定</translation>
    </message>
    <message>
        <source>48:적군장비설정</source>
        <translation>48:敵軍裝備設定</translation>
    </message>
    <message>
        <source>49:전투결속</source>
        <translation>49:戰鬥結束</translation>
    </message>
    <message>
        <source>4a:아군출전강제설정</source>
        <translation>4a:我軍出戰強制設定</translation>
    </message>
    <message>
        <source>4b:아군출전설정</source>
        <translation>4b:我軍出戰設定</translation>
    </message>
    <message>
        <source>4c:숨은무장출현</source>
        <translation>4c:隱藏武將出現</translation>
    </message>
    <message>
        <source>4d:무장상태변경</source>
        <translation>4d:武將狀態變更</translation>
    </message>
    <message>
        <source>4e:무장방침변경</source>
        <translation>4e:武將方針變更</translation>
    </message>
    <message>
        <source>4f:전장방향설정</source>
        <translation>4f:戰場方向設定</translation>
    </message>
    <message>
        <source>50:전장동작설정</source>
        <translation>50:戰場動作設定</translation>
    </message>
    <message>
        <source>51:전장회복행동권</source>
        <translation>51:戰場恢復行動權</translation>
    </message>
    <message>
        <source>52:병종변경</source>
        <translation>52:兵種變更</translation>
    </message>
    <message>
        <source>53:전장퇴각</source>
        <translation>53:戰場撤退</translation>
    </message>
    <message>
        <source>54:전장퇴각확인</source>
        <translation>54:戰場撤退確認</translation>
    </message>
    <message>
        <source>55:전장부활</source>
        <translation>55:戰場復活</translation>
    </message>
    <message>
        <source>56:날씨유형설정</source>
        <translation>56:天氣類型設定</translation>
    </message>
    <message>
        <source>57:현재날씨설정</source>
        <translation>57:當前天氣設定</translation>
    </message>
    <message>
        <source>58:전장장애설정</source>
        <translation>58:戰場障礙設定</translation>
    </message>
    <message>
        <source>59:전리품</source>
        <translation>59:戰利品</translation>
    </message>
    <message>
        <source>5a:전장조작개시</source>
        <translation>5a:戰場操作開始</translation>
    </message>
    <message>
        <source>5b:전장주요구역</source>
        <translation>5b:戰場主要區域</translation>
    </message>
    <message>
        <source>5c:전장주요인물</source>
        <translation>5c:戰場主要人物</translation>
    </message>
    <message>
        <source>5d:횟수상한설정</source>
        <translation>5d:回合上限設定</translation>
    </message>
    <message>
        <source>5e:무장부동확인</source>
        <translation>5e:武將不動確認</translation>
    </message>
    <message>
        <source>5f:일기결속</source>
        <translation>5f:單挑結束</translation>
    </message>
    <message>
        <source>60:일기무장출전</source>
        <translation>60:單挑武將出戰</translation>
    </message>
    <message>
        <source>61:일기승부표시</source>
        <translation>61:單挑勝負顯示</translation>
    </message>
    <message>
        <source>62:일기전사</source>
        <translation>62:單挑戰死</translation>
    </message>
    <message>
        <source>63:일기대사</source>
        <translation>63:單挑台詞</translation>
    </message>
    <message>
        <source>64:일기동작</source>
        <translation>64:單挑動作</translation>
    </message>
    <message>
        <source>65:일기공격1</source>
        <translation>65:單挑攻擊1</translation>
    </message>
    <message>
        <source>66:일기공격2</source>
        <translation>66:單挑攻擊2</translation>
    </message>
    <message>
        <source>67:장명</source>
        <translation>67:章名</translation>
    </message>
    <message>
        <source>68:일기개시</source>
        <translation>68:單挑開始</translation>
    </message>
    <message>
        <source>69:방백</source>
        <translation>69:旁白</translation>
    </message>
    <message>
        <source>6a:Game Over명령</source>
        <translation>6a:Game Over命令</translation>
    </message>
    <message>
        <source>6b:법술</source>
        <translation>6b:法術</translation>
    </message>
    <message>
        <source>6c:무장능력복사</source>
        <translation>6c:武將能力複製</translation>
    </message>
    <message>
        <source>6d:상대부활/이동</source>
        <translation>6d:相對復活/移動</translation>
    </message>
    <message>
        <source>6e:확률설정</source>
        <translation>6e:機率設定</translation>
    </message>
    <message>
        <source>6f:물품파기</source>
        <translation>6f:物品丟棄</translation>
    </message>
    <message>
        <source>70:능력선택복사</source>
        <translation>70:能力選擇複製</translation>
    </message>
    <message>
        <source>71:특수요청</source>
        <translation>71:特殊要求</translation>
    </message>
    <message>
        <source>72:정보전송</source>
        <translation>72:情報傳送</translation>
    </message>
    <message>
        <source>73:인물능력치확인</source>
        <translation>73:人物能力值確認</translation>
    </message>
    <message>
        <source>74:저장개/폐</source>
        <translation>74:存檔開/關</translation>
    </message>
    <message>
        <source>75:S특수형상지정</source>
        <translation>75:S特殊形象指定</translation>
    </message>
    <message>
        <source>76:무조건도전</source>
        <translation>76:無條件跳轉</translation>
    </message>
    <message>
        <source>77:변량연산</source>
        <translation>77:變量運算</translation>
    </message>
    <message>
        <source>78:정형변량대입</source>
        <translation>78:整型變量代入</translation>
    </message>
    <message>
        <source>79:변량설정</source>
        <translation>79:變量設定</translation>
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
        <translation>無</translation>
    </message>
    <message>
        <source>해당부대</source>
        <translation>該部隊</translation>
    </message>
    <message>
        <source>아군과우군</source>
        <translation>我軍與友軍</translation>
    </message>
    <message>
        <source>적군</source>
        <translation>敵軍</translation>
    </message>
    <message>
        <source>아군직면인물</source>
        <translation>我軍直面人物</translation>
    </message>
    <message>
        <source>묵인장비</source>
        <translation>預設裝備</translation>
    </message>
    <message>
        <source>장비없음</source>
        <translation>無裝備</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>부동</source>
        <translation>不動</translation>
    </message>
    <message>
        <source>금책</source>
        <translation>禁策</translation>
    </message>
    <message>
        <source>혼란</source>
        <translation>混亂</translation>
    </message>
    <message>
        <source>중독</source>
        <translation>中毒</translation>
    </message>
    <message>
        <source>톨미라-보통</source>
        <translation>托爾米拉-普通</translation>
    </message>
    <message>
        <source>톨미라-경악</source>
        <translation>托爾米拉-驚愕</translation>
    </message>
    <message>
        <source>톨미라-분노</source>
        <translation>托爾米拉-憤怒</translation>
    </message>
    <message>
        <source>톨미라-환희</source>
        <translation>托爾米拉-歡喜</translation>
    </message>
    <message>
        <source>카무델-맹안</source>
        <translation>卡穆德-盲眼</translation>
    </message>
    <message>
        <source>세리온-사악</source>
        <translation>塞里昂-邪惡</translation>
    </message>
    <message>
        <source>파넬-칭제</source>
        <translation>帕內爾-稱帝</translation>
    </message>
    <message>
        <source>카무델-독안</source>
        <translation>卡穆德-獨眼</translation>
    </message>
    <message>
        <source>세리온-정상</source>
        <translation>塞里昂-正常</translation>
    </message>
    <message>
        <source>옳음</source>
        <translation>是</translation>
    </message>
    <message>
        <source>그름</source>
        <translation>否</translation>
    </message>
    <message>
        <source>미지1</source>
        <translation>未知1</translation>
    </message>
    <message>
        <source>미지0</source>
        <translation>未知0</translation>
    </message>
    <message>
        <source>환엽X</source>
        <translation>換頁X</translation>
    </message>
    <message>
        <source>환엽</source>
        <translation>換頁</translation>
    </message>
    <message>
        <source>환행</source>
        <translation>換行</translation>
    </message>
    <message>
        <source>환행X</source>
        <translation>換行X</translation>
    </message>
    <message>
        <source>대기</source>
        <translation>等待</translation>
    </message>
    <message>
        <source>대기X</source>
        <translation>等待X</translation>
    </message>
    <message>
        <source>인접(공격O)</source>
        <translation>鄰接(攻擊O)</translation>
    </message>
    <message>
        <source>인접</source>
        <translation>鄰接</translation>
    </message>
    <message>
        <source>시점변화</source>
        <translation>視點變化</translation>
    </message>
    <message>
        <source>시점변화X</source>
        <translation>視點變化X</translation>
    </message>
    <message>
        <source>은신</source>
        <translation>隱身</translation>
    </message>
    <message>
        <source>은신X</source>
        <translation>隱身X</translation>
    </message>
    <message>
        <source>원군</source>
        <translation>援軍</translation>
    </message>
    <message>
        <source>방향X</source>
        <translation>方向X</translation>
    </message>
    <message>
        <source>방향</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>동작전지연</source>
        <translation>動作前延遲</translation>
    </message>
    <message>
        <source>지연X</source>
        <translation>延遲X</translation>
    </message>
    <message>
        <source>동작후지연</source>
        <translation>動作後延遲</translation>
    </message>
    <message>
        <source>사망</source>
        <translation>死亡</translation>
    </message>
    <message>
        <source>퇴각</source>
        <translation>撤退</translation>
    </message>
    <message>
        <source>결과</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>평시</source>
        <translation>平時</translation>
    </message>
    <message>
        <source>전투중</source>
        <translation>戰鬥中</translation>
    </message>
    <message>
        <source>승리조건</source>
        <translation>勝利條件</translation>
    </message>
    <message>
        <source>아군무장</source>
        <translation>我軍武將</translation>
    </message>
    <message>
        <source>적군무장</source>
        <translation>敵軍武將</translation>
    </message>
    <message>
        <source>지연</source>
        <translation>延遲</translation>
    </message>
    <message>
        <source>치명일격</source>
        <translation>致命一擊</translation>
    </message>
    <message>
        <source>보통공격</source>
        <translation>普通攻擊</translation>
    </message>
    <message>
        <source>빗나감</source>
        <translation>落空</translation>
    </message>
    <message>
        <source>명중</source>
        <translation>命中</translation>
    </message>
    <message>
        <source>부활</source>
        <translation>復活</translation>
    </message>
    <message>
        <source>이동</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>무력</source>
        <translation>武力</translation>
    </message>
    <message>
        <source>지력</source>
        <translation>智力</translation>
    </message>
    <message>
        <source>통솔</source>
        <translation>統率</translation>
    </message>
    <message>
        <source>민첩</source>
        <translation>敏捷</translation>
    </message>
    <message>
        <source>행운</source>
        <translation>運氣</translation>
    </message>
    <message>
        <source>가능</source>
        <translation>可以</translation>
    </message>
    <message>
        <source>불가능</source>
        <translation>不可以</translation>
    </message>
    <message>
        <source>미지</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>소유부대</source>
        <translation>所有部隊</translation>
    </message>
    <message>
        <source>해/해/음/해/음</source>
        <translation>晴/晴/陰/晴/陰</translation>
    </message>
    <message>
        <source>묵인방향</source>
        <translation>預設方向</translation>
    </message>
    <message>
        <source>단신</source>
        <translation>單人</translation>
    </message>
    <message>
        <source>구역</source>
        <translation>區域</translation>
    </message>
    <message>
        <source>고급</source>
        <translation>高級</translation>
    </message>
    <message>
        <source>보통</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>중국지도</source>
        <translation>中國地圖</translation>
    </message>
    <message>
        <source>묵인등급</source>
        <translation>預設等級</translation>
    </message>
    <message>
        <source>级</source>
        <translation>級</translation>
    </message>
    <message>
        <source>Data가입</source>
        <translation>Data加入</translation>
    </message>
    <message>
        <source>저장가입</source>
        <translation>存檔加入</translation>
    </message>
    <message>
        <source>이별</source>
        <translation>離別</translation>
    </message>
    <message>
        <source>전투측</source>
        <translation>戰鬥方</translation>
    </message>
    <message>
        <source>음악</source>
        <translation>音樂</translation>
    </message>
    <message>
        <source>외배경</source>
        <translation>外背景</translation>
    </message>
    <message>
        <source>동작</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>가입상태</source>
        <translation>加入狀態</translation>
    </message>
    <message>
        <source>지도형상</source>
        <translation>地圖形象</translation>
    </message>
    <message>
        <source>전장지도</source>
        <translation>戰場地圖</translation>
    </message>
    <message>
        <source>물품</source>
        <translation>物品</translation>
    </message>
    <message>
        <source>변화</source>
        <translation>變化</translation>
    </message>
    <message>
        <source>동화</source>
        <translation>動畫</translation>
    </message>
    <message>
        <source>내배경</source>
        <translation>內背景</translation>
    </message>
    <message>
        <source>음향</source>
        <translation>音響</translation>
    </message>
    <message>
        <source>초기날씨</source>
        <translation>初期天氣</translation>
    </message>
    <message>
        <source>속성</source>
        <translation>屬性</translation>
    </message>
    <message>
        <source>관계</source>
        <translation>關係</translation>
    </message>
    <message>
        <source>대입</source>
        <translation>代入</translation>
    </message>
    <message>
        <source>범위</source>
        <translation>範圍</translation>
    </message>
    <message>
        <source>배경유형</source>
        <translation>背景類型</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>무용</source>
        <translation>無用</translation>
    </message>
    <message>
        <source>계산</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>극본</source>
        <translation>劇本</translation>
    </message>
    <message>
        <source>강제출전</source>
        <translation>強制出戰</translation>
    </message>
    <message>
        <source>출전불가능</source>
        <translation>不可出戰</translation>
    </message>
    <message>
        <source>무기</source>
        <translation>武器</translation>
    </message>
    <message>
        <source>의복</source>
        <translation>衣服</translation>
    </message>
    <message>
        <source>보조</source>
        <translation>輔助</translation>
    </message>
    <message>
        <source>등급계산</source>
        <translation>等級計算</translation>
    </message>
    <message>
        <source>무장</source>
        <translation>武將</translation>
    </message>
    <message>
        <source>물체</source>
        <translation>物體</translation>
    </message>
    <message>
        <source>표시여부</source>
        <translation>顯示與否</translation>
    </message>
    <message>
        <source>지형</source>
        <translation>地形</translation>
    </message>
    <message>
        <source>병종등급제한</source>
        <translation>兵種等級限制</translation>
    </message>
    <message>
        <source>전장동작</source>
        <translation>戰場動作</translation>
    </message>
    <message>
        <source>날씨유형</source>
        <translation>天氣類型</translation>
    </message>
    <message>
        <source>횟수단계</source>
        <translation>回合階段</translation>
    </message>
    <message>
        <source>등급</source>
        <translation>等級</translation>
    </message>
    <message>
        <source>얼굴상태</source>
        <translation>臉部狀態</translation>
    </message>
    <message>
        <source>법술</source>
        <translation>法術</translation>
    </message>
    <message>
        <source>일기동작</source>
        <translation>單挑動作</translation>
    </message>
    <message>
        <source>일기공격1</source>
        <translation>單挑攻擊1</translation>
    </message>
    <message>
        <source>일기공격2</source>
        <translation>單挑攻擊2</translation>
    </message>
    <message>
        <source>일기배경</source>
        <translation>單挑背景</translation>
    </message>
    <message>
        <source>S형상</source>
        <translation>S形象</translation>
    </message>
    <message>
        <source>변량유형</source>
        <translation>變量類型</translation>
    </message>
    <message>
        <source>조작</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>좌표</source>
        <translation>座標</translation>
    </message>
    <message>
        <source>변량</source>
        <translation>變量</translation>
    </message>
    <message>
        <source>병종</source>
        <translation>兵種</translation>
    </message>
    <message>
        <source>아군</source>
        <translation>我軍</translation>
    </message>
    <message>
        <source>우군</source>
        <translation>友軍</translation>
    </message>
    <message>
        <source>적군과원군</source>
        <translation>敵軍與援軍</translation>
    </message>
    <message>
        <source>피동출격</source>
        <translation>被動出擊</translation>
    </message>
    <message>
        <source>주동출격</source>
        <translation>主動出擊</translation>
    </message>
    <message>
        <source>위치사수</source>
        <translation>死守位置</translation>
    </message>
    <message>
        <source>공격무장</source>
        <translation>攻擊武將</translation>
    </message>
    <message>
        <source>지점도착</source>
        <translation>到達地點</translation>
    </message>
    <message>
        <source>동행무장</source>
        <translation>同行武將</translation>
    </message>
    <message>
        <source>지정점도주</source>
        <translation>逃往指定點</translation>
    </message>
    <message>
        <source>앉기</source>
        <translation>坐</translation>
    </message>
    <message>
        <source>검홍</source>
        <translation>臉紅</translation>
    </message>
    <message>
        <source>거수</source>
        <translation>舉手</translation>
    </message>
    <message>
        <source>곡</source>
        <translation>哭</translation>
    </message>
    <message>
        <source>신수</source>
        <translation>伸手</translation>
    </message>
    <message>
        <source>작읍</source>
        <translation>作揖</translation>
    </message>
    <message>
        <source>반좌검홍</source>
        <translation>半坐臉紅</translation>
    </message>
    <message>
        <source>반좌거수</source>
        <translation>半坐舉手</translation>
    </message>
    <message>
        <source>반좌곡</source>
        <translation>半坐哭</translation>
    </message>
    <message>
        <source>도하</source>
        <translation>倒下</translation>
    </message>
    <message>
        <source>단슬궤지</source>
        <translation>單膝跪地</translation>
    </message>
    <message>
        <source>포박</source>
        <translation>捆綁</translation>
    </message>
    <message>
        <source>칼올려듬</source>
        <translation>舉刀</translation>
    </message>
    <message>
        <source>칼내려침</source>
        <translation>砍下</translation>
    </message>
    <message>
        <source>함정</source>
        <translation>陷阱</translation>
    </message>
    <message>
        <source>기신</source>
        <translation>起身</translation>
    </message>
    <message>
        <source>한손들기</source>
        <translation>單手舉起</translation>
    </message>
    <message>
        <source>방화</source>
        <translation>放火</translation>
    </message>
    <message>
        <source>회복</source>
        <translation>回復</translation>
    </message>
    <message>
        <source>톨미라통일</source>
        <translation>托爾米拉統一</translation>
    </message>
    <message>
        <source>파넬칭제</source>
        <translation>帕內爾稱帝</translation>
    </message>
    <message>
        <source>마왕세리온</source>
        <translation>魔王塞里昂</translation>
    </message>
    <message>
        <source>하락</source>
        <translation>下降</translation>
    </message>
    <message>
        <source>정상</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>상승</source>
        <translation>上升</translation>
    </message>
    <message>
        <source>해</source>
        <translation>晴</translation>
    </message>
    <message>
        <source>해/해/비/음/눈</source>
        <translation>晴/晴/雨/陰/雪</translation>
    </message>
    <message>
        <source>음/해/비/음/눈</source>
        <translation>陰/晴/雨/陰/雪</translation>
    </message>
    <message>
        <source>비/음/호우/눈/눈</source>
        <translation>雨/陰/豪雨/雪/雪</translation>
    </message>
    <message>
        <source>호우/비/호우/눈/눈</source>
        <translation>豪雨/雨/豪雨/雪/雪</translation>
    </message>
    <message>
        <source>얼굴</source>
        <translation>臉</translation>
    </message>
    <message>
        <source>돈</source>
        <translation>錢</translation>
    </message>
    <message>
        <source>야심</source>
        <translation>野心</translation>
    </message>
    <message>
        <source>북쪽</source>
        <translation>北</translation>
    </message>
    <message>
        <source>동쪽</source>
        <translation>東</translation>
    </message>
    <message>
        <source>남쪽</source>
        <translation>南</translation>
    </message>
    <message>
        <source>서쪽</source>
        <translation>西</translation>
    </message>
    <message>
        <source>전체전장</source>
        <translation>全體戰場</translation>
    </message>
    <message>
        <source>지정구역</source>
        <translation>指定區域</translation>
    </message>
    <message>
        <source>불</source>
        <translation>火</translation>
    </message>
    <message>
        <source>배</source>
        <translation>船</translation>
    </message>
    <message>
        <source>배불냄</source>
        <translation>船起火</translation>
    </message>
    <message>
        <source>등장</source>
        <translation>登場</translation>
    </message>
    <message>
        <source>소실</source>
        <translation>消失</translation>
    </message>
    <message>
        <source>평지</source>
        <translation>平地</translation>
    </message>
    <message>
        <source>초원</source>
        <translation>草原</translation>
    </message>
    <message>
        <source>삼림</source>
        <translation>森林</translation>
    </message>
    <message>
        <source>황야</source>
        <translation>荒野</translation>
    </message>
    <message>
        <source>산지</source>
        <translation>山地</translation>
    </message>
    <message>
        <source>돌산</source>
        <translation>石山</translation>
    </message>
    <message>
        <source>벼랑</source>
        <translation>懸崖</translation>
    </message>
    <message>
        <source>설원</source>
        <translation>雪原</translation>
    </message>
    <message>
        <source>다리</source>
        <translation>橋</translation>
    </message>
    <message>
        <source>여울</source>
        <translation>淺灘</translation>
    </message>
    <message>
        <source>습지</source>
        <translation>濕地</translation>
    </message>
    <message>
        <source>연못</source>
        <translation>池塘</translation>
    </message>
    <message>
        <source>소하</source>
        <translation>小河</translation>
    </message>
    <message>
        <source>대하</source>
        <translation>大河</translation>
    </message>
    <message>
        <source>울짱</source>
        <translation>柵欄</translation>
    </message>
    <message>
        <source>성벽</source>
        <translation>城牆</translation>
    </message>
    <message>
        <source>성내</source>
        <translation>城內</translation>
    </message>
    <message>
        <source>성문</source>
        <translation>城門</translation>
    </message>
    <message>
        <source>성지</source>
        <translation>城池</translation>
    </message>
    <message>
        <source>관문</source>
        <translation>關隘</translation>
    </message>
    <message>
        <source>요새</source>
        <translation>要塞</translation>
    </message>
    <message>
        <source>마을</source>
        <translation>村莊</translation>
    </message>
    <message>
        <source>병영</source>
        <translation>兵營</translation>
    </message>
    <message>
        <source>가옥</source>
        <translation>民居</translation>
    </message>
    <message>
        <source>보물고</source>
        <translation>寶物庫</translation>
    </message>
    <message>
        <source>도랑</source>
        <translation>水溝</translation>
    </message>
    <message>
        <source>제단</source>
        <translation>祭壇</translation>
    </message>
    <message>
        <source>지하</source>
        <translation>地下</translation>
    </message>
    <message>
        <source>초급</source>
        <translation>初級</translation>
    </message>
    <message>
        <source>중급</source>
        <translation>中級</translation>
    </message>
    <message>
        <source>무기들기</source>
        <translation>舉武器</translation>
    </message>
    <message>
        <source>방어</source>
        <translation>防禦</translation>
    </message>
    <message>
        <source>피격됨</source>
        <translation>被擊</translation>
    </message>
    <message>
        <source>허약</source>
        <translation>虛弱</translation>
    </message>
    <message>
        <source>공격준비</source>
        <translation>攻擊準備</translation>
    </message>
    <message>
        <source>공격</source>
        <translation>攻擊</translation>
    </message>
    <message>
        <source>이차공격</source>
        <translation>二次攻擊</translation>
    </message>
    <message>
        <source>느린회전</source>
        <translation>慢轉</translation>
    </message>
    <message>
        <source>빈사</source>
        <translation>瀕死</translation>
    </message>
    <message>
        <source>졸도</source>
        <translation>昏倒</translation>
    </message>
    <message>
        <source>빠른회전</source>
        <translation>快轉</translation>
    </message>
    <message>
        <source>보통회전</source>
        <translation>普通轉</translation>
    </message>
    <message>
        <source>청명</source>
        <translation>晴朗</translation>
    </message>
    <message>
        <source>호우</source>
        <translation>豪雨</translation>
    </message>
    <message>
        <source>소설</source>
        <translation>小雪</translation>
    </message>
    <message>
        <source>대설</source>
        <translation>大雪</translation>
    </message>
    <message>
        <source>아군단계</source>
        <translation>我軍階段</translation>
    </message>
    <message>
        <source>우군단계</source>
        <translation>友軍階段</translation>
    </message>
    <message>
        <source>적군단계</source>
        <translation>敵軍階段</translation>
    </message>
    <message>
        <source>전환</source>
        <translation>轉換</translation>
    </message>
    <message>
        <source>전진</source>
        <translation>前進</translation>
    </message>
    <message>
        <source>소보전진</source>
        <translation>小步前進</translation>
    </message>
    <message>
        <source>소보후퇴</source>
        <translation>小步後退</translation>
    </message>
    <message>
        <source>무도1</source>
        <translation>舞蹈1</translation>
    </message>
    <message>
        <source>무도2</source>
        <translation>舞蹈2</translation>
    </message>
    <message>
        <source>막기</source>
        <translation>格擋</translation>
    </message>
    <message>
        <source>밀려나기</source>
        <translation>被擊退</translation>
    </message>
    <message>
        <source>후퇴</source>
        <translation>後退</translation>
    </message>
    <message>
        <source>일반공격</source>
        <translation>一般攻擊</translation>
    </message>
    <message>
        <source>이동공격</source>
        <translation>移動攻擊</translation>
    </message>
    <message>
        <source>서로돌진</source>
        <translation>互相突進</translation>
    </message>
    <message>
        <source>지침변량(*p)</source>
        <translation>指針變量(*p)</translation>
    </message>
    <message>
        <source>지침변량(p)</source>
        <translation>指針變量(p)</translation>
    </message>
    <message>
        <source>정형변량</source>
        <translation>整型變量</translation>
    </message>
    <message>
        <source>상수</source>
        <translation>常數</translation>
    </message>
    <message>
        <source>지침변량(&amp;p)</source>
        <translation>指針變量(&amp;p)</translation>
    </message>
    <message>
        <source>정형변량(a)</source>
        <translation>整型變量(a)</translation>
    </message>
    <message>
        <source>정형변량(&amp;a)</source>
        <translation>整型變量(&amp;a)</translation>
    </message>
    <message>
        <source>R형상</source>
        <translation>R形象</translation>
    </message>
    <message>
        <source>공</source>
        <translation>攻</translation>
    </message>
    <message>
        <source>방</source>
        <translation>防</translation>
    </message>
    <message>
        <source>정</source>
        <translation>精</translation>
    </message>
    <message>
        <source>민</source>
        <translation>敏</translation>
    </message>
    <message>
        <source>사</source>
        <translation>士</translation>
    </message>
    <message>
        <source>무</source>
        <translation>武</translation>
    </message>
    <message>
        <source>통</source>
        <translation>統</translation>
    </message>
    <message>
        <source>지</source>
        <translation>智</translation>
    </message>
    <message>
        <source>순</source>
        <translation>迅</translation>
    </message>
    <message>
        <source>운</source>
        <translation>運</translation>
    </message>
    <message>
        <source>출전횟수</source>
        <translation>出戰次數</translation>
    </message>
    <message>
        <source>퇴각횟수</source>
        <translation>撤退次數</translation>
    </message>
    <message>
        <source>아군표식</source>
        <translation>我軍標識</translation>
    </message>
    <message>
        <source>인물등급</source>
        <translation>人物等級</translation>
    </message>
    <message>
        <source>인물경험치</source>
        <translation>人物經驗值</translation>
    </message>
    <message>
        <source>무기등급</source>
        <translation>武器等級</translation>
    </message>
    <message>
        <source>무기경험치</source>
        <translation>武器經驗值</translation>
    </message>
    <message>
        <source>의복등급</source>
        <translation>衣服等級</translation>
    </message>
    <message>
        <source>의복경험치</source>
        <translation>衣服經驗值</translation>
    </message>
    <message>
        <source>전장특수형상</source>
        <translation>戰場特殊形象</translation>
    </message>
    <message>
        <source>전장번호</source>
        <translation>戰場編號</translation>
    </message>
    <message>
        <source>전장횡좌표</source>
        <translation>戰場橫座標</translation>
    </message>
    <message>
        <source>전장종좌표</source>
        <translation>戰場縱座標</translation>
    </message>
    <message>
        <source>전장행동표식</source>
        <translation>戰場行動標識</translation>
    </message>
    <message>
        <source>전장인물방향</source>
        <translation>戰場人物方向</translation>
    </message>
    <message>
        <source>전장인물공격상태</source>
        <translation>戰場人物攻擊狀態</translation>
    </message>
    <message>
        <source>전장인물방어상태</source>
        <translation>戰場人物防禦狀態</translation>
    </message>
    <message>
        <source>전장인물정신상태</source>
        <translation>戰場人物精神狀態</translation>
    </message>
    <message>
        <source>전장인물민첩상태</source>
        <translation>戰場人物敏捷狀態</translation>
    </message>
    <message>
        <source>전장인물사기상태</source>
        <translation>戰場人物士氣狀態</translation>
    </message>
    <message>
        <source>전장인물이동상태</source>
        <translation>戰場人物移動狀態</translation>
    </message>
    <message>
        <source>전장인물건강상태</source>
        <translation>戰場人物健康狀態</translation>
    </message>
    <message>
        <source>적군주장</source>
        <translation>敵軍主將</translation>
    </message>
    <message>
        <source>아군주장</source>
        <translation>我軍主將</translation>
    </message>
    <message>
        <source>승급급수</source>
        <translation>升級級數</translation>
    </message>
    <message>
        <source>최대회합수</source>
        <translation>最大回合數</translation>
    </message>
    <message>
        <source>추가획득금액</source>
        <translation>追加獲得金額</translation>
    </message>
    <message>
        <source>장수</source>
        <translation>章數</translation>
    </message>
    <message>
        <source>확률</source>
        <translation>機率</translation>
    </message>
    <message>
        <source>특정수</source>
        <translation>特定數</translation>
    </message>
    <message>
        <source>숫자정보</source>
        <translation>數字情報</translation>
    </message>
    <message>
        <source>명령ID</source>
        <translation>命令ID</translation>
    </message>
    <message>
        <source>장명</source>
        <translation>章名</translation>
    </message>
    <message>
        <source>문자소식</source>
        <translation>文字消息</translation>
    </message>
    <message>
        <source>문자</source>
        <translation>文字</translation>
    </message>
</context>
</TS>
