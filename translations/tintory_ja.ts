<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ContrastTable</name>
    <message>
        <source>Colors</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>判定</translation>
    </message>
    <message>
        <source>APCA Lc</source>
        <translation>APCA Lc</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>修正</translation>
    </message>
    <message>
        <source>Contrast results</source>
        <translation>コントラストの結果</translation>
    </message>
    <message>
        <source>%1, light scheme</source>
        <translation>%1、ライトスキーム</translation>
    </message>
    <message>
        <source>%1, dark scheme</source>
        <translation>%1、ダークスキーム</translation>
    </message>
</context>
<context>
    <name>Design</name>
    <message>
        <source>Text Color</source>
        <translation>文字色</translation>
    </message>
    <message>
        <source>Text Color...</source>
        <translation>文字色...</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>リンク色</translation>
    </message>
    <message>
        <source>Link Color...</source>
        <translation>リンク色...</translation>
    </message>
    <message>
        <source>Visited Link Color</source>
        <translation>訪問済みリンク</translation>
    </message>
    <message>
        <source>Visited Link Color...</source>
        <translation>訪問済みリンクの色...</translation>
    </message>
    <message>
        <source>Active Link Color</source>
        <translation>アクティブリンク</translation>
    </message>
    <message>
        <source>Active Link Color...</source>
        <translation>アクティブリンクの色...</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Background...</source>
        <translation>背景色...</translation>
    </message>
    <message>
        <source>Hover Color</source>
        <translation>ホバー色</translation>
    </message>
    <message>
        <source>Hover...</source>
        <translation>ホバー色...</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>Line Through</source>
        <translation>取り消し線</translation>
    </message>
    <message>
        <source>Overline</source>
        <translation>上線</translation>
    </message>
    <message>
        <source>Blink</source>
        <translation>点滅</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Body Tag:</source>
        <translation>body タグ:</translation>
    </message>
    <message>
        <source>Cascading Style Sheet:</source>
        <translation>スタイルシート (CSS):</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>太さ:</translation>
    </message>
    <message>
        <source>Decoration:</source>
        <translation>装飾:</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>プレビュー(&amp;P)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Copy &amp;Body Tag</source>
        <translation>body タグをコピー(&amp;B)</translation>
    </message>
    <message>
        <source>Copy &amp;CSS</source>
        <translation>CSS をコピー(&amp;C)</translation>
    </message>
    <message>
        <source>Copy &amp;Modern CSS</source>
        <translation>モダン CSS をコピー(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Paste Color</source>
        <translation>色を貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Copy Co&amp;lor</source>
        <translation>色をコピー(&amp;L)</translation>
    </message>
    <message>
        <source>Copy Color &amp;As</source>
        <translation>色を形式指定でコピー(&amp;A)</translation>
    </message>
    <message>
        <source>C&amp;hoose Color...</source>
        <translation>色を選択(&amp;H)...</translation>
    </message>
    <message>
        <source>Pic&amp;k Color from Screen</source>
        <translation>画面から色を取得(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Contrast Check...</source>
        <translation>コントラストチェック(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>Tintory について(&amp;A)</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近使ったページ(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Export Palette...</source>
        <translation>パレットをエクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>Appl&amp;y Colors to Page...</source>
        <translation>ページに色を適用(&amp;Y)...</translation>
    </message>
    <message>
        <source>Preview Opene&amp;d Page...</source>
        <translation>開いたページをプレビュー(&amp;D)...</translation>
    </message>
    <message>
        <source>Tintory &amp;Guide</source>
        <translation>Tintory ガイド(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Light Scheme</source>
        <translation>ライトスキーム(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Dark Scheme</source>
        <translation>ダークスキーム(&amp;D)</translation>
    </message>
    <message>
        <source>Derive &amp;Dark Scheme</source>
        <translation>ダークスキームを導出(&amp;D)</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Visited Link</source>
        <translation>訪問済みリンク</translation>
    </message>
    <message>
        <source>Active Link</source>
        <translation>アクティブリンク</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Hover</source>
        <translation>ホバー</translation>
    </message>
    <message>
        <source>Text on Background</source>
        <translation>背景上の文字</translation>
    </message>
    <message>
        <source>Link on Background</source>
        <translation>背景上のリンク</translation>
    </message>
    <message>
        <source>Visited Link on Background</source>
        <translation>背景上の訪問済みリンク</translation>
    </message>
    <message>
        <source>Active Link on Background</source>
        <translation>背景上のアクティブリンク</translation>
    </message>
    <message>
        <source>Hover on Background</source>
        <translation>背景上のホバー</translation>
    </message>
    <message>
        <source>Link against Text</source>
        <translation>リンクと文字</translation>
    </message>
    <message>
        <source>Visited Link against Text</source>
        <translation>訪問済みリンクと文字</translation>
    </message>
    <message>
        <source>✔ passes AA and AAA</source>
        <translation>✔ AA・AAA 適合</translation>
    </message>
    <message>
        <source>✔ passes AA, ✘ fails AAA</source>
        <translation>✔ AA 適合、✘ AAA 不適合</translation>
    </message>
    <message>
        <source>✘ fails AA and AAA</source>
        <translation>✘ AA・AAA 不適合</translation>
    </message>
    <message>
        <source>✔ passes 3:1</source>
        <translation>✔ 3:1 以上</translation>
    </message>
    <message>
        <source>✘ fails 3:1</source>
        <translation>✘ 3:1 未満</translation>
    </message>
    <message>
        <source>preferred for body text</source>
        <translation>本文に推奨</translation>
    </message>
    <message>
        <source>body text</source>
        <translation>本文</translation>
    </message>
    <message>
        <source>fluent text</source>
        <translation>読み物の文字</translation>
    </message>
    <message>
        <source>large text</source>
        <translation>大きな文字</translation>
    </message>
    <message>
        <source>minimum for any text</source>
        <translation>文字に使える下限</translation>
    </message>
    <message>
        <source>non-text only</source>
        <translation>文字以外のみ</translation>
    </message>
    <message>
        <source>too low for any use</source>
        <translation>どの用途にも不足</translation>
    </message>
    <message>
        <source>✘ A hovered link gives no visible cue: the hover rule neither underlines nor changes the weight, and the Hover color is within 3:1 of the Link color (%1).</source>
        <translation>✘ ポインターを重ねたリンクに目に見える変化がありません。ホバーのルールは下線も太さの変更もなく、ホバー色とリンク色の差が 3:1 未満です (%1)。</translation>
    </message>
    <message>
        <source>Normal vision</source>
        <translation>一般色覚</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>1 型色覚 (P 型)</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>2 型色覚 (D 型)</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>3 型色覚 (T 型)</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>1 色覚 (全色盲)</translation>
    </message>
    <message>
        <source>it is over 64 MiB (67,108,864 bytes)</source>
        <translation>64 MiB (67,108,864 バイト) を超えています</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>テキストファイルではありません</translation>
    </message>
    <message>
        <source>it is imported deeper than 8 sheets</source>
        <translation>インポートが 8 段階より深くなっています</translation>
    </message>
    <message>
        <source>it imports itself</source>
        <translation>自身をインポートしています</translation>
    </message>
    <message>
        <source>it is over 16 MiB</source>
        <translation>16 MiB を超えています</translation>
    </message>
    <message>
        <source>the page&apos;s sheets are over 64 MiB together</source>
        <translation>ページのスタイルシートが合計 64 MiB を超えています</translation>
    </message>
    <message>
        <source>it names no file</source>
        <translation>ファイルが指定されていません</translation>
    </message>
    <message>
        <source>it is a network address, which is not fetched</source>
        <translation>ネットワーク上のアドレスのため取得しません</translation>
    </message>
    <message>
        <source>it is not a local file</source>
        <translation>ローカルファイルではありません</translation>
    </message>
    <message>
        <source>it is a file on another computer, which is not fetched</source>
        <translation>別のコンピューター上のファイルのため取得しません</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>Hover decoration</source>
        <translation>ホバーの装飾</translation>
    </message>
    <message>
        <source>Hover weight</source>
        <translation>ホバーの太さ</translation>
    </message>
    <message>
        <source>its rule&apos;s selector list also names %1</source>
        <translation>そのルールのセレクターリストは %1 も指定しています</translation>
    </message>
    <message>
        <source>the rule of %1 has the selector list %2</source>
        <translation>%1 のルールのセレクターリストは %2 です</translation>
    </message>
    <message>
        <source>the custom property %1 is used elsewhere too</source>
        <translation>カスタムプロパティ %1 はほかでも使われています</translation>
    </message>
    <message>
        <source>its rule is not for the pointer over a link alone</source>
        <translation>そのルールはリンク上のポインターだけを対象にしていません</translation>
    </message>
    <message>
        <source>its value sets more than the decoration</source>
        <translation>その値は装飾以外も設定しています</translation>
    </message>
    <message>
        <source>its value sets more than the weight</source>
        <translation>その値は太さ以外も設定しています</translation>
    </message>
    <message>
        <source>its value is not the color itself</source>
        <translation>その値は色そのものではありません</translation>
    </message>
    <message>
        <source>The page sets a hover decoration, which cannot be taken out: choose &quot;none&quot; or another decoration.</source>
        <translation>ページがホバーの装飾を指定しており、これは取り除けません。「なし」かほかの装飾を選んでください。</translation>
    </message>
    <message>
        <source>The page sets a hover weight, which cannot be taken out: choose &quot;normal&quot; or another weight.</source>
        <translation>ページがホバーの太さを指定しており、これは取り除けません。「normal」かほかの太さを選んでください。</translation>
    </message>
    <message>
        <source>the color is the browser&apos;s default</source>
        <translation>色はブラウザーの既定値です</translation>
    </message>
    <message>
        <source>the page sets none</source>
        <translation>ページは指定していません</translation>
    </message>
    <message>
        <source>its value cannot be changed where it stands</source>
        <translation>その値はその場で変更できません</translation>
    </message>
    <message>
        <source>its value also gives %1</source>
        <translation>その値は %1 も決めています</translation>
    </message>
    <message>
        <source>The page&apos;s characters cannot be told apart in its bytes.</source>
        <translation>ページのバイト列から文字を区別できません。</translation>
    </message>
    <message>
        <source>The rules to add cannot be written in the page&apos;s encoding.</source>
        <translation>追加するルールをページのエンコーディングで書けません。</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>through %1</source>
        <translation>%1 を経由</translation>
    </message>
    <message>
        <source>a rule of its own: %1</source>
        <translation>専用のルール: %1</translation>
    </message>
    <message>
        <source>its value does not give this color alone</source>
        <translation>その値だけではこの色になりません</translation>
    </message>
    <message>
        <source>keeps it as the page had it, which another added rule would change</source>
        <translation>ほかの追加ルールで変わってしまうページの値をそのまま保ちます</translation>
    </message>
    <message>
        <source>No change of the page was found that gives exactly the window&apos;s colors.</source>
        <translation>ウィンドウの色をそのとおりに表示するページの変更が見つかりませんでした。</translation>
    </message>
    <message>
        <source>only a browser in the dark scheme shows it</source>
        <translation>ダークスキームのブラウザーだけが表示します</translation>
    </message>
    <message>
        <source>it replaces a see-through color with an opaque one</source>
        <translation>透過色を不透明な色に置き換えます</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1；%2</translation>
    </message>
</context>
<context>
    <name>tintory::AppTexts</name>
    <message>
        <source>Made by the %1 developers</source>
        <translation>%1 開発者一同</translation>
    </message>
    <message>
        <source>%1, a color tool for web authors.</source>
        <translation>%1 — Web 制作者のための配色ツール</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
</context>
<context>
    <name>tintory::ColourFrame</name>
    <message>
        <source>Color Change:</source>
        <translation>色の変更:</translation>
    </message>
</context>
<context>
    <name>tintory::CommandLine</name>
    <message>
        <source>Pick the colors of a web page and copy the HTML for them.</source>
        <translation>Web ページの色を選び、その HTML をコピーします。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>A web page or style sheet whose colors to open, as File &gt; Open does.</source>
        <translation>色を開く Web ページまたはスタイルシート (ファイル &gt; 開く と同じ)。</translation>
    </message>
    <message>
        <source>[page]</source>
        <translation>[ページ]</translation>
    </message>
    <message>
        <source>%1 needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set.
</source>
        <translation>%1 にはグラフィカルセッションが必要です。DISPLAY も WAYLAND_DISPLAY も設定されていません。
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>詳しくは「%1 --help」を実行してください。</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>認識できないオプション「%1」</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>無効なオプション -- 「%1」</translation>
    </message>
    <message>
        <source>Start at the main window, without the splash screen.</source>
        <translation>スプラッシュ画面を出さずにメインウィンドウで起動します。</translation>
    </message>
    <message>
        <source>only one page can be opened at a time</source>
        <translation>一度に開けるページは 1 つだけです</translation>
    </message>
    <message>
        <source>Wayland display &apos;%1&apos;</source>
        <translation>Wayland ディスプレイ「%1」</translation>
    </message>
    <message>
        <source>X display &apos;%1&apos;</source>
        <translation>X ディスプレイ「%1」</translation>
    </message>
    <message>
        <source>an X display: DISPLAY is not set</source>
        <translation>X ディスプレイ: DISPLAY が設定されていません</translation>
    </message>
    <message>
        <source>cannot connect to %1</source>
        <translation>%1 に接続できません</translation>
    </message>
    <message>
        <source> or </source>
        <translation> にも </translation>
    </message>
</context>
<context>
    <name>tintory::FileSystem</name>
    <message>
        <source>It is a folder.</source>
        <translation>フォルダーです。</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
    <message>
        <source>It is larger than %1 MiB.</source>
        <translation>%1 MiB を超えています。</translation>
    </message>
    <message>
        <source>It is larger than %1 bytes.</source>
        <translation>%1 バイトを超えています。</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>フォルダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>It is not a plain folder.</source>
        <translation>通常のフォルダーではありません。</translation>
    </message>
    <message>
        <source>The folder belongs to another user.</source>
        <translation>このフォルダーは別のユーザーのものです。</translation>
    </message>
    <message>
        <source>Other users may write in the folder.</source>
        <translation>このフォルダーには他のユーザーも書き込めます。</translation>
    </message>
    <message>
        <source>It is a file of the running system, under %1.</source>
        <translation>実行中のシステムのファイルです (%1 以下)。</translation>
    </message>
</context>
<context>
    <name>tintory::FrmAbout</name>
    <message>
        <source>About Tintory</source>
        <translation>Tintory について</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>システム情報(&amp;S)...</translation>
    </message>
    <message>
        <source>The web browser could not be started on %1.</source>
        <translation>%1 を Web ブラウザーで開けませんでした。</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>現在システム情報は利用できません</translation>
    </message>
</context>
<context>
    <name>tintory::FrmApplyReview</name>
    <message>
        <source>Apply Colors to Page</source>
        <translation>ページに色を適用</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 個のファイル</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 個のファイル</translation>
    </message>
    <message>
        <source>These changes make the page show the window&apos;s colors. Apply writes them into %1, keeping the previous content of each beside it with &quot;~&quot; after its name; Cancel writes nothing.</source>
        <translation>これらの変更でページはウィンドウの色で表示されます。「適用」は %1 に書き込み、各ファイルの元の内容を名前の後に「~」を付けて隣に残します。「キャンセル」は何も書き込みません。</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>行</translation>
    </message>
    <message>
        <source>For</source>
        <translation>対象</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>変更前</translation>
    </message>
    <message>
        <source>After</source>
        <translation>変更後</translation>
    </message>
    <message>
        <source>What else</source>
        <translation>ほかへの影響</translation>
    </message>
    <message>
        <source>(added)</source>
        <translation>(追加)</translation>
    </message>
    <message>
        <source>nothing else</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>適用(&amp;A)</translation>
    </message>
    <message>
        <source>%1 (dark scheme)</source>
        <translation>%1（ダークスキーム）</translation>
    </message>
</context>
<context>
    <name>tintory::FrmContrast</name>
    <message>
        <source>Contrast Check</source>
        <translation>コントラストチェック</translation>
    </message>
    <message>
        <source>&amp;View as:</source>
        <translation>見え方(&amp;V):</translation>
    </message>
    <message>
        <source>View as</source>
        <translation>見え方</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>判定</translation>
    </message>
    <message>
        <source>APCA Lc</source>
        <translation>APCA Lc</translation>
    </message>
    <message>
        <source>Fix &amp;%1</source>
        <translation>修正(&amp;%1)</translation>
    </message>
    <message>
        <source>Fix &amp;All</source>
        <translation>すべて修正(&amp;A)</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>見本</translation>
    </message>
    <message>
        <source>Text and links on the background need 4.5:1 (AA) or 7:1 (AAA); a link told from the text by color alone needs 3:1 against it.</source>
        <translation>背景上の文字とリンクには 4.5:1 (AA) または 7:1 (AAA) が必要です。色だけで文字と区別するリンクには、文字に対して 3:1 が必要です。</translation>
    </message>
    <message>
        <source>APCA Lc is the contrast of text on the background by the draft method of WCAG 3, negative for light text on a dark background, with the use it allows. The verdicts are those of WCAG 2.2.</source>
        <translation>APCA Lc は WCAG 3 草案の方式による背景上の文字のコントラストで、暗い背景上の明るい文字では負の値になります。横にその値で可能な用途を示します。判定は WCAG 2.2 によるものです。</translation>
    </message>
    <message>
        <source>While the pointer is on a link, a browser shows it pressed in the Hover color, so the Hover color hides the Active Link color.</source>
        <translation>ポインターがリンク上にある間、ブラウザーは押されたリンクをホバー色で表示するため、アクティブリンクの色はホバー色に隠れます。</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Fix %1</source>
        <translation>%1 を修正</translation>
    </message>
    <message>
        <source>%1 is now %2.</source>
        <translation>%1 を %2 にしました。</translation>
    </message>
    <message>
        <source>No lightness of it passes %1 for %2 as well.</source>
        <translation>どの明度でも %2 の %1 は満たせません。</translation>
    </message>
    <message>
        <source>%1 still fails: no lightness of %2 passes it together with %3.</source>
        <translation>%1 はまだ不適合です。%2 のどの明度でも %3 と同時には満たせません。</translation>
    </message>
    <message>
        <source>%1 still fail: no lightness of %2 passes them together with %3.</source>
        <translation>%1 はまだ不適合です。%2 のどの明度でも %3 と同時には満たせません。</translation>
    </message>
    <message>
        <source> and </source>
        <translation>と</translation>
    </message>
    <message>
        <source> </source>
        <comment>between the sentences of a fix</comment>
        <translation></translation>
    </message>
    <message>
        <source>Fix</source>
        <comment>a Fix button of the dark scheme&apos;s column</comment>
        <translation>修正</translation>
    </message>
    <message>
        <source>Fix All &amp;Dark</source>
        <translation>ダークをすべて修正(&amp;D)</translation>
    </message>
    <message>
        <source>Dark sample</source>
        <translation>ダークスキームの見本</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark (follows Light)</source>
        <translation>ダーク（ライトに従う）</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Fix %1 in the dark scheme</source>
        <translation>ダークスキームの %1 を修正</translation>
    </message>
    <message>
        <source>In the dark scheme: %1</source>
        <translation>ダークスキーム: %1</translation>
    </message>
    <message>
        <source>%1 is now %2 in the dark scheme.</source>
        <translation>ダークスキームの %1 を %2 にしました。</translation>
    </message>
</context>
<context>
    <name>tintory::FrmMain</name>
    <message>
        <source>%1 is see-through: a page color must be opaque</source>
        <translation>%1 は透過色です。ページの色は不透明でなければなりません</translation>
    </message>
    <message>
        <source>%1 takes the color of the text: a page color must be a color of its own</source>
        <translation>%1 は文字の色を受け継ぎます。ページの色は固有の色でなければなりません</translation>
    </message>
    <message>
        <source>%1 takes its color from elsewhere in the page: a page color must be a color of its own</source>
        <translation>%1 はページの別の場所から色を受け継ぎます。ページの色は固有の色でなければなりません</translation>
    </message>
    <message>
        <source>The clipboard holds no color.</source>
        <translation>クリップボードに色がありません。</translation>
    </message>
    <message>
        <source>No color can be picked from the screen here.</source>
        <translation>この環境では画面から色を取得できません。</translation>
    </message>
    <message>
        <source>Looking for the desktop&apos;s color picker...</source>
        <translation>デスクトップのカラーピッカーを探しています...</translation>
    </message>
    <message>
        <source>Click a color anywhere on the screen, or press Esc to cancel.</source>
        <translation>画面上の色をクリックしてください。Esc キーで取り消します。</translation>
    </message>
    <message>
        <source>Picked %1 from the screen.</source>
        <translation>画面から %1 を取得しました。</translation>
    </message>
    <message>
        <source>Pick Color from Screen was cancelled: nothing changed.</source>
        <translation>画面からの色の取得を取り消しました。変更はありません。</translation>
    </message>
    <message>
        <source>The color could not be picked from the screen: %1.</source>
        <translation>画面から色を取得できませんでした: %1。</translation>
    </message>
    <message>
        <source>No Recent Pages</source>
        <translation>最近使ったページはありません</translation>
    </message>
    <message>
        <source>%1 is no longer there; it has left the Open Recent list.</source>
        <translation>%1 はもう存在しないため、最近使ったページの一覧から外しました。</translation>
    </message>
    <message>
        <source>Export the palette as...</source>
        <translation>パレットのエクスポート先...</translation>
    </message>
    <message>
        <source>The palette could not be exported to %1.

%2</source>
        <translation>パレットを %1 にエクスポートできませんでした。

%2</translation>
    </message>
    <message>
        <source>Its name must end in .gpl, .soc, .tokens.json or .css, which says the format.</source>
        <translation>名前の末尾は形式を示す .gpl、.soc、.tokens.json、.css のいずれかにしてください。</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
    <message>
        <source>No backup of the old file could be kept: %1</source>
        <translation>元のファイルのバックアップを残せませんでした: %1</translation>
    </message>
    <message>
        <source>Exported the palette to %1.</source>
        <translation>パレットを %1 にエクスポートしました。</translation>
    </message>
    <message>
        <source>The web browser could not be started on %1.</source>
        <translation>%1 を Web ブラウザーで開けませんでした。</translation>
    </message>
    <message>
        <source>%1 - Dark Scheme</source>
        <translation>%1 - ダークスキーム</translation>
    </message>
    <message>
        <source>Editing the dark scheme</source>
        <translation>ダークスキームを編集中</translation>
    </message>
    <message>
        <source>Editing the light scheme</source>
        <translation>ライトスキームを編集中</translation>
    </message>
    <message>
        <source>Dark scheme derived: every pair keeps its contrast.</source>
        <translation>ダークスキームを導出しました: すべての組がコントラストを保っています。</translation>
    </message>
    <message>
        <source>Dark scheme derived: %1 of %2 pairs lose contrast.</source>
        <translation>ダークスキームを導出しました: %2 組中 %1 組のコントラストが下がりました。</translation>
    </message>
</context>
<context>
    <name>tintory::FrmSplash</name>
    <message>
        <source>For Win95/98/NT</source>
        <translation>Win95/98/NT 用</translation>
    </message>
</context>
<context>
    <name>tintory::PageCommands</name>
    <message>
        <source>Save the file as...</source>
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>HTML Document (*.htm)</source>
        <translation>HTML 文書 (*.htm)</translation>
    </message>
    <message>
        <source>Open a page</source>
        <translation>ページを開く</translation>
    </message>
    <message>
        <source>HTML Files (*.htm;*.html)</source>
        <translation>HTML ファイル (*.htm;*.html)</translation>
    </message>
    <message>
        <source>Style Sheets (*.css)</source>
        <translation>スタイルシート (*.css)</translation>
    </message>
    <message>
        <source>Opened %1: </source>
        <translation>%1 を開きました: </translation>
    </message>
    <message>
        <source>all 6 colors from the page</source>
        <translation>6 色すべてをページから取得</translation>
    </message>
    <message>
        <source>the browser&apos;s defaults for all 6 colors</source>
        <translation>6 色すべてがブラウザーの既定値</translation>
    </message>
    <message>
        <source>1 color from the page; the browser&apos;s defaults for %1</source>
        <translation>1 色をページから取得、%1 はブラウザーの既定値</translation>
    </message>
    <message>
        <source>%1 colors from the page; the browser&apos;s defaults for %2</source>
        <translation>%1 色をページから取得、%2 はブラウザーの既定値</translation>
    </message>
    <message>
        <source>; hover style</source>
        <translation>、ホバーのスタイル</translation>
    </message>
    <message>
        <source>; read %1</source>
        <translation>、読み込み: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>; not read: %1</source>
        <translation>、未読み込み: %1</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the end of the Open status line</comment>
        <translation>。</translation>
    </message>
    <message>
        <source>The page %1 could not be opened.

%2</source>
        <translation>ページ %1 を開けませんでした。

%2</translation>
    </message>
    <message>
        <source>The page could not be saved as %1.

%2</source>
        <translation>ページを %1 として保存できませんでした。

%2</translation>
    </message>
    <message>
        <source>The preview page could not be written to %1.

%2</source>
        <translation>プレビューページを %1 に書き込めませんでした。

%2</translation>
    </message>
    <message>
        <source>The web browser could not be started on %1.</source>
        <translation>%1 を Web ブラウザーで開けませんでした。</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the names of a list</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>The colors could not be applied to %1.

%2</source>
        <translation>%1 に色を適用できませんでした。

%2</translation>
    </message>
    <message>
        <source>%1 shows the window&apos;s colors already.</source>
        <translation>%1 はすでにウィンドウの色で表示されます。</translation>
    </message>
    <message>
        <source>%1 could not be read again, so nothing was written.

%2</source>
        <translation>%1 を読み直せなかったため、何も書き込みませんでした。

%2</translation>
    </message>
    <message>
        <source>%1 was changed since the page was opened, so nothing was written.

Open the page again to apply the colors to it as it is now.</source>
        <translation>ページを開いた後で %1 が変更されたため、何も書き込みませんでした。

現在の内容に色を適用するには、ページを開き直してください。</translation>
    </message>
    <message>
        <source>The colors could not be applied: %1 could not be written.

%2</source>
        <translation>色を適用できませんでした: %1 に書き込めませんでした。

%2</translation>
    </message>
    <message>
        <source>

The files written before it were put back as they were.</source>
        <translation>

それより前に書き込んだファイルは元に戻しました。</translation>
    </message>
    <message>
        <source>

These files could not be put back; their previous content is in the backup beside each: %1</source>
        <translation>

次のファイルは元に戻せませんでした。元の内容は各ファイルの隣のバックアップにあります: %1</translation>
    </message>
    <message>
        <source>Applied the window&apos;s colors to %1: %2 in %3; the previous content of each file is beside it, with &quot;~&quot; after its name.</source>
        <translation>ウィンドウの色を %1 に適用しました: %3 に %2。各ファイルの元の内容は名前の後に「~」を付けて隣にあります。</translation>
    </message>
    <message>
        <source>1 change</source>
        <translation>1 件の変更</translation>
    </message>
    <message>
        <source>%1 changes</source>
        <translation>%1 件の変更</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 個のファイル</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 個のファイル</translation>
    </message>
    <message>
        <source>The opened page could not be previewed with the window&apos;s colors.

%1</source>
        <translation>開いたページをウィンドウの色でプレビューできませんでした。

%1</translation>
    </message>
    <message>
        <source>The copy of the opened page could not be written to %1.

%2</source>
        <translation>開いたページのコピーを %1 に書き込めませんでした。

%2</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>ほか %1 件</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 を読み込んでいます…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Reading %1 was cancelled; nothing was changed.</source>
        <translation>%1 の読み込みをキャンセルしました。何も変更されていません。</translation>
    </message>
    <message>
        <source>; a dark scheme of its own</source>
        <translation>、ページ独自のダーク配色</translation>
    </message>
    <message>
        <source>var() nested or grown too deep</source>
        <translation>入れ子が深すぎるか長すぎる var()</translation>
    </message>
    <message>
        <source>rules nested over 32 levels</source>
        <translation>32 階層を超えて入れ子になった規則</translation>
    </message>
    <message>
        <source>:has() over too many elements</source>
        <translation>要素が多すぎる :has()</translation>
    </message>
    <message>
        <source>; gave up on %1</source>
        <translation>、読み取りを断念: %1</translation>
    </message>
</context>
<context>
    <name>tintory::ScreenPicker</name>
    <message>
        <source>the desktop&apos;s color picker gave an answer it should not</source>
        <translation>デスクトップのカラーピッカーが想定外の応答を返しました</translation>
    </message>
    <message>
        <source>the desktop&apos;s color picker answered with no color</source>
        <translation>デスクトップのカラーピッカーが色を返しませんでした</translation>
    </message>
    <message>
        <source>the desktop&apos;s color picker ended the pick</source>
        <translation>デスクトップのカラーピッカーが取得を終了しました</translation>
    </message>
    <message>
        <source>this desktop offers no color picker</source>
        <translation>このデスクトップにはカラーピッカーがありません</translation>
    </message>
    <message>
        <source>the desktop&apos;s color picker did not answer</source>
        <translation>デスクトップのカラーピッカーが応答しませんでした</translation>
    </message>
    <message>
        <source>the desktop&apos;s color picker refused: %1</source>
        <translation>デスクトップのカラーピッカーが拒否しました: %1</translation>
    </message>
    <message>
        <source>the screen could not be read</source>
        <translation>画面を読み取れませんでした</translation>
    </message>
    <message>
        <source>Off: this desktop lets no program read colors from the screen.</source>
        <translation>オフ: このデスクトップでは画面から色を読み取れるプログラムはありません。</translation>
    </message>
</context>
<context>
    <name>tintory::SettingsStore</name>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>%1 is not a settings file.</source>
        <translation>%1 は設定ファイルではありません。</translation>
    </message>
</context>
<context>
    <name>tintory::StatusBar</name>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
</context>
<context>
    <name>tintory::StyleFrame</name>
    <message>
        <source>Cascading Style Sheet:</source>
        <translation>スタイルシート (CSS):</translation>
    </message>
</context>
<context>
    <name>tintory::UserFile</name>
    <message>
        <source>No file name was given.</source>
        <translation>ファイル名が指定されていません。</translation>
    </message>
    <message>
        <source>%1 is not a regular file; it was left as it was.</source>
        <translation>%1 は通常のファイルではありません。そのままにしました。</translation>
    </message>
    <message>
        <source>%1 may not be written.</source>
        <translation>%1 には書き込めません。</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 に書き込めませんでした: %2。</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>The backup %1 could not be made, so %2 was not written.</source>
        <translation>バックアップ %1 を作成できなかったため、%2 には書き込みませんでした。</translation>
    </message>
    <message>
        <source>a folder</source>
        <comment>what a file is</comment>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>a device</source>
        <comment>what a file is</comment>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <comment>what a file is</comment>
        <translation>名前付きパイプ</translation>
    </message>
    <message>
        <source>a socket</source>
        <comment>what a file is</comment>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <comment>what a file is</comment>
        <translation>通常のファイル以外のもの</translation>
    </message>
    <message>
        <source>%1, not a regular file</source>
        <comment>what a file is</comment>
        <translation>通常のファイルではなく%1</translation>
    </message>
    <message>
        <source>%1 is %2; it was left as it was.</source>
        <translation>%1 は%2です。そのままにしました。</translation>
    </message>
    <message>
        <source>%1 leads to %2, which is %3; it was left as it was.</source>
        <translation>%1 の先の %2 は%3です。そのままにしました。</translation>
    </message>
    <message>
        <source>%1 could not be examined: %2.</source>
        <translation>%1 を調べられませんでした: %2。</translation>
    </message>
    <message>
        <source>%1 leads through too many symbolic links.</source>
        <translation>%1 はシンボリックリンクを多くたどりすぎます。</translation>
    </message>
    <message>
        <source>The symbolic link %1 could not be read.</source>
        <translation>シンボリックリンク %1 を読み取れませんでした。</translation>
    </message>
    <message>
        <source>The backup %1 is %2, so %3 was not written.</source>
        <translation>バックアップ %1 は%2であるため、%3 には書き込みませんでした。</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <comment>what a file is</comment>
        <translation>シンボリックリンク</translation>
    </message>
    <message>
        <source>The backup %1 could not be made (%2), so %3 was not written.</source>
        <translation>バックアップ %1 を作成できなかったため (%2)、%3 には書き込みませんでした。</translation>
    </message>
    <message>
        <source>%1 was removed while it was written; it was not written.</source>
        <translation>%1 は書き込み中に削除されたため、書き込みを中止しました。</translation>
    </message>
</context>
</TS>
