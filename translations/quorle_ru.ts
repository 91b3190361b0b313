<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutBox</name>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: not a bitmap</source>
        <translation>Не удаётся загрузить изображение «%1»: это не растровый файл</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Setup...</source>
        <translation>Настройка…</translation>
    </message>
    <message>
        <source>Set/add 1 min</source>
        <translation>Задать/добавить 1 мин</translation>
    </message>
    <message>
        <source>Set/add 1 minute to current timer</source>
        <translation>Задать таймеру 1 минуту или добавить 1 минуту</translation>
    </message>
    <message>
        <source>Set/add 10 min</source>
        <translation>Задать/добавить 10 мин</translation>
    </message>
    <message>
        <source>Set/add 10 minutes to current timer</source>
        <translation>Задать таймеру 10 минут или добавить 10 минут</translation>
    </message>
    <message>
        <source>Set/add 1 hour</source>
        <translation>Задать/добавить 1 час</translation>
    </message>
    <message>
        <source>Set/add 1 hour to current timer</source>
        <translation>Задать таймеру 1 час или добавить 1 час</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Pause timer</source>
        <translation>Приостановить таймер</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Запустить</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Запустить таймер</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>Сбросить таймер</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>О программе…</translation>
    </message>
    <message>
        <source>Contents...</source>
        <translation>Содержание…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Exit|Quits the application</source>
        <translation>Выход|Завершает работу программы</translation>
    </message>
    <message>
        <source>Save as preset...</source>
        <translation>Сохранить как заготовку…</translation>
    </message>
    <message>
        <source>Set time...</source>
        <translation>Задать время…</translation>
    </message>
    <message>
        <source>Type a time and start the timer with it</source>
        <translation>Ввести время и запустить с ним таймер</translation>
    </message>
    <message>
        <source>New timer...</source>
        <translation>Новый таймер…</translation>
    </message>
    <message>
        <source>Add a timer beside this one and start it</source>
        <translation>Добавить ещё один таймер и запустить его</translation>
    </message>
</context>
<context>
    <name>AlarmNotification</name>
    <message>
        <source>Time is up!</source>
        <translation>Время вышло!</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Заново</translation>
    </message>
    <message>
        <source>Snooze %1 min</source>
        <translation>Отложить на %1 мин</translation>
    </message>
</context>
<context>
    <name>AlarmOptions</name>
    <message>
        <source>Keep the alarm until I dismiss it</source>
        <translation>Показывать сигнал, пока я его не закрою</translation>
    </message>
    <message>
        <source>Repeat the sound every %1 seconds</source>
        <translation>Повторять звук каждые %1 с</translation>
    </message>
</context>
<context>
    <name>ApplicationAdaptor</name>
    <message>
        <source>%1 opens no files</source>
        <translation>%1 не открывает файлы</translation>
    </message>
    <message>
        <source>No action named &quot;%1&quot;; the actions are %2</source>
        <translation>Нет действия с именем &quot;%1&quot;; есть действия %2</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; takes no parameter</source>
        <translation>Действие &quot;%1&quot; не принимает параметров</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%n sec</source>
        <translation>
            <numerusform>%n с</numerusform>
            <numerusform>%n с</numerusform>
            <numerusform>%n с</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n мин</numerusform>
            <numerusform>%n мин</numerusform>
            <numerusform>%n мин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (paused)</source>
        <translation>%1 (на паузе)</translation>
    </message>
    <message>
        <source>ALARM! Time is up!</source>
        <translation>СИГНАЛ! Время вышло!</translation>
    </message>
    <message>
        <source>Timer is stopped!</source>
        <translation>Таймер остановлен!</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 д</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>d day days | h hr hour hours | m min minute minutes | s sec second seconds</source>
        <comment>Unit words one may type for a span: days | hours | minutes | seconds, each group&apos;s words separated by blanks; a dot at the end of a word is optional</comment>
        <translation>д дн день дня дней | ч час часа часов | м мин минута минуты минут | с сек секунда секунды секунд</translation>
    </message>
    <message>
        <source>am a.m. | pm p.m.</source>
        <comment>Words of a 12-hour time such as &quot;2:30 pm&quot;, written before or after the time: before noon | after noon, each group&apos;s words separated by blanks. Where the language does not use a 12-hour clock, keep the English words</comment>
        <translation>am a.m. | pm p.m.</translation>
    </message>
    <message>
        <source>at 14:30</source>
        <comment>How one types a time of day for the timer to end at, 14:30 standing for any time: the words before and after it, other ways separated by |, the usual way first; for example &quot;um 14:30 Uhr|um 14:30&quot;. Each way needs a word; do not use a unit word of a span</comment>
        <translation>в 14:30</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: paused, %2</source>
        <translation>%1: на паузе, %2</translation>
    </message>
    <message>
        <source>%1: Time is up!</source>
        <translation>%1: время вышло!</translation>
    </message>
    <message>
        <source>%1: stopped</source>
        <translation>%1: остановлен</translation>
    </message>
</context>
<context>
    <name>CountdownRecorder</name>
    <message>
        <source>%1: the countdown left by the last run cannot be read; the timer starts stopped.
</source>
        <translation>%1: не удаётся прочитать отсчёт, оставшийся от прошлого запуска; таймер запускается остановленным.
</translation>
    </message>
    <message>
        <source>%1: the countdown left by the last run is negative or longer than the timer holds; the timer starts stopped.
</source>
        <translation>%1: отсчёт, оставшийся от прошлого запуска, отрицателен или длиннее, чем вмещает таймер; таймер запускается остановленным.
</translation>
    </message>
    <message>
        <source>%1: another copy of the program keeps the countdown record; this one counts on its own.
</source>
        <translation>%1: другая копия программы ведёт запись обратного отсчёта; эта считает сама по себе.
</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Не удаётся открыть файл «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>«%1» — недопустимое целое число</translation>
    </message>
    <message>
        <source>Failed to set data for value &quot;%1&quot;</source>
        <translation>Не удалось сохранить значение «%1»</translation>
    </message>
    <message>
        <source>Failed to get data for value &quot;%1&quot;</source>
        <translation>Не удалось прочитать значение «%1»</translation>
    </message>
    <message>
        <source>Invalid registry data type: &quot;%1&quot;</source>
        <translation>Недопустимый тип данных в реестре: «%1»</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Ошибка чтения потока данных</translation>
    </message>
    <message>
        <source>Division by zero: the WAV header gives 0 bytes per second</source>
        <translation>Деление на ноль: заголовок WAV указывает 0 байт в секунду</translation>
    </message>
    <message>
        <source>Range check error: the WAV sound&apos;s playing time does not fit 32 bits (%1 bytes at %2 bytes per second)</source>
        <translation>Ошибка диапазона: длительность звука WAV не помещается в 32 бита (%1 байт при %2 байт в секунду)</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Kestum %1 Setup</source>
        <translation>Kestum %1 — настройка</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Help database &quot;HTMLHelpDatabase_main&quot; cannot find the file &quot;%1&quot;</source>
        <translation>База справки «HTMLHelpDatabase_main» не находит файл «%1»</translation>
    </message>
    <message>
        <source>No web browser could be started for &quot;%1&quot;</source>
        <translation>Не удалось запустить веб-браузер для «%1»</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Show the progress on the task bar</source>
        <translation>Показывать ход на панели задач</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Таймеры</translation>
    </message>
</context>
<context>
    <name>NewTimerDialog</name>
    <message>
        <source>New timer - %1</source>
        <translation>Новый таймер - %1</translation>
    </message>
    <message>
        <source>4:30, 25 or %1</source>
        <translation>4:30, 25 или %1</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Название:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Время:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message numerus="yes">
        <source>At most %n timers can count at once.</source>
        <translation>
            <numerusform>Одновременно может идти не более %n таймера.</numerusform>
            <numerusform>Одновременно может идти не более %n таймеров.</numerusform>
            <numerusform>Одновременно может идти не более %n таймеров.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PresetEditor</name>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Заготовки</translation>
    </message>
    <message>
        <source>3m, 1h30m, 25:00</source>
        <translation>3m, 1h30m, 25:00</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Give the preset a name.</source>
        <translation>Дайте заготовке название.</translation>
    </message>
    <message>
        <source>New preset</source>
        <translation>Новая заготовка</translation>
    </message>
</context>
<context>
    <name>ResumeCheckBox</name>
    <message>
        <source>Resume a running countdown when %1 starts</source>
        <translation>Продолжать идущий отсчёт при запуске %1</translation>
    </message>
</context>
<context>
    <name>SavePresetDialog</name>
    <message>
        <source>Save as preset</source>
        <translation>Сохранить как заготовку</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>There are %1 presets already: remove one on the Setup page first.</source>
        <translation>Заготовок уже %1: сначала удалите одну на странице «Настройка».</translation>
    </message>
    <message>
        <source>Give the preset a name.</source>
        <translation>Дайте заготовке название.</translation>
    </message>
</context>
<context>
    <name>SetupDialog</name>
    <message>
        <source>Sound filename</source>
        <translation>Звуковой файл</translation>
    </message>
    <message>
        <source>Test sound...</source>
        <translation>Проверить звук…</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Sound filename</source>
        <translation>Звуковой файл</translation>
    </message>
    <message>
        <source>Choose sound file...</source>
        <translation>Выбрать звуковой файл…</translation>
    </message>
    <message>
        <source>Test sound...</source>
        <translation>Проверить звук…</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Заготовки</translation>
    </message>
    <message>
        <source>Presets...</source>
        <translation>Заготовки…</translation>
    </message>
</context>
<context>
    <name>SpanReason</name>
    <message>
        <source>Type a time such as 4:30, 25 (minutes) or %1.</source>
        <translation>Введите время, например 4:30, 25 (минут) или %1.</translation>
    </message>
    <message>
        <source>A time cannot be negative.</source>
        <translation>Время не может быть отрицательным.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: whole numbers only, such as %2.</source>
        <translation>«%1»: только целые числа, например %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a unit, such as %2.</source>
        <translation>«%1»: нужна единица, например %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a unit of time; write for example %2.</source>
        <translation>«%1» — не единица времени; напишите, например, %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: each unit once, from the largest down, such as %2.</source>
        <translation>«%1»: каждая единица один раз, от большей к меньшей, например %2.</translation>
    </message>
    <message>
        <source>Write a clock as 4:30 or 1:30:00, with two digits after each colon.</source>
        <translation>Запишите в виде часов, как 4:30 или 1:30:00, с двумя цифрами после каждого двоеточия.</translation>
    </message>
    <message>
        <source>A clock has hours, minutes and seconds at most, as in 1:30:00.</source>
        <translation>В виде часов — не больше часов, минут и секунд, как 1:30:00.</translation>
    </message>
    <message>
        <source>Minutes and seconds after a colon go up to 59.</source>
        <translation>Минуты и секунды после двоеточия — не больше 59.</translation>
    </message>
    <message>
        <source>The time must be longer than nothing.</source>
        <translation>Время должно быть больше нуля.</translation>
    </message>
    <message>
        <source>That is longer than the timer holds (%1 at most).</source>
        <translation>Это больше, чем вмещает таймер (не более %1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not read as a time; write for example 4:30, 25 or %2.</source>
        <translation>«%1» не читается как время; напишите, например, 4:30, 25 или %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a time of day, not a span; write a span such as %2.</source>
        <translation>«%1» — время суток, а не длительность; напишите длительность, например %2.</translation>
    </message>
    <message>
        <source>Write a time of day, such as %1.</source>
        <translation>Напишите время суток, например %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not read as a time of day; write for example %2.</source>
        <translation>«%1» не читается как время суток; напишите, например, %2.</translation>
    </message>
    <message>
        <source>The hour of a time of day goes from 0 to 23.</source>
        <translation>Час может быть от 0 до 23.</translation>
    </message>
    <message>
        <source>With am or pm the hour goes from 1 to 12.</source>
        <translation>С am или pm час может быть от 1 до 12.</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>%1 needs a graphical desktop to show its icon, but %2.
</source>
        <translation>%1 нужен графический рабочий стол, чтобы показать свой значок, но %2.
</translation>
    </message>
    <message>
        <source>none could be opened</source>
        <translation>его не удалось открыть</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>не задана ни DISPLAY, ни WAYLAND_DISPLAY</translation>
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
        <translation>Использование: %1 [-dN] [-hN] [-mN] [-sN]
Таймер обратного отсчёта в области уведомлений. N пишется слитно с ключом и
может быть дробным (-h1.5). Для каждого ключа действует последнее значение
(-m5 -m3 — это 3 минуты); разные ключи складываются, и сумма больше 0
запускает отсчёт.

  -dN        дни
  -hN        часы
  -mN        минуты
  -sN        секунды
  --help     показать эту справку и выйти
  --version  показать версию и выйти

Примеры:
  %1 -m5         пять минут
  %1 -h1 -m30    полтора часа
</translation>
    </message>
    <message>
        <source>%1: ignored %2; write each number joined to its option, as in -m5 or -h1.5
</source>
        <translation>%1: пропущено %2; пишите каждое число слитно с ключом, например -m5 или -h1.5
</translation>
    </message>
</context>
<context>
    <name>TimeEntry</name>
    <message>
        <source>Set time - %1</source>
        <translation>Задать время — %1</translation>
    </message>
    <message>
        <source>4:30, 25 or %1</source>
        <translation>4:30, 25 или %1</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Время:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
</context>
<context>
    <name>TimerApp</name>
    <message>
        <source>Time is up!</source>
        <translation>Время вышло!</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>TimerDBus</name>
    <message>
        <source>%1 seconds more would pass the longest span the timer holds</source>
        <translation>Ещё %1 с превысят наибольшую длительность, которую вмещает таймер</translation>
    </message>
    <message>
        <source>There is no preset named &quot;%1&quot;</source>
        <translation>Нет заготовки с названием «%1»</translation>
    </message>
    <message>
        <source>Too many commands are waiting for the timer; try again later</source>
        <translation>Слишком много команд ждут таймер; повторите попытку позже</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not read as a time: %2</source>
        <translation>«%1» не читается как время: %2</translation>
    </message>
</context>
<context>
    <name>TimerList</name>
    <message>
        <source>Timer %1</source>
        <translation>Таймер %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of the timers left by the last run cannot be read; the others go on.
</source>
        <translation>
            <numerusform>%1: %n таймер с прошлого запуска не читается; остальные идут дальше.
</numerusform>
            <numerusform>%1: %n таймера с прошлого запуска не читаются; остальные идут дальше.
</numerusform>
            <numerusform>%1: %n таймеров с прошлого запуска не читаются; остальные идут дальше.
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimerListPage</name>
    <message>
        <source>Counting</source>
        <translation>Идёт</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>На паузе</translation>
    </message>
    <message>
        <source>Time is up!</source>
        <translation>Время вышло!</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлен</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Осталось</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Таймеры</translation>
    </message>
</context>
<context>
    <name>TimerPage</name>
    <message>
        <source>Days</source>
        <translation>Дни</translation>
    </message>
    <message>
        <source>days</source>
        <translation>дни</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>часы</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>минуты</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>секунды</translation>
    </message>
</context>
<context>
    <name>TimersDBus</name>
    <message>
        <source>There is no timer at %1</source>
        <translation>По пути %1 нет таймера</translation>
    </message>
    <message>
        <source>%1 is the first timer, which cannot be removed; Reset stops it</source>
        <translation>%1 — первый таймер, его нельзя удалить; Reset останавливает его</translation>
    </message>
    <message>
        <source>%1 seconds is not a span a timer holds (1 second to 24855 days)</source>
        <translation>%1 с — недопустимый интервал для таймера (от 1 секунды до 24855 дней)</translation>
    </message>
    <message numerus="yes">
        <source>At most %n timers can count at once.</source>
        <translation>
            <numerusform>Одновременно может идти не более %n таймера.</numerusform>
            <numerusform>Одновременно может идти не более %n таймеров.</numerusform>
            <numerusform>Одновременно может идти не более %n таймеров.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Timer is not active!</source>
        <translation>Таймер не запущен!</translation>
    </message>
</context>
</TS>
