<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutBox</name>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: not a bitmap</source>
        <translation>Impossible de charger l’image «&#xa0;%1&#xa0;»&#xa0;: ce n’est pas un fichier bitmap</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Setup...</source>
        <translation>Configurer…</translation>
    </message>
    <message>
        <source>Set/add 1 min</source>
        <translation>Régler/ajouter 1 min</translation>
    </message>
    <message>
        <source>Set/add 1 minute to current timer</source>
        <translation>Régler le minuteur sur 1 minute ou y ajouter 1 minute</translation>
    </message>
    <message>
        <source>Set/add 10 min</source>
        <translation>Régler/ajouter 10 min</translation>
    </message>
    <message>
        <source>Set/add 10 minutes to current timer</source>
        <translation>Régler le minuteur sur 10 minutes ou y ajouter 10 minutes</translation>
    </message>
    <message>
        <source>Set/add 1 hour</source>
        <translation>Régler/ajouter 1 h</translation>
    </message>
    <message>
        <source>Set/add 1 hour to current timer</source>
        <translation>Régler le minuteur sur 1 heure ou y ajouter 1 heure</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pause timer</source>
        <translation>Mettre le minuteur en pause</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Démarrer le minuteur</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>Réinitialiser le minuteur</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos…</translation>
    </message>
    <message>
        <source>Contents...</source>
        <translation>Sommaire…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit|Quits the application</source>
        <translation>Quitter|Quitte l’application</translation>
    </message>
    <message>
        <source>Save as preset...</source>
        <translation>Enregistrer comme préréglage…</translation>
    </message>
    <message>
        <source>Set time...</source>
        <translation>Régler le temps…</translation>
    </message>
    <message>
        <source>Type a time and start the timer with it</source>
        <translation>Saisir un temps et lancer le minuteur avec</translation>
    </message>
    <message>
        <source>New timer...</source>
        <translation>Nouveau minuteur…</translation>
    </message>
    <message>
        <source>Add a timer beside this one and start it</source>
        <translation>Ajouter un autre minuteur et le démarrer</translation>
    </message>
</context>
<context>
    <name>AlarmNotification</name>
    <message>
        <source>Time is up!</source>
        <translation>Le temps est écoulé&#xa0;!</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Relancer</translation>
    </message>
    <message>
        <source>Snooze %1 min</source>
        <translation>Rappel dans %1 min</translation>
    </message>
</context>
<context>
    <name>AlarmOptions</name>
    <message>
        <source>Keep the alarm until I dismiss it</source>
        <translation>Garder l’alarme jusqu’à ce que je la ferme</translation>
    </message>
    <message>
        <source>Repeat the sound every %1 seconds</source>
        <translation>Répéter le son toutes les %1 secondes</translation>
    </message>
</context>
<context>
    <name>ApplicationAdaptor</name>
    <message>
        <source>%1 opens no files</source>
        <translation>%1 n’ouvre aucun fichier</translation>
    </message>
    <message>
        <source>No action named &quot;%1&quot;; the actions are %2</source>
        <translation>Aucune action nommée «&#xa0;%1&#xa0;»&#xa0;; les actions sont %2</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; takes no parameter</source>
        <translation>L’action «&#xa0;%1&#xa0;» ne prend aucun paramètre</translation>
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
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (paused)</source>
        <translation>%1 (en pause)</translation>
    </message>
    <message>
        <source>ALARM! Time is up!</source>
        <translation>ALARME&#xa0;! Le temps est écoulé&#xa0;!</translation>
    </message>
    <message>
        <source>Timer is stopped!</source>
        <translation>Le minuteur est arrêté&#xa0;!</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 j</translation>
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
        <translation>j jour jours | h heure heures | min mn minute minutes | s sec seconde secondes</translation>
    </message>
    <message>
        <source>am a.m. | pm p.m.</source>
        <comment>Words of a 12-hour time such as &quot;2:30 pm&quot;, written before or after the time: before noon | after noon, each group&apos;s words separated by blanks. Where the language does not use a 12-hour clock, keep the English words</comment>
        <translation>am a.m. | pm p.m.</translation>
    </message>
    <message>
        <source>at 14:30</source>
        <comment>How one types a time of day for the timer to end at, 14:30 standing for any time: the words before and after it, other ways separated by |, the usual way first; for example &quot;um 14:30 Uhr|um 14:30&quot;. Each way needs a word; do not use a unit word of a span</comment>
        <translation>à 14:30|a 14:30</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: paused, %2</source>
        <translation>%1&#xa0;: en pause, %2</translation>
    </message>
    <message>
        <source>%1: Time is up!</source>
        <translation>%1&#xa0;: le temps est écoulé&#xa0;!</translation>
    </message>
    <message>
        <source>%1: stopped</source>
        <translation>%1&#xa0;: arrêté</translation>
    </message>
</context>
<context>
    <name>CountdownRecorder</name>
    <message>
        <source>%1: the countdown left by the last run cannot be read; the timer starts stopped.
</source>
        <translation>%1&#xa0;: le décompte laissé par la dernière exécution est illisible&#xa0;; le minuteur démarre arrêté.
</translation>
    </message>
    <message>
        <source>%1: the countdown left by the last run is negative or longer than the timer holds; the timer starts stopped.
</source>
        <translation>%1&#xa0;: le décompte laissé par la dernière exécution est négatif ou plus long que ce que le minuteur peut tenir&#xa0;; le minuteur démarre arrêté.
</translation>
    </message>
    <message>
        <source>%1: another copy of the program keeps the countdown record; this one counts on its own.
</source>
        <translation>%1 : une autre instance du programme tient le relevé du compte à rebours ; celle-ci compte de son côté.
</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Impossible d’ouvrir le fichier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>Failed to set data for value &quot;%1&quot;</source>
        <translation>Impossible d’enregistrer la valeur «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Failed to get data for value &quot;%1&quot;</source>
        <translation>Impossible de lire la valeur «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Invalid registry data type: &quot;%1&quot;</source>
        <translation>Type de données non valide dans le registre&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Erreur de lecture du flux</translation>
    </message>
    <message>
        <source>Division by zero: the WAV header gives 0 bytes per second</source>
        <translation>Division par zéro&#xa0;: l’en-tête WAV indique 0 octet par seconde</translation>
    </message>
    <message>
        <source>Range check error: the WAV sound&apos;s playing time does not fit 32 bits (%1 bytes at %2 bytes per second)</source>
        <translation>Erreur de plage&#xa0;: la durée du son WAV ne tient pas sur 32 bits (%1 octets à %2 octets par seconde)</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Kestum %1 Setup</source>
        <translation>Kestum %1 – Configuration</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minuteur</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help database &quot;HTMLHelpDatabase_main&quot; cannot find the file &quot;%1&quot;</source>
        <translation>La base d’aide «&#xa0;HTMLHelpDatabase_main&#xa0;» ne trouve pas le fichier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>No web browser could be started for &quot;%1&quot;</source>
        <translation>Aucun navigateur web n’a pu être lancé pour «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Show the progress on the task bar</source>
        <translation>Afficher la progression dans la barre des tâches</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Minuteurs</translation>
    </message>
</context>
<context>
    <name>NewTimerDialog</name>
    <message>
        <source>New timer - %1</source>
        <translation>Nouveau minuteur - %1</translation>
    </message>
    <message>
        <source>4:30, 25 or %1</source>
        <translation>4:30, 25 ou %1</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Temps&#xa0;:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message numerus="yes">
        <source>At most %n timers can count at once.</source>
        <translation>
            <numerusform>Au plus %n minuteur peut tourner à la fois.</numerusform>
            <numerusform>Au plus %n minuteurs peuvent tourner à la fois.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PresetEditor</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>3m, 1h30m, 25:00</source>
        <translation>3m, 1h30m, 25:00</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Give the preset a name.</source>
        <translation>Donnez un nom au préréglage.</translation>
    </message>
    <message>
        <source>New preset</source>
        <translation>Nouveau préréglage</translation>
    </message>
</context>
<context>
    <name>ResumeCheckBox</name>
    <message>
        <source>Resume a running countdown when %1 starts</source>
        <translation>Reprendre un décompte en cours au démarrage de %1</translation>
    </message>
</context>
<context>
    <name>SavePresetDialog</name>
    <message>
        <source>Save as preset</source>
        <translation>Enregistrer comme préréglage</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>There are %1 presets already: remove one on the Setup page first.</source>
        <translation>Il y a déjà %1 préréglages : supprimez-en d’abord un dans la page Configuration.</translation>
    </message>
    <message>
        <source>Give the preset a name.</source>
        <translation>Donnez un nom au préréglage.</translation>
    </message>
</context>
<context>
    <name>SetupDialog</name>
    <message>
        <source>Sound filename</source>
        <translation>Fichier son</translation>
    </message>
    <message>
        <source>Test sound...</source>
        <translation>Tester le son…</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Sound filename</source>
        <translation>Fichier son</translation>
    </message>
    <message>
        <source>Choose sound file...</source>
        <translation>Choisir un fichier son…</translation>
    </message>
    <message>
        <source>Test sound...</source>
        <translation>Tester le son…</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Presets...</source>
        <translation>Préréglages…</translation>
    </message>
</context>
<context>
    <name>SpanReason</name>
    <message>
        <source>Type a time such as 4:30, 25 (minutes) or %1.</source>
        <translation>Saisissez un temps, par exemple 4:30, 25 (minutes) ou %1.</translation>
    </message>
    <message>
        <source>A time cannot be negative.</source>
        <translation>Un temps ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: whole numbers only, such as %2.</source>
        <translation>« %1 » : nombres entiers uniquement, par exemple %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a unit, such as %2.</source>
        <translation>« %1 » a besoin d’une unité, par exemple %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a unit of time; write for example %2.</source>
        <translation>« %1 » n’est pas une unité de temps ; écrivez par exemple %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: each unit once, from the largest down, such as %2.</source>
        <translation>« %1 » : chaque unité une seule fois, de la plus grande à la plus petite, par exemple %2.</translation>
    </message>
    <message>
        <source>Write a clock as 4:30 or 1:30:00, with two digits after each colon.</source>
        <translation>Écrivez la forme horaire comme 4:30 ou 1:30:00, avec deux chiffres après chaque deux-points.</translation>
    </message>
    <message>
        <source>A clock has hours, minutes and seconds at most, as in 1:30:00.</source>
        <translation>La forme horaire a au plus heures, minutes et secondes, comme 1:30:00.</translation>
    </message>
    <message>
        <source>Minutes and seconds after a colon go up to 59.</source>
        <translation>Après deux-points, minutes et secondes vont jusqu’à 59.</translation>
    </message>
    <message>
        <source>The time must be longer than nothing.</source>
        <translation>Le temps doit être supérieur à zéro.</translation>
    </message>
    <message>
        <source>That is longer than the timer holds (%1 at most).</source>
        <translation>C’est plus long que ce que le minuteur peut compter (%1 au plus).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not read as a time; write for example 4:30, 25 or %2.</source>
        <translation>« %1 » ne se lit pas comme un temps ; écrivez par exemple 4:30, 25 ou %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a time of day, not a span; write a span such as %2.</source>
        <translation>« %1 » est une heure, pas une durée ; écrivez une durée comme %2.</translation>
    </message>
    <message>
        <source>Write a time of day, such as %1.</source>
        <translation>Écrivez une heure, par exemple %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not read as a time of day; write for example %2.</source>
        <translation>« %1 » ne se lit pas comme une heure ; écrivez par exemple %2.</translation>
    </message>
    <message>
        <source>The hour of a time of day goes from 0 to 23.</source>
        <translation>L’heure va de 0 à 23.</translation>
    </message>
    <message>
        <source>With am or pm the hour goes from 1 to 12.</source>
        <translation>Avec am ou pm, l’heure va de 1 à 12.</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>%1 needs a graphical desktop to show its icon, but %2.
</source>
        <translation>%1 a besoin d’un bureau graphique pour afficher son icône, mais %2.
</translation>
    </message>
    <message>
        <source>none could be opened</source>
        <translation>aucun n’a pu être ouvert</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>ni DISPLAY ni WAYLAND_DISPLAY n’est défini</translation>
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
        <translation>Utilisation&#xa0;: %1 [-dN] [-hN] [-mN] [-sN]
Un minuteur dans la zone de notification. N suit directement son option et peut
avoir des décimales (-h1.5). Pour chaque option, la dernière valeur compte
(-m5 -m3 donne 3 minutes)&#xa0;; des options différentes s’additionnent, et un
total supérieur à 0 lance le compte à rebours.

  -dN        jours
  -hN        heures
  -mN        minutes
  -sN        secondes
  --help     afficher ce texte et quitter
  --version  afficher la version et quitter

Exemples&#xa0;:
  %1 -m5         cinq minutes
  %1 -h1 -m30    une heure et demie
</translation>
    </message>
    <message>
        <source>%1: ignored %2; write each number joined to its option, as in -m5 or -h1.5
</source>
        <translation>%1&#xa0;: ignoré %2&#xa0;; collez chaque nombre à son option, par exemple -m5 ou -h1.5
</translation>
    </message>
</context>
<context>
    <name>TimeEntry</name>
    <message>
        <source>Set time - %1</source>
        <translation>Régler le temps - %1</translation>
    </message>
    <message>
        <source>4:30, 25 or %1</source>
        <translation>4:30, 25 ou %1</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Temps :</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
</context>
<context>
    <name>TimerApp</name>
    <message>
        <source>Time is up!</source>
        <translation>Le temps est écoulé&#xa0;!</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>TimerDBus</name>
    <message>
        <source>%1 seconds more would pass the longest span the timer holds</source>
        <translation>%1 secondes de plus dépasseraient la plus longue durée que le minuteur peut compter</translation>
    </message>
    <message>
        <source>There is no preset named &quot;%1&quot;</source>
        <translation>Aucun préréglage ne s’appelle « %1 »</translation>
    </message>
    <message>
        <source>Too many commands are waiting for the timer; try again later</source>
        <translation>Trop de commandes attendent le minuteur ; réessayez plus tard</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not read as a time: %2</source>
        <translation>« %1 » ne se lit pas comme un temps : %2</translation>
    </message>
</context>
<context>
    <name>TimerList</name>
    <message>
        <source>Timer %1</source>
        <translation>Minuteur %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of the timers left by the last run cannot be read; the others go on.
</source>
        <translation>
            <numerusform>%1&#xa0;: %n des minuteurs laissés par la dernière exécution est illisible&#xa0;; les autres continuent.
</numerusform>
            <numerusform>%1&#xa0;: %n des minuteurs laissés par la dernière exécution sont illisibles&#xa0;; les autres continuent.
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimerListPage</name>
    <message>
        <source>Counting</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Time is up!</source>
        <translation>Le temps est écoulé&#xa0;!</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Minuteurs</translation>
    </message>
</context>
<context>
    <name>TimerPage</name>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
</context>
<context>
    <name>TimersDBus</name>
    <message>
        <source>There is no timer at %1</source>
        <translation>Il n’y a pas de minuteur à %1</translation>
    </message>
    <message>
        <source>%1 is the first timer, which cannot be removed; Reset stops it</source>
        <translation>%1 est le premier minuteur, qui ne peut pas être retiré ; Reset l’arrête</translation>
    </message>
    <message>
        <source>%1 seconds is not a span a timer holds (1 second to 24855 days)</source>
        <translation>%1 secondes n’est pas une durée possible pour un minuteur (de 1 seconde à 24855 jours)</translation>
    </message>
    <message numerus="yes">
        <source>At most %n timers can count at once.</source>
        <translation>
            <numerusform>Au plus %n minuteur peut tourner à la fois.</numerusform>
            <numerusform>Au plus %n minuteurs peuvent tourner à la fois.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Timer is not active!</source>
        <translation>Le minuteur n’est pas actif&#xa0;!</translation>
    </message>
</context>
</TS>
