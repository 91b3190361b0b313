<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutBox</name>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: not a bitmap</source>
        <translation>Impossibile caricare l&apos;immagine «%1»: non è una bitmap</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Setup...</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Set/add 1 min</source>
        <translation>Imposta/aggiungi 1 min</translation>
    </message>
    <message>
        <source>Set/add 1 minute to current timer</source>
        <translation>Imposta il timer a 1 minuto o aggiungi 1 minuto</translation>
    </message>
    <message>
        <source>Set/add 10 min</source>
        <translation>Imposta/aggiungi 10 min</translation>
    </message>
    <message>
        <source>Set/add 10 minutes to current timer</source>
        <translation>Imposta il timer a 10 minuti o aggiungi 10 minuti</translation>
    </message>
    <message>
        <source>Set/add 1 hour</source>
        <translation>Imposta/aggiungi 1 ora</translation>
    </message>
    <message>
        <source>Set/add 1 hour to current timer</source>
        <translation>Imposta il timer a 1 ora o aggiungi 1 ora</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Pause timer</source>
        <translation>Metti in pausa il timer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Avvia il timer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>Azzera il timer</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni…</translation>
    </message>
    <message>
        <source>Contents...</source>
        <translation>Sommario…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Exit|Quits the application</source>
        <translation>Esci|Chiude il programma</translation>
    </message>
    <message>
        <source>Save as preset...</source>
        <translation>Salva come preimpostazione…</translation>
    </message>
    <message>
        <source>Set time...</source>
        <translation>Imposta tempo…</translation>
    </message>
    <message>
        <source>Type a time and start the timer with it</source>
        <translation>Digitare un tempo e avviare il timer con esso</translation>
    </message>
    <message>
        <source>New timer...</source>
        <translation>Nuovo timer…</translation>
    </message>
    <message>
        <source>Add a timer beside this one and start it</source>
        <translation>Aggiungi un altro timer e avvialo</translation>
    </message>
</context>
<context>
    <name>AlarmNotification</name>
    <message>
        <source>Time is up!</source>
        <translation>Tempo scaduto!</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>Snooze %1 min</source>
        <translation>Rimanda di %1 min</translation>
    </message>
</context>
<context>
    <name>AlarmOptions</name>
    <message>
        <source>Keep the alarm until I dismiss it</source>
        <translation>Mantieni l&apos;allarme finché non lo chiudo</translation>
    </message>
    <message>
        <source>Repeat the sound every %1 seconds</source>
        <translation>Ripeti il suono ogni %1 secondi</translation>
    </message>
</context>
<context>
    <name>ApplicationAdaptor</name>
    <message>
        <source>%1 opens no files</source>
        <translation>%1 non apre file</translation>
    </message>
    <message>
        <source>No action named &quot;%1&quot;; the actions are %2</source>
        <translation>Nessuna azione di nome &quot;%1&quot;; le azioni sono %2</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; takes no parameter</source>
        <translation>L&apos;azione &quot;%1&quot; non accetta parametri</translation>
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
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (paused)</source>
        <translation>%1 (in pausa)</translation>
    </message>
    <message>
        <source>ALARM! Time is up!</source>
        <translation>ALLARME! Tempo scaduto!</translation>
    </message>
    <message>
        <source>Timer is stopped!</source>
        <translation>Il timer è fermo!</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 g</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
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
        <translation>g gg giorno giorni | h ora ore | min minuto minuti | s sec secondo secondi</translation>
    </message>
    <message>
        <source>am a.m. | pm p.m.</source>
        <comment>Words of a 12-hour time such as &quot;2:30 pm&quot;, written before or after the time: before noon | after noon, each group&apos;s words separated by blanks. Where the language does not use a 12-hour clock, keep the English words</comment>
        <translation>am a.m. | pm p.m.</translation>
    </message>
    <message>
        <source>at 14:30</source>
        <comment>How one types a time of day for the timer to end at, 14:30 standing for any time: the words before and after it, other ways separated by |, the usual way first; for example &quot;um 14:30 Uhr|um 14:30&quot;. Each way needs a word; do not use a unit word of a span</comment>
        <translation>alle 14:30|alle ore 14:30|all&apos;14:30</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: paused, %2</source>
        <translation>%1: in pausa, %2</translation>
    </message>
    <message>
        <source>%1: Time is up!</source>
        <translation>%1: tempo scaduto!</translation>
    </message>
    <message>
        <source>%1: stopped</source>
        <translation>%1: fermo</translation>
    </message>
</context>
<context>
    <name>CountdownRecorder</name>
    <message>
        <source>%1: the countdown left by the last run cannot be read; the timer starts stopped.
</source>
        <translation>%1: il conto alla rovescia lasciato dall&apos;ultima esecuzione non è leggibile; il timer parte fermo.
</translation>
    </message>
    <message>
        <source>%1: the countdown left by the last run is negative or longer than the timer holds; the timer starts stopped.
</source>
        <translation>%1: il conto alla rovescia lasciato dall&apos;ultima esecuzione è negativo o più lungo di quanto il timer possa contenere; il timer parte fermo.
</translation>
    </message>
    <message>
        <source>%1: another copy of the program keeps the countdown record; this one counts on its own.
</source>
        <translation>%1: un’altra istanza del programma tiene il registro del conto alla rovescia; questa conta per conto suo.
</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Impossibile aprire il file «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>«%1» non è un numero intero valido</translation>
    </message>
    <message>
        <source>Failed to set data for value &quot;%1&quot;</source>
        <translation>Impossibile salvare il valore «%1»</translation>
    </message>
    <message>
        <source>Failed to get data for value &quot;%1&quot;</source>
        <translation>Impossibile leggere il valore «%1»</translation>
    </message>
    <message>
        <source>Invalid registry data type: &quot;%1&quot;</source>
        <translation>Tipo di dato non valido nel registro: «%1»</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Errore di lettura del flusso di dati</translation>
    </message>
    <message>
        <source>Division by zero: the WAV header gives 0 bytes per second</source>
        <translation>Divisione per zero: l&apos;intestazione WAV indica 0 byte al secondo</translation>
    </message>
    <message>
        <source>Range check error: the WAV sound&apos;s playing time does not fit 32 bits (%1 bytes at %2 bytes per second)</source>
        <translation>Errore di intervallo: la durata del suono WAV non sta in 32 bit (%1 byte a %2 byte al secondo)</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Kestum %1 Setup</source>
        <translation>Kestum %1 – Impostazioni</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help database &quot;HTMLHelpDatabase_main&quot; cannot find the file &quot;%1&quot;</source>
        <translation>La raccolta della guida «HTMLHelpDatabase_main» non trova il file «%1»</translation>
    </message>
    <message>
        <source>No web browser could be started for &quot;%1&quot;</source>
        <translation>Impossibile avviare un browser web per «%1»</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Show the progress on the task bar</source>
        <translation>Mostra l’avanzamento nella barra delle applicazioni</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Timer</translation>
    </message>
</context>
<context>
    <name>NewTimerDialog</name>
    <message>
        <source>New timer - %1</source>
        <translation>Nuovo timer - %1</translation>
    </message>
    <message>
        <source>4:30, 25 or %1</source>
        <translation>4:30, 25 o %1</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Tempo:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message numerus="yes">
        <source>At most %n timers can count at once.</source>
        <translation>
            <numerusform>Al massimo %n timer può contare alla volta.</numerusform>
            <numerusform>Al massimo %n timer possono contare alla volta.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PresetEditor</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preimpostazioni</translation>
    </message>
    <message>
        <source>3m, 1h30m, 25:00</source>
        <translation>3m, 1h30m, 25:00</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Give the preset a name.</source>
        <translation>Dai un nome alla preimpostazione.</translation>
    </message>
    <message>
        <source>New preset</source>
        <translation>Nuova preimpostazione</translation>
    </message>
</context>
<context>
    <name>ResumeCheckBox</name>
    <message>
        <source>Resume a running countdown when %1 starts</source>
        <translation>Riprendi il conto alla rovescia all&apos;avvio di %1</translation>
    </message>
</context>
<context>
    <name>SavePresetDialog</name>
    <message>
        <source>Save as preset</source>
        <translation>Salva come preimpostazione</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>There are %1 presets already: remove one on the Setup page first.</source>
        <translation>Ci sono già %1 preimpostazioni: rimuovine prima una nella pagina Impostazioni.</translation>
    </message>
    <message>
        <source>Give the preset a name.</source>
        <translation>Dai un nome alla preimpostazione.</translation>
    </message>
</context>
<context>
    <name>SetupDialog</name>
    <message>
        <source>Sound filename</source>
        <translation>File audio</translation>
    </message>
    <message>
        <source>Test sound...</source>
        <translation>Prova il suono…</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Sound filename</source>
        <translation>File audio</translation>
    </message>
    <message>
        <source>Choose sound file...</source>
        <translation>Scegli il file audio…</translation>
    </message>
    <message>
        <source>Test sound...</source>
        <translation>Prova il suono…</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preimpostazioni</translation>
    </message>
    <message>
        <source>Presets...</source>
        <translation>Preimpostazioni…</translation>
    </message>
</context>
<context>
    <name>SpanReason</name>
    <message>
        <source>Type a time such as 4:30, 25 (minutes) or %1.</source>
        <translation>Digitare un tempo, ad esempio 4:30, 25 (minuti) o %1.</translation>
    </message>
    <message>
        <source>A time cannot be negative.</source>
        <translation>Un tempo non può essere negativo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: whole numbers only, such as %2.</source>
        <translation>«%1»: solo numeri interi, ad esempio %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a unit, such as %2.</source>
        <translation>«%1» richiede un’unità, ad esempio %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a unit of time; write for example %2.</source>
        <translation>«%1» non è un’unità di tempo; scrivere ad esempio %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: each unit once, from the largest down, such as %2.</source>
        <translation>«%1»: ogni unità una sola volta, dalla più grande alla più piccola, ad esempio %2.</translation>
    </message>
    <message>
        <source>Write a clock as 4:30 or 1:30:00, with two digits after each colon.</source>
        <translation>Scrivere la forma orologio come 4:30 o 1:30:00, con due cifre dopo ogni due punti.</translation>
    </message>
    <message>
        <source>A clock has hours, minutes and seconds at most, as in 1:30:00.</source>
        <translation>La forma orologio ha al massimo ore, minuti e secondi, come 1:30:00.</translation>
    </message>
    <message>
        <source>Minutes and seconds after a colon go up to 59.</source>
        <translation>Dopo i due punti, minuti e secondi arrivano al massimo a 59.</translation>
    </message>
    <message>
        <source>The time must be longer than nothing.</source>
        <translation>Il tempo deve essere maggiore di zero.</translation>
    </message>
    <message>
        <source>That is longer than the timer holds (%1 at most).</source>
        <translation>È più lungo di quanto il timer possa contenere (al massimo %1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not read as a time; write for example 4:30, 25 or %2.</source>
        <translation>«%1» non si legge come un tempo; scrivere ad esempio 4:30, 25 o %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a time of day, not a span; write a span such as %2.</source>
        <translation>«%1» è un’ora del giorno, non una durata; scrivere una durata come %2.</translation>
    </message>
    <message>
        <source>Write a time of day, such as %1.</source>
        <translation>Scrivere un’ora del giorno, ad esempio %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not read as a time of day; write for example %2.</source>
        <translation>«%1» non si legge come un’ora del giorno; scrivere ad esempio %2.</translation>
    </message>
    <message>
        <source>The hour of a time of day goes from 0 to 23.</source>
        <translation>L’ora va da 0 a 23.</translation>
    </message>
    <message>
        <source>With am or pm the hour goes from 1 to 12.</source>
        <translation>Con am o pm l’ora va da 1 a 12.</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>%1 needs a graphical desktop to show its icon, but %2.
</source>
        <translation>%1 ha bisogno di un desktop grafico per mostrare la sua icona, ma %2.
</translation>
    </message>
    <message>
        <source>none could be opened</source>
        <translation>non è stato possibile aprirne nessuno</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>non è impostata né DISPLAY né WAYLAND_DISPLAY</translation>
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
        <translation>Uso: %1 [-dN] [-hN] [-mN] [-sN]
Un timer per il conto alla rovescia nell&apos;area di notifica. N va attaccato alla
sua opzione e può avere decimali (-h1.5). Per ogni opzione conta l&apos;ultimo
valore (-m5 -m3 sono 3 minuti); opzioni diverse si sommano, e un totale
maggiore di 0 avvia il conto alla rovescia.

  -dN        giorni
  -hN        ore
  -mN        minuti
  -sN        secondi
  --help     mostra questo testo ed esce
  --version  mostra la versione ed esce

Esempi:
  %1 -m5         cinque minuti
  %1 -h1 -m30    un&apos;ora e mezza
</translation>
    </message>
    <message>
        <source>%1: ignored %2; write each number joined to its option, as in -m5 or -h1.5
</source>
        <translation>%1: ignorato %2; scrivi ogni numero attaccato alla sua opzione, come -m5 o -h1.5
</translation>
    </message>
</context>
<context>
    <name>TimeEntry</name>
    <message>
        <source>Set time - %1</source>
        <translation>Imposta tempo - %1</translation>
    </message>
    <message>
        <source>4:30, 25 or %1</source>
        <translation>4:30, 25 o %1</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Tempo:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
</context>
<context>
    <name>TimerApp</name>
    <message>
        <source>Time is up!</source>
        <translation>Tempo scaduto!</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>TimerDBus</name>
    <message>
        <source>%1 seconds more would pass the longest span the timer holds</source>
        <translation>Altri %1 secondi supererebbero la durata massima che il timer può contenere</translation>
    </message>
    <message>
        <source>There is no preset named &quot;%1&quot;</source>
        <translation>Non esiste una preimpostazione di nome «%1»</translation>
    </message>
    <message>
        <source>Too many commands are waiting for the timer; try again later</source>
        <translation>Troppi comandi in attesa del timer; riprova più tardi</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not read as a time: %2</source>
        <translation>«%1» non si legge come un tempo: %2</translation>
    </message>
</context>
<context>
    <name>TimerList</name>
    <message>
        <source>Timer %1</source>
        <translation>Timer %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of the timers left by the last run cannot be read; the others go on.
</source>
        <translation>
            <numerusform>%1: %n dei timer lasciati dall&apos;ultima esecuzione non è leggibile; gli altri continuano.
</numerusform>
            <numerusform>%1: %n dei timer lasciati dall&apos;ultima esecuzione non sono leggibili; gli altri continuano.
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimerListPage</name>
    <message>
        <source>Counting</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Time is up!</source>
        <translation>Tempo scaduto!</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Fermo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tempo rimasto</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Timer</translation>
    </message>
</context>
<context>
    <name>TimerPage</name>
    <message>
        <source>Days</source>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>days</source>
        <translation>giorni</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ore</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
</context>
<context>
    <name>TimersDBus</name>
    <message>
        <source>There is no timer at %1</source>
        <translation>Non c’è alcun timer in %1</translation>
    </message>
    <message>
        <source>%1 is the first timer, which cannot be removed; Reset stops it</source>
        <translation>%1 è il primo timer, che non si può rimuovere; Reset lo ferma</translation>
    </message>
    <message>
        <source>%1 seconds is not a span a timer holds (1 second to 24855 days)</source>
        <translation>%1 secondi non è una durata valida per un timer (da 1 secondo a 24855 giorni)</translation>
    </message>
    <message numerus="yes">
        <source>At most %n timers can count at once.</source>
        <translation>
            <numerusform>Al massimo %n timer può contare alla volta.</numerusform>
            <numerusform>Al massimo %n timer possono contare alla volta.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Timer is not active!</source>
        <translation>Il timer non è attivo!</translation>
    </message>
</context>
</TS>
