<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutBox</name>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: not a bitmap</source>
        <translation>Nie można wczytać obrazu „%1”: to nie jest mapa bitowa</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Setup...</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>Set/add 1 min</source>
        <translation>Ustaw/dodaj 1 min</translation>
    </message>
    <message>
        <source>Set/add 1 minute to current timer</source>
        <translation>Ustaw minutnik na 1 minutę lub dodaj 1 minutę</translation>
    </message>
    <message>
        <source>Set/add 10 min</source>
        <translation>Ustaw/dodaj 10 min</translation>
    </message>
    <message>
        <source>Set/add 10 minutes to current timer</source>
        <translation>Ustaw minutnik na 10 minut lub dodaj 10 minut</translation>
    </message>
    <message>
        <source>Set/add 1 hour</source>
        <translation>Ustaw/dodaj 1 godz.</translation>
    </message>
    <message>
        <source>Set/add 1 hour to current timer</source>
        <translation>Ustaw minutnik na 1 godzinę lub dodaj 1 godzinę</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Pause timer</source>
        <translation>Wstrzymaj minutnik</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Uruchom</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Uruchom minutnik</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wyzeruj</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>Wyzeruj minutnik</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie…</translation>
    </message>
    <message>
        <source>Contents...</source>
        <translation>Spis treści…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Exit|Quits the application</source>
        <translation>Zakończ|Zamyka program</translation>
    </message>
    <message>
        <source>Save as preset...</source>
        <translation>Zapisz ten czas…</translation>
    </message>
    <message>
        <source>Set time...</source>
        <translation>Ustaw czas…</translation>
    </message>
    <message>
        <source>Type a time and start the timer with it</source>
        <translation>Wpisz czas i uruchom z nim minutnik</translation>
    </message>
    <message>
        <source>New timer...</source>
        <translation>Nowy minutnik…</translation>
    </message>
    <message>
        <source>Add a timer beside this one and start it</source>
        <translation>Dodaj kolejny minutnik i uruchom go</translation>
    </message>
</context>
<context>
    <name>AlarmNotification</name>
    <message>
        <source>Time is up!</source>
        <translation>Czas minął!</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Od nowa</translation>
    </message>
    <message>
        <source>Snooze %1 min</source>
        <translation>Drzemka %1 min</translation>
    </message>
</context>
<context>
    <name>AlarmOptions</name>
    <message>
        <source>Keep the alarm until I dismiss it</source>
        <translation>Pokazuj alarm, dopóki go nie zamknę</translation>
    </message>
    <message>
        <source>Repeat the sound every %1 seconds</source>
        <translation>Powtarzaj dźwięk co %1 s</translation>
    </message>
</context>
<context>
    <name>ApplicationAdaptor</name>
    <message>
        <source>%1 opens no files</source>
        <translation>%1 nie otwiera plików</translation>
    </message>
    <message>
        <source>No action named &quot;%1&quot;; the actions are %2</source>
        <translation>Brak działania o nazwie &quot;%1&quot;; dostępne działania to %2</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; takes no parameter</source>
        <translation>Działanie &quot;%1&quot; nie przyjmuje parametru</translation>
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
            <numerusform>%n s</numerusform>
            <numerusform>%n s</numerusform>
            <numerusform>%n s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (paused)</source>
        <translation>%1 (wstrzymano)</translation>
    </message>
    <message>
        <source>ALARM! Time is up!</source>
        <translation>ALARM! Czas minął!</translation>
    </message>
    <message>
        <source>Timer is stopped!</source>
        <translation>Minutnik jest zatrzymany!</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 d</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 godz.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>d day days | h hr hour hours | m min minute minutes | s sec second seconds</source>
        <comment>Unit words one may type for a span: days | hours | minutes | seconds, each group&apos;s words separated by blanks; a dot at the end of a word is optional</comment>
        <translation>d dzień dni | godz godzina godziny godzin | min minuta minuty minut | s sek sekunda sekundy sekund</translation>
    </message>
    <message>
        <source>am a.m. | pm p.m.</source>
        <comment>Words of a 12-hour time such as &quot;2:30 pm&quot;, written before or after the time: before noon | after noon, each group&apos;s words separated by blanks. Where the language does not use a 12-hour clock, keep the English words</comment>
        <translation>am a.m. | pm p.m.</translation>
    </message>
    <message>
        <source>at 14:30</source>
        <comment>How one types a time of day for the timer to end at, 14:30 standing for any time: the words before and after it, other ways separated by |, the usual way first; for example &quot;um 14:30 Uhr|um 14:30&quot;. Each way needs a word; do not use a unit word of a span</comment>
        <translation>o 14:30|o godz. 14:30|o godzinie 14:30</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: paused, %2</source>
        <translation>%1: wstrzymany, %2</translation>
    </message>
    <message>
        <source>%1: Time is up!</source>
        <translation>%1: czas minął!</translation>
    </message>
    <message>
        <source>%1: stopped</source>
        <translation>%1: zatrzymany</translation>
    </message>
</context>
<context>
    <name>CountdownRecorder</name>
    <message>
        <source>%1: the countdown left by the last run cannot be read; the timer starts stopped.
</source>
        <translation>%1: nie można odczytać odliczania pozostawionego przez ostatnie uruchomienie; minutnik startuje zatrzymany.
</translation>
    </message>
    <message>
        <source>%1: the countdown left by the last run is negative or longer than the timer holds; the timer starts stopped.
</source>
        <translation>%1: odliczanie pozostawione przez ostatnie uruchomienie jest ujemne lub dłuższe, niż mieści minutnik; minutnik startuje zatrzymany.
</translation>
    </message>
    <message>
        <source>%1: another copy of the program keeps the countdown record; this one counts on its own.
</source>
        <translation>%1: inna kopia programu prowadzi zapis odliczania; ta odlicza samodzielnie.
</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Nie można otworzyć pliku „%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>„%1” nie jest prawidłową liczbą całkowitą</translation>
    </message>
    <message>
        <source>Failed to set data for value &quot;%1&quot;</source>
        <translation>Nie udało się zapisać wartości „%1”</translation>
    </message>
    <message>
        <source>Failed to get data for value &quot;%1&quot;</source>
        <translation>Nie udało się odczytać wartości „%1”</translation>
    </message>
    <message>
        <source>Invalid registry data type: &quot;%1&quot;</source>
        <translation>Nieprawidłowy typ danych w rejestrze: „%1”</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Błąd odczytu strumienia danych</translation>
    </message>
    <message>
        <source>Division by zero: the WAV header gives 0 bytes per second</source>
        <translation>Dzielenie przez zero: nagłówek WAV podaje 0 bajtów na sekundę</translation>
    </message>
    <message>
        <source>Range check error: the WAV sound&apos;s playing time does not fit 32 bits (%1 bytes at %2 bytes per second)</source>
        <translation>Błąd zakresu: czas odtwarzania dźwięku WAV nie mieści się w 32 bitach (%1 bajtów przy %2 bajtach na sekundę)</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Kestum %1 Setup</source>
        <translation>Kestum %1 – Ustawienia</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minutnik</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help database &quot;HTMLHelpDatabase_main&quot; cannot find the file &quot;%1&quot;</source>
        <translation>Baza pomocy „HTMLHelpDatabase_main” nie może znaleźć pliku „%1”</translation>
    </message>
    <message>
        <source>No web browser could be started for &quot;%1&quot;</source>
        <translation>Nie udało się uruchomić przeglądarki dla „%1”</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Show the progress on the task bar</source>
        <translation>Pokazuj postęp na pasku zadań</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Minutniki</translation>
    </message>
</context>
<context>
    <name>NewTimerDialog</name>
    <message>
        <source>New timer - %1</source>
        <translation>Nowy minutnik - %1</translation>
    </message>
    <message>
        <source>4:30, 25 or %1</source>
        <translation>4:30, 25 lub %1</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nazwa:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Czas:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message numerus="yes">
        <source>At most %n timers can count at once.</source>
        <translation>
            <numerusform>Naraz może odliczać najwyżej %n minutnik.</numerusform>
            <numerusform>Naraz mogą odliczać najwyżej %n minutniki.</numerusform>
            <numerusform>Naraz może odliczać najwyżej %n minutników.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PresetEditor</name>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Zapisane czasy</translation>
    </message>
    <message>
        <source>3m, 1h30m, 25:00</source>
        <translation>3m, 1h30m, 25:00</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Give the preset a name.</source>
        <translation>Nadaj nazwę temu czasowi.</translation>
    </message>
    <message>
        <source>New preset</source>
        <translation>Nowy czas</translation>
    </message>
</context>
<context>
    <name>ResumeCheckBox</name>
    <message>
        <source>Resume a running countdown when %1 starts</source>
        <translation>Wznów trwające odliczanie przy uruchomieniu %1</translation>
    </message>
</context>
<context>
    <name>SavePresetDialog</name>
    <message>
        <source>Save as preset</source>
        <translation>Zapisz ten czas</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>There are %1 presets already: remove one on the Setup page first.</source>
        <translation>Zapisanych czasów jest już %1: najpierw usuń jeden na stronie Ustawienia.</translation>
    </message>
    <message>
        <source>Give the preset a name.</source>
        <translation>Nadaj nazwę temu czasowi.</translation>
    </message>
</context>
<context>
    <name>SetupDialog</name>
    <message>
        <source>Sound filename</source>
        <translation>Plik dźwiękowy</translation>
    </message>
    <message>
        <source>Test sound...</source>
        <translation>Sprawdź dźwięk…</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Sound filename</source>
        <translation>Plik dźwiękowy</translation>
    </message>
    <message>
        <source>Choose sound file...</source>
        <translation>Wybierz plik dźwiękowy…</translation>
    </message>
    <message>
        <source>Test sound...</source>
        <translation>Sprawdź dźwięk…</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Zapisane czasy</translation>
    </message>
    <message>
        <source>Presets...</source>
        <translation>Zapisane czasy…</translation>
    </message>
</context>
<context>
    <name>SpanReason</name>
    <message>
        <source>Type a time such as 4:30, 25 (minutes) or %1.</source>
        <translation>Wpisz czas, np. 4:30, 25 (minut) lub %1.</translation>
    </message>
    <message>
        <source>A time cannot be negative.</source>
        <translation>Czas nie może być ujemny.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: whole numbers only, such as %2.</source>
        <translation>„%1”: tylko liczby całkowite, np. %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a unit, such as %2.</source>
        <translation>„%1” wymaga jednostki, np. %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a unit of time; write for example %2.</source>
        <translation>„%1” nie jest jednostką czasu; wpisz np. %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: each unit once, from the largest down, such as %2.</source>
        <translation>„%1”: każda jednostka raz, od największej, np. %2.</translation>
    </message>
    <message>
        <source>Write a clock as 4:30 or 1:30:00, with two digits after each colon.</source>
        <translation>Zapis zegarowy jak 4:30 lub 1:30:00, z dwiema cyframi po każdym dwukropku.</translation>
    </message>
    <message>
        <source>A clock has hours, minutes and seconds at most, as in 1:30:00.</source>
        <translation>Zapis zegarowy ma najwyżej godziny, minuty i sekundy, jak 1:30:00.</translation>
    </message>
    <message>
        <source>Minutes and seconds after a colon go up to 59.</source>
        <translation>Minuty i sekundy po dwukropku sięgają najwyżej 59.</translation>
    </message>
    <message>
        <source>The time must be longer than nothing.</source>
        <translation>Czas musi być dłuższy niż zero.</translation>
    </message>
    <message>
        <source>That is longer than the timer holds (%1 at most).</source>
        <translation>To więcej, niż mieści minutnik (najwyżej %1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not read as a time; write for example 4:30, 25 or %2.</source>
        <translation>„%1” nie da się odczytać jako czasu; wpisz np. 4:30, 25 lub %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a time of day, not a span; write a span such as %2.</source>
        <translation>„%1” to godzina, a nie czas trwania; wpisz czas trwania, np. %2.</translation>
    </message>
    <message>
        <source>Write a time of day, such as %1.</source>
        <translation>Wpisz godzinę, np. %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not read as a time of day; write for example %2.</source>
        <translation>„%1” nie da się odczytać jako godziny; wpisz np. %2.</translation>
    </message>
    <message>
        <source>The hour of a time of day goes from 0 to 23.</source>
        <translation>Godzina może wynosić od 0 do 23.</translation>
    </message>
    <message>
        <source>With am or pm the hour goes from 1 to 12.</source>
        <translation>Z am lub pm godzina może wynosić od 1 do 12.</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>%1 needs a graphical desktop to show its icon, but %2.
</source>
        <translation>%1 potrzebuje graficznego środowiska, aby pokazać swoją ikonę, ale %2.
</translation>
    </message>
    <message>
        <source>none could be opened</source>
        <translation>żadnego nie udało się otworzyć</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY</translation>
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
        <translation>Użycie: %1 [-dN] [-hN] [-mN] [-sN]
Minutnik w obszarze powiadomień. N pisze się razem z opcją i może mieć część
ułamkową (-h1.5). Dla każdej opcji liczy się ostatnia wartość (-m5 -m3 to 3
minuty); różne opcje się sumują, a suma większa od 0 uruchamia odliczanie.

  -dN        dni
  -hN        godziny
  -mN        minuty
  -sN        sekundy
  --help     pokazuje ten tekst i kończy działanie
  --version  pokazuje wersję i kończy działanie

Przykłady:
  %1 -m5         pięć minut
  %1 -h1 -m30    półtorej godziny
</translation>
    </message>
    <message>
        <source>%1: ignored %2; write each number joined to its option, as in -m5 or -h1.5
</source>
        <translation>%1: pominięto %2; pisz każdą liczbę razem z jej opcją, np. -m5 lub -h1.5
</translation>
    </message>
</context>
<context>
    <name>TimeEntry</name>
    <message>
        <source>Set time - %1</source>
        <translation>Ustaw czas – %1</translation>
    </message>
    <message>
        <source>4:30, 25 or %1</source>
        <translation>4:30, 25 lub %1</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Czas:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
</context>
<context>
    <name>TimerApp</name>
    <message>
        <source>Time is up!</source>
        <translation>Czas minął!</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>TimerDBus</name>
    <message>
        <source>%1 seconds more would pass the longest span the timer holds</source>
        <translation>Kolejne %1 s przekroczyłyby najdłuższy czas, jaki mieści minutnik</translation>
    </message>
    <message>
        <source>There is no preset named &quot;%1&quot;</source>
        <translation>Nie ma zapisanego czasu o nazwie „%1”</translation>
    </message>
    <message>
        <source>Too many commands are waiting for the timer; try again later</source>
        <translation>Zbyt wiele poleceń czeka na minutnik; spróbuj ponownie później</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not read as a time: %2</source>
        <translation>„%1” nie da się odczytać jako czasu: %2</translation>
    </message>
</context>
<context>
    <name>TimerList</name>
    <message>
        <source>Timer %1</source>
        <translation>Minutnik %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of the timers left by the last run cannot be read; the others go on.
</source>
        <translation>
            <numerusform>%1: %n minutnika z poprzedniego uruchomienia nie da się odczytać; pozostałe działają dalej.
</numerusform>
            <numerusform>%1: %n minutników z poprzedniego uruchomienia nie da się odczytać; pozostałe działają dalej.
</numerusform>
            <numerusform>%1: %n minutników z poprzedniego uruchomienia nie da się odczytać; pozostałe działają dalej.
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimerListPage</name>
    <message>
        <source>Counting</source>
        <translation>Odlicza</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymany</translation>
    </message>
    <message>
        <source>Time is up!</source>
        <translation>Czas minął!</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymany</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Pozostało</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Minutniki</translation>
    </message>
</context>
<context>
    <name>TimerPage</name>
    <message>
        <source>Days</source>
        <translation>Dni</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dni</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Godziny</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>godziny</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuty</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekundy</translation>
    </message>
</context>
<context>
    <name>TimersDBus</name>
    <message>
        <source>There is no timer at %1</source>
        <translation>Pod %1 nie ma minutnika</translation>
    </message>
    <message>
        <source>%1 is the first timer, which cannot be removed; Reset stops it</source>
        <translation>%1 to pierwszy minutnik, którego nie można usunąć; Reset go zatrzymuje</translation>
    </message>
    <message>
        <source>%1 seconds is not a span a timer holds (1 second to 24855 days)</source>
        <translation>%1 s to nie jest czas, który minutnik może odmierzyć (od 1 sekundy do 24855 dni)</translation>
    </message>
    <message numerus="yes">
        <source>At most %n timers can count at once.</source>
        <translation>
            <numerusform>Naraz może odliczać najwyżej %n minutnik.</numerusform>
            <numerusform>Naraz mogą odliczać najwyżej %n minutniki.</numerusform>
            <numerusform>Naraz może odliczać najwyżej %n minutników.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Timer is not active!</source>
        <translation>Minutnik nie jest aktywny!</translation>
    </message>
</context>
</TS>
