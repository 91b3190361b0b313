<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutBox</name>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: not a bitmap</source>
        <translation>Kan de afbeelding ‘%1’ niet laden: het is geen bitmap</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Setup...</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>Set/add 1 min</source>
        <translation>1 min instellen/erbij</translation>
    </message>
    <message>
        <source>Set/add 1 minute to current timer</source>
        <translation>De timer op 1 minuut zetten of er 1 minuut bij doen</translation>
    </message>
    <message>
        <source>Set/add 10 min</source>
        <translation>10 min instellen/erbij</translation>
    </message>
    <message>
        <source>Set/add 10 minutes to current timer</source>
        <translation>De timer op 10 minuten zetten of er 10 minuten bij doen</translation>
    </message>
    <message>
        <source>Set/add 1 hour</source>
        <translation>1 uur instellen/erbij</translation>
    </message>
    <message>
        <source>Set/add 1 hour to current timer</source>
        <translation>De timer op 1 uur zetten of er 1 uur bij doen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Pause timer</source>
        <translation>De timer pauzeren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>De timer starten</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetten</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>De timer resetten</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Over…</translation>
    </message>
    <message>
        <source>Contents...</source>
        <translation>Inhoud…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Exit|Quits the application</source>
        <translation>Afsluiten|Sluit het programma af</translation>
    </message>
    <message>
        <source>Save as preset...</source>
        <translation>Opslaan als voorinstelling…</translation>
    </message>
    <message>
        <source>Set time...</source>
        <translation>Tijd instellen…</translation>
    </message>
    <message>
        <source>Type a time and start the timer with it</source>
        <translation>Een tijd typen en de timer ermee starten</translation>
    </message>
    <message>
        <source>New timer...</source>
        <translation>Nieuwe timer…</translation>
    </message>
    <message>
        <source>Add a timer beside this one and start it</source>
        <translation>Nog een timer toevoegen en starten</translation>
    </message>
</context>
<context>
    <name>AlarmNotification</name>
    <message>
        <source>Time is up!</source>
        <translation>De tijd is om!</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Snooze %1 min</source>
        <translation>Sluimeren %1 min</translation>
    </message>
</context>
<context>
    <name>AlarmOptions</name>
    <message>
        <source>Keep the alarm until I dismiss it</source>
        <translation>Het alarm laten staan tot ik het wegklik</translation>
    </message>
    <message>
        <source>Repeat the sound every %1 seconds</source>
        <translation>Het geluid elke %1 seconden herhalen</translation>
    </message>
</context>
<context>
    <name>ApplicationAdaptor</name>
    <message>
        <source>%1 opens no files</source>
        <translation>%1 opent geen bestanden</translation>
    </message>
    <message>
        <source>No action named &quot;%1&quot;; the actions are %2</source>
        <translation>Geen actie met de naam &quot;%1&quot;; de acties zijn %2</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; takes no parameter</source>
        <translation>De actie &quot;%1&quot; heeft geen parameter</translation>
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
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (paused)</source>
        <translation>%1 (gepauzeerd)</translation>
    </message>
    <message>
        <source>ALARM! Time is up!</source>
        <translation>ALARM! De tijd is om!</translation>
    </message>
    <message>
        <source>Timer is stopped!</source>
        <translation>De timer staat stil!</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 d</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 u</translation>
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
        <translation>d dag dagen | u uur | min minuut minuten | s sec seconde seconden</translation>
    </message>
    <message>
        <source>am a.m. | pm p.m.</source>
        <comment>Words of a 12-hour time such as &quot;2:30 pm&quot;, written before or after the time: before noon | after noon, each group&apos;s words separated by blanks. Where the language does not use a 12-hour clock, keep the English words</comment>
        <translation>am a.m. | pm p.m.</translation>
    </message>
    <message>
        <source>at 14:30</source>
        <comment>How one types a time of day for the timer to end at, 14:30 standing for any time: the words before and after it, other ways separated by |, the usual way first; for example &quot;um 14:30 Uhr|um 14:30&quot;. Each way needs a word; do not use a unit word of a span</comment>
        <translation>om 14:30|om 14:30 uur</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: paused, %2</source>
        <translation>%1: gepauzeerd, %2</translation>
    </message>
    <message>
        <source>%1: Time is up!</source>
        <translation>%1: de tijd is om!</translation>
    </message>
    <message>
        <source>%1: stopped</source>
        <translation>%1: gestopt</translation>
    </message>
</context>
<context>
    <name>CountdownRecorder</name>
    <message>
        <source>%1: the countdown left by the last run cannot be read; the timer starts stopped.
</source>
        <translation>%1: het aftellen dat de vorige keer is achtergebleven, is niet leesbaar; de timer begint stil.
</translation>
    </message>
    <message>
        <source>%1: the countdown left by the last run is negative or longer than the timer holds; the timer starts stopped.
</source>
        <translation>%1: het aftellen dat de vorige keer is achtergebleven, is negatief of langer dan de timer aankan; de timer begint stil.
</translation>
    </message>
    <message>
        <source>%1: another copy of the program keeps the countdown record; this one counts on its own.
</source>
        <translation>%1: een andere kopie van het programma houdt het aftelverslag bij; deze telt op zichzelf.
</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Kan het bestand ‘%1’ niet openen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>‘%1’ is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>Failed to set data for value &quot;%1&quot;</source>
        <translation>Kan de waarde ‘%1’ niet opslaan</translation>
    </message>
    <message>
        <source>Failed to get data for value &quot;%1&quot;</source>
        <translation>Kan de waarde ‘%1’ niet lezen</translation>
    </message>
    <message>
        <source>Invalid registry data type: &quot;%1&quot;</source>
        <translation>Ongeldig gegevenstype in het register: ‘%1’</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Fout bij het lezen van de gegevensstroom</translation>
    </message>
    <message>
        <source>Division by zero: the WAV header gives 0 bytes per second</source>
        <translation>Deling door nul: de WAV-header geeft 0 bytes per seconde</translation>
    </message>
    <message>
        <source>Range check error: the WAV sound&apos;s playing time does not fit 32 bits (%1 bytes at %2 bytes per second)</source>
        <translation>Bereikfout: de speelduur van het WAV-geluid past niet in 32 bits (%1 bytes bij %2 bytes per seconde)</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Kestum %1 Setup</source>
        <translation>Kestum %1 – Instellingen</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help database &quot;HTMLHelpDatabase_main&quot; cannot find the file &quot;%1&quot;</source>
        <translation>De hulpdatabase ‘HTMLHelpDatabase_main’ kan het bestand ‘%1’ niet vinden</translation>
    </message>
    <message>
        <source>No web browser could be started for &quot;%1&quot;</source>
        <translation>Kan geen webbrowser starten voor ‘%1’</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Show the progress on the task bar</source>
        <translation>Voortgang in de taakbalk tonen</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Timers</translation>
    </message>
</context>
<context>
    <name>NewTimerDialog</name>
    <message>
        <source>New timer - %1</source>
        <translation>Nieuwe timer - %1</translation>
    </message>
    <message>
        <source>4:30, 25 or %1</source>
        <translation>4:30, 25 of %1</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Tijd:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message numerus="yes">
        <source>At most %n timers can count at once.</source>
        <translation>
            <numerusform>Er kan hoogstens %n timer tegelijk lopen.</numerusform>
            <numerusform>Er kunnen hoogstens %n timers tegelijk lopen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PresetEditor</name>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Voorinstellingen</translation>
    </message>
    <message>
        <source>3m, 1h30m, 25:00</source>
        <translation>3m, 1h30m, 25:00</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Give the preset a name.</source>
        <translation>Geef de voorinstelling een naam.</translation>
    </message>
    <message>
        <source>New preset</source>
        <translation>Nieuwe voorinstelling</translation>
    </message>
</context>
<context>
    <name>ResumeCheckBox</name>
    <message>
        <source>Resume a running countdown when %1 starts</source>
        <translation>Lopend aftellen hervatten als %1 start</translation>
    </message>
</context>
<context>
    <name>SavePresetDialog</name>
    <message>
        <source>Save as preset</source>
        <translation>Opslaan als voorinstelling</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>There are %1 presets already: remove one on the Setup page first.</source>
        <translation>Er zijn al %1 voorinstellingen: verwijder er eerst een op de pagina Instellingen.</translation>
    </message>
    <message>
        <source>Give the preset a name.</source>
        <translation>Geef de voorinstelling een naam.</translation>
    </message>
</context>
<context>
    <name>SetupDialog</name>
    <message>
        <source>Sound filename</source>
        <translation>Geluidsbestand</translation>
    </message>
    <message>
        <source>Test sound...</source>
        <translation>Geluid testen…</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Sound filename</source>
        <translation>Geluidsbestand</translation>
    </message>
    <message>
        <source>Choose sound file...</source>
        <translation>Geluidsbestand kiezen…</translation>
    </message>
    <message>
        <source>Test sound...</source>
        <translation>Geluid testen…</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Voorinstellingen</translation>
    </message>
    <message>
        <source>Presets...</source>
        <translation>Voorinstellingen…</translation>
    </message>
</context>
<context>
    <name>SpanReason</name>
    <message>
        <source>Type a time such as 4:30, 25 (minutes) or %1.</source>
        <translation>Typ een tijd, zoals 4:30, 25 (minuten) of %1.</translation>
    </message>
    <message>
        <source>A time cannot be negative.</source>
        <translation>Een tijd kan niet negatief zijn.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: whole numbers only, such as %2.</source>
        <translation>‘%1’: alleen hele getallen, zoals %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a unit, such as %2.</source>
        <translation>‘%1’ heeft een eenheid nodig, zoals %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a unit of time; write for example %2.</source>
        <translation>‘%1’ is geen tijdseenheid; schrijf bijvoorbeeld %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: each unit once, from the largest down, such as %2.</source>
        <translation>‘%1’: elke eenheid één keer, van groot naar klein, zoals %2.</translation>
    </message>
    <message>
        <source>Write a clock as 4:30 or 1:30:00, with two digits after each colon.</source>
        <translation>Schrijf de klokvorm als 4:30 of 1:30:00, met twee cijfers na elke dubbele punt.</translation>
    </message>
    <message>
        <source>A clock has hours, minutes and seconds at most, as in 1:30:00.</source>
        <translation>De klokvorm heeft hoogstens uren, minuten en seconden, zoals 1:30:00.</translation>
    </message>
    <message>
        <source>Minutes and seconds after a colon go up to 59.</source>
        <translation>Minuten en seconden na een dubbele punt gaan tot 59.</translation>
    </message>
    <message>
        <source>The time must be longer than nothing.</source>
        <translation>De tijd moet langer dan nul zijn.</translation>
    </message>
    <message>
        <source>That is longer than the timer holds (%1 at most).</source>
        <translation>Dat is langer dan de timer aankan (hoogstens %1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not read as a time; write for example 4:30, 25 or %2.</source>
        <translation>‘%1’ is niet als tijd te lezen; schrijf bijvoorbeeld 4:30, 25 of %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a time of day, not a span; write a span such as %2.</source>
        <translation>‘%1’ is een tijdstip, geen duur; schrijf een duur zoals %2.</translation>
    </message>
    <message>
        <source>Write a time of day, such as %1.</source>
        <translation>Schrijf een tijdstip, bijvoorbeeld %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not read as a time of day; write for example %2.</source>
        <translation>‘%1’ is niet als tijdstip te lezen; schrijf bijvoorbeeld %2.</translation>
    </message>
    <message>
        <source>The hour of a time of day goes from 0 to 23.</source>
        <translation>Het uur gaat van 0 tot 23.</translation>
    </message>
    <message>
        <source>With am or pm the hour goes from 1 to 12.</source>
        <translation>Met am of pm gaat het uur van 1 tot 12.</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>%1 needs a graphical desktop to show its icon, but %2.
</source>
        <translation>%1 heeft een grafische desktop nodig om zijn pictogram te tonen, maar %2.
</translation>
    </message>
    <message>
        <source>none could be opened</source>
        <translation>er kon er geen worden geopend</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>DISPLAY en WAYLAND_DISPLAY zijn geen van beide ingesteld</translation>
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
        <translation>Gebruik: %1 [-dN] [-hN] [-mN] [-sN]
Een aftel-timer in het systeemvak. N staat direct achter zijn optie en mag
decimalen hebben (-h1.5). Per optie telt de laatste waarde (-m5 -m3 is 3
minuten); verschillende opties worden opgeteld, en een totaal boven 0 start
het aftellen.

  -dN        dagen
  -hN        uren
  -mN        minuten
  -sN        seconden
  --help     deze tekst tonen en afsluiten
  --version  de versie tonen en afsluiten

Voorbeelden:
  %1 -m5         vijf minuten
  %1 -h1 -m30    anderhalf uur
</translation>
    </message>
    <message>
        <source>%1: ignored %2; write each number joined to its option, as in -m5 or -h1.5
</source>
        <translation>%1: %2 genegeerd; schrijf elk getal direct achter zijn optie, zoals -m5 of -h1.5
</translation>
    </message>
</context>
<context>
    <name>TimeEntry</name>
    <message>
        <source>Set time - %1</source>
        <translation>Tijd instellen - %1</translation>
    </message>
    <message>
        <source>4:30, 25 or %1</source>
        <translation>4:30, 25 of %1</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Tijd:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
</context>
<context>
    <name>TimerApp</name>
    <message>
        <source>Time is up!</source>
        <translation>De tijd is om!</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>TimerDBus</name>
    <message>
        <source>%1 seconds more would pass the longest span the timer holds</source>
        <translation>Nog %1 seconden erbij gaat voorbij de langste duur die de timer aankan</translation>
    </message>
    <message>
        <source>There is no preset named &quot;%1&quot;</source>
        <translation>Er is geen voorinstelling met de naam ‘%1’</translation>
    </message>
    <message>
        <source>Too many commands are waiting for the timer; try again later</source>
        <translation>Er wachten te veel opdrachten op de timer; probeer het later opnieuw</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not read as a time: %2</source>
        <translation>‘%1’ is niet als tijd te lezen: %2</translation>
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
            <numerusform>%1: %n van de timers van de vorige keer is niet te lezen; de andere lopen door.
</numerusform>
            <numerusform>%1: %n van de timers van de vorige keer zijn niet te lezen; de andere lopen door.
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimerListPage</name>
    <message>
        <source>Counting</source>
        <translation>Loopt</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Time is up!</source>
        <translation>De tijd is om!</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Resterend</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Toestand</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Timers</translation>
    </message>
</context>
<context>
    <name>TimerPage</name>
    <message>
        <source>Days</source>
        <translation>Dagen</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dagen</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Uren</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>uren</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconden</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconden</translation>
    </message>
</context>
<context>
    <name>TimersDBus</name>
    <message>
        <source>There is no timer at %1</source>
        <translation>Er is geen timer op %1</translation>
    </message>
    <message>
        <source>%1 is the first timer, which cannot be removed; Reset stops it</source>
        <translation>%1 is de eerste timer en kan niet worden verwijderd; Reset zet hem stil</translation>
    </message>
    <message>
        <source>%1 seconds is not a span a timer holds (1 second to 24855 days)</source>
        <translation>%1 seconden is geen tijdsduur die een timer aankan (1 seconde tot 24855 dagen)</translation>
    </message>
    <message numerus="yes">
        <source>At most %n timers can count at once.</source>
        <translation>
            <numerusform>Er kan hoogstens %n timer tegelijk lopen.</numerusform>
            <numerusform>Er kunnen hoogstens %n timers tegelijk lopen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Timer is not active!</source>
        <translation>De timer is niet actief!</translation>
    </message>
</context>
</TS>
