<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutBox</name>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: not a bitmap</source>
        <translation>画像「%1」を読み込めません: ビットマップではありません</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Setup...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>Set/add 1 min</source>
        <translation>1 分セット/追加</translation>
    </message>
    <message>
        <source>Set/add 1 minute to current timer</source>
        <translation>タイマーを 1 分にセットするか、1 分追加します</translation>
    </message>
    <message>
        <source>Set/add 10 min</source>
        <translation>10 分セット/追加</translation>
    </message>
    <message>
        <source>Set/add 10 minutes to current timer</source>
        <translation>タイマーを 10 分にセットするか、10 分追加します</translation>
    </message>
    <message>
        <source>Set/add 1 hour</source>
        <translation>1 時間セット/追加</translation>
    </message>
    <message>
        <source>Set/add 1 hour to current timer</source>
        <translation>タイマーを 1 時間にセットするか、1 時間追加します</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Pause timer</source>
        <translation>タイマーを一時停止します</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>スタート</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>タイマーをスタートします</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>タイマーをリセットします</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>バージョン情報...</translation>
    </message>
    <message>
        <source>Contents...</source>
        <translation>ヘルプ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Exit|Quits the application</source>
        <translation>終了|アプリケーションを終了します</translation>
    </message>
    <message>
        <source>Save as preset...</source>
        <translation>プリセットとして保存...</translation>
    </message>
    <message>
        <source>Set time...</source>
        <translation>時間を入力...</translation>
    </message>
    <message>
        <source>Type a time and start the timer with it</source>
        <translation>時間を入力してタイマーを開始します</translation>
    </message>
    <message>
        <source>New timer...</source>
        <translation>新しいタイマー...</translation>
    </message>
    <message>
        <source>Add a timer beside this one and start it</source>
        <translation>タイマーをもう一つ追加して開始します</translation>
    </message>
</context>
<context>
    <name>AlarmNotification</name>
    <message>
        <source>Time is up!</source>
        <translation>時間になりました！</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>もう一度</translation>
    </message>
    <message>
        <source>Snooze %1 min</source>
        <translation>%1 分後に再通知</translation>
    </message>
</context>
<context>
    <name>AlarmOptions</name>
    <message>
        <source>Keep the alarm until I dismiss it</source>
        <translation>閉じるまでアラームを表示し続ける</translation>
    </message>
    <message>
        <source>Repeat the sound every %1 seconds</source>
        <translation>音を %1 秒ごとに繰り返す</translation>
    </message>
</context>
<context>
    <name>ApplicationAdaptor</name>
    <message>
        <source>%1 opens no files</source>
        <translation>%1 はファイルを開きません</translation>
    </message>
    <message>
        <source>No action named &quot;%1&quot;; the actions are %2</source>
        <translation>&quot;%1&quot; という名前のアクションはありません。アクションは %2 です</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; takes no parameter</source>
        <translation>アクション &quot;%1&quot; はパラメーターを取りません</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>, </source>
        <translation> </translation>
    </message>
    <message numerus="yes">
        <source>%n sec</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n 時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n 日</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (paused)</source>
        <translation>%1 (一時停止中)</translation>
    </message>
    <message>
        <source>ALARM! Time is up!</source>
        <translation>アラーム！ 時間になりました！</translation>
    </message>
    <message>
        <source>Timer is stopped!</source>
        <translation>タイマーは停止しています！</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 日</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 時間</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>d day days | h hr hour hours | m min minute minutes | s sec second seconds</source>
        <comment>Unit words one may type for a span: days | hours | minutes | seconds, each group&apos;s words separated by blanks; a dot at the end of a word is optional</comment>
        <translation>日 | 時間 | 分 | 秒</translation>
    </message>
    <message>
        <source>am a.m. | pm p.m.</source>
        <comment>Words of a 12-hour time such as &quot;2:30 pm&quot;, written before or after the time: before noon | after noon, each group&apos;s words separated by blanks. Where the language does not use a 12-hour clock, keep the English words</comment>
        <translation>午前 | 午後</translation>
    </message>
    <message>
        <source>at 14:30</source>
        <comment>How one types a time of day for the timer to end at, 14:30 standing for any time: the words before and after it, other ways separated by |, the usual way first; for example &quot;um 14:30 Uhr|um 14:30&quot;. Each way needs a word; do not use a unit word of a span</comment>
        <translation>14:30に</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: paused, %2</source>
        <translation>%1: 一時停止中、%2</translation>
    </message>
    <message>
        <source>%1: Time is up!</source>
        <translation>%1: 時間になりました！</translation>
    </message>
    <message>
        <source>%1: stopped</source>
        <translation>%1: 停止</translation>
    </message>
</context>
<context>
    <name>CountdownRecorder</name>
    <message>
        <source>%1: the countdown left by the last run cannot be read; the timer starts stopped.
</source>
        <translation>%1: 前回の実行で残ったカウントダウンを読み取れません。タイマーは停止した状態で始まります。
</translation>
    </message>
    <message>
        <source>%1: the countdown left by the last run is negative or longer than the timer holds; the timer starts stopped.
</source>
        <translation>%1: 前回の実行で残ったカウントダウンが負の値か、タイマーで扱える長さを超えています。タイマーは停止した状態で始まります。
</translation>
    </message>
    <message>
        <source>%1: another copy of the program keeps the countdown record; this one counts on its own.
</source>
        <translation>%1: 別のインスタンスがカウントダウンの記録を管理しています。このインスタンスは単独でカウントします。
</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>ファイル「%1」を開けません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>「%1」は正しい整数ではありません</translation>
    </message>
    <message>
        <source>Failed to set data for value &quot;%1&quot;</source>
        <translation>値「%1」を保存できませんでした</translation>
    </message>
    <message>
        <source>Failed to get data for value &quot;%1&quot;</source>
        <translation>値「%1」を読み取れませんでした</translation>
    </message>
    <message>
        <source>Invalid registry data type: &quot;%1&quot;</source>
        <translation>レジストリのデータ型が不正です: 「%1」</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>データストリームの読み取りエラー</translation>
    </message>
    <message>
        <source>Division by zero: the WAV header gives 0 bytes per second</source>
        <translation>ゼロ除算: WAV ヘッダーの値が毎秒 0 バイトです</translation>
    </message>
    <message>
        <source>Range check error: the WAV sound&apos;s playing time does not fit 32 bits (%1 bytes at %2 bytes per second)</source>
        <translation>範囲エラー: WAV サウンドの再生時間が 32 ビットに収まりません (%1 バイト、毎秒 %2 バイト)</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Kestum %1 Setup</source>
        <translation>Kestum %1 - 設定</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help database &quot;HTMLHelpDatabase_main&quot; cannot find the file &quot;%1&quot;</source>
        <translation>ヘルプデータベース「HTMLHelpDatabase_main」がファイル「%1」を見つけられません</translation>
    </message>
    <message>
        <source>No web browser could be started for &quot;%1&quot;</source>
        <translation>「%1」を開くウェブブラウザーを起動できませんでした</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Show the progress on the task bar</source>
        <translation>タスクバーに進行状況を表示する</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>タイマー</translation>
    </message>
</context>
<context>
    <name>NewTimerDialog</name>
    <message>
        <source>New timer - %1</source>
        <translation>新しいタイマー - %1</translation>
    </message>
    <message>
        <source>4:30, 25 or %1</source>
        <translation>4:30、25、%1 など</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名前(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>時間(&amp;T):</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message numerus="yes">
        <source>At most %n timers can count at once.</source>
        <translation>
            <numerusform>同時に動かせるタイマーは最大 %n 個です。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PresetEditor</name>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>3m, 1h30m, 25:00</source>
        <translation>3m, 1h30m, 25:00</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Give the preset a name.</source>
        <translation>プリセットに名前を付けてください。</translation>
    </message>
    <message>
        <source>New preset</source>
        <translation>新しいプリセット</translation>
    </message>
</context>
<context>
    <name>ResumeCheckBox</name>
    <message>
        <source>Resume a running countdown when %1 starts</source>
        <translation>%1 の起動時に実行中のカウントダウンを再開する</translation>
    </message>
</context>
<context>
    <name>SavePresetDialog</name>
    <message>
        <source>Save as preset</source>
        <translation>プリセットとして保存</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>There are %1 presets already: remove one on the Setup page first.</source>
        <translation>プリセットはすでに %1 個あります。先に「設定」ページで 1 つ削除してください。</translation>
    </message>
    <message>
        <source>Give the preset a name.</source>
        <translation>プリセットに名前を付けてください。</translation>
    </message>
</context>
<context>
    <name>SetupDialog</name>
    <message>
        <source>Sound filename</source>
        <translation>サウンドファイル</translation>
    </message>
    <message>
        <source>Test sound...</source>
        <translation>音を試す...</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Sound filename</source>
        <translation>サウンドファイル</translation>
    </message>
    <message>
        <source>Choose sound file...</source>
        <translation>サウンドファイルを選択...</translation>
    </message>
    <message>
        <source>Test sound...</source>
        <translation>音を試す...</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Presets...</source>
        <translation>プリセット...</translation>
    </message>
</context>
<context>
    <name>SpanReason</name>
    <message>
        <source>Type a time such as 4:30, 25 (minutes) or %1.</source>
        <translation>4:30、25（分）、%1 のように時間を入力してください。</translation>
    </message>
    <message>
        <source>A time cannot be negative.</source>
        <translation>時間を負の値にすることはできません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: whole numbers only, such as %2.</source>
        <translation>「%1」: 整数のみ使えます（例: %2）。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a unit, such as %2.</source>
        <translation>「%1」には単位が必要です（例: %2）。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a unit of time; write for example %2.</source>
        <translation>「%1」は時間の単位ではありません。例: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: each unit once, from the largest down, such as %2.</source>
        <translation>「%1」: 各単位は一度だけ、大きい順に書いてください（例: %2）。</translation>
    </message>
    <message>
        <source>Write a clock as 4:30 or 1:30:00, with two digits after each colon.</source>
        <translation>時計形式は 4:30 や 1:30:00 のように、コロンの後に2桁で書いてください。</translation>
    </message>
    <message>
        <source>A clock has hours, minutes and seconds at most, as in 1:30:00.</source>
        <translation>時計形式は時・分・秒までです（例: 1:30:00）。</translation>
    </message>
    <message>
        <source>Minutes and seconds after a colon go up to 59.</source>
        <translation>コロンの後の分と秒は 59 までです。</translation>
    </message>
    <message>
        <source>The time must be longer than nothing.</source>
        <translation>時間は0より長くしてください。</translation>
    </message>
    <message>
        <source>That is longer than the timer holds (%1 at most).</source>
        <translation>タイマーで扱える長さを超えています（最大 %1）。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not read as a time; write for example 4:30, 25 or %2.</source>
        <translation>「%1」は時間として読めません。例: 4:30、25、%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a time of day, not a span; write a span such as %2.</source>
        <translation>「%1」は時刻で、時間の長さではありません。例: %2</translation>
    </message>
    <message>
        <source>Write a time of day, such as %1.</source>
        <translation>時刻を入力してください。例: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not read as a time of day; write for example %2.</source>
        <translation>「%1」は時刻として読めません。例: %2</translation>
    </message>
    <message>
        <source>The hour of a time of day goes from 0 to 23.</source>
        <translation>時刻の時は 0 から 23 までです。</translation>
    </message>
    <message>
        <source>With am or pm the hour goes from 1 to 12.</source>
        <translation>午前・午後を付けた時は 1 から 12 までです。</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>%1 needs a graphical desktop to show its icon, but %2.
</source>
        <translation>%1 はアイコンを表示するためにグラフィカルなデスクトップを必要としますが、%2。
</translation>
    </message>
    <message>
        <source>none could be opened</source>
        <translation>開けるものがありませんでした</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>DISPLAY も WAYLAND_DISPLAY も設定されていません</translation>
    </message>
    <message>
        <source>Usage: %1 [-dN] [-hN] [-mN] [-sN]
A countdown timer in the notification area. N is joined to its option and may
have decimals (-h1.5). For each option the last value counts (-m5 -m3 is 3
minutes); different options add up, and a total above 0 starts the countdown.

  -dN        days
  -hN        hours
  -mN        minutes
  -sN        seconds
  --help     show this text and exit
  --version  show the version and exit

Examples:
  %1 -m5         five minutes
  %1 -h1 -m30    an hour and a half
</source>
        <translation>使い方: %1 [-dN] [-hN] [-mN] [-sN]
通知領域で動くカウントダウンタイマーです。N はオプションに続けて書き、
小数も使えます (-h1.5)。同じオプションは最後の値が有効です (-m5 -m3 は 3 分)。
異なるオプションは合計され、合計が 0 より大きければカウントダウンを始めます。

  -dN        日
  -hN        時間
  -mN        分
  -sN        秒
  --help     このヘルプを表示して終了
  --version  バージョンを表示して終了

例:
  %1 -m5         5 分
  %1 -h1 -m30    1 時間半
</translation>
    </message>
    <message>
        <source>%1: ignored %2; write each number joined to its option, as in -m5 or -h1.5
</source>
        <translation>%1: %2 を無視しました。数値は -m5 や -h1.5 のようにオプションに続けて書いてください
</translation>
    </message>
</context>
<context>
    <name>TimeEntry</name>
    <message>
        <source>Set time - %1</source>
        <translation>時間を入力 - %1</translation>
    </message>
    <message>
        <source>4:30, 25 or %1</source>
        <translation>4:30、25、%1</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>時間(&amp;T):</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
</context>
<context>
    <name>TimerApp</name>
    <message>
        <source>Time is up!</source>
        <translation>時間になりました！</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>TimerDBus</name>
    <message>
        <source>%1 seconds more would pass the longest span the timer holds</source>
        <translation>さらに %1 秒加えると、タイマーで扱える最長の時間を超えます</translation>
    </message>
    <message>
        <source>There is no preset named &quot;%1&quot;</source>
        <translation>「%1」という名前のプリセットはありません</translation>
    </message>
    <message>
        <source>Too many commands are waiting for the timer; try again later</source>
        <translation>タイマーを待っているコマンドが多すぎます。しばらくしてからやり直してください</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not read as a time: %2</source>
        <translation>「%1」は時間として読めません: %2</translation>
    </message>
</context>
<context>
    <name>TimerList</name>
    <message>
        <source>Timer %1</source>
        <translation>タイマー %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of the timers left by the last run cannot be read; the others go on.
</source>
        <translation>
            <numerusform>%1: 前回の実行で残ったタイマーのうち %n 個を読み取れません。ほかのタイマーは続きます。
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimerListPage</name>
    <message>
        <source>Counting</source>
        <translation>カウント中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Time is up!</source>
        <translation>時間になりました！</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>タイマー</translation>
    </message>
</context>
<context>
    <name>TimerPage</name>
    <message>
        <source>Days</source>
        <translation>日</translation>
    </message>
    <message>
        <source>days</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>TimersDBus</name>
    <message>
        <source>There is no timer at %1</source>
        <translation>%1 にタイマーはありません</translation>
    </message>
    <message>
        <source>%1 is the first timer, which cannot be removed; Reset stops it</source>
        <translation>%1 は最初のタイマーのため削除できません。Reset で止められます</translation>
    </message>
    <message>
        <source>%1 seconds is not a span a timer holds (1 second to 24855 days)</source>
        <translation>%1 秒はタイマーで扱える長さではありません（1 秒から 24855 日まで）</translation>
    </message>
    <message numerus="yes">
        <source>At most %n timers can count at once.</source>
        <translation>
            <numerusform>同時に動かせるタイマーは最大 %n 個です。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Timer is not active!</source>
        <translation>タイマーは動いていません！</translation>
    </message>
</context>
</TS>
