<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: not a bitmap</source>
        <translation>No se puede cargar la imagen «%1»: no es un mapa de bits</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Setup...</source>
        <translation>Configurar…</translation>
    </message>
    <message>
        <source>Set/add 1 min</source>
        <translation>Poner/añadir 1 min</translation>
    </message>
    <message>
        <source>Set/add 1 minute to current timer</source>
        <translation>Poner el temporizador en 1 minuto o añadirle 1 minuto</translation>
    </message>
    <message>
        <source>Set/add 10 min</source>
        <translation>Poner/añadir 10 min</translation>
    </message>
    <message>
        <source>Set/add 10 minutes to current timer</source>
        <translation>Poner el temporizador en 10 minutos o añadirle 10 minutos</translation>
    </message>
    <message>
        <source>Set/add 1 hour</source>
        <translation>Poner/añadir 1 hora</translation>
    </message>
    <message>
        <source>Set/add 1 hour to current timer</source>
        <translation>Poner el temporizador en 1 hora o añadirle 1 hora</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Pause timer</source>
        <translation>Pausar el temporizador</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Iniciar el temporizador</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>Reiniciar el temporizador</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de…</translation>
    </message>
    <message>
        <source>Contents...</source>
        <translation>Contenido…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Exit|Quits the application</source>
        <translation>Salir|Cierra el programa</translation>
    </message>
    <message>
        <source>Save as preset...</source>
        <translation>Guardar como preajuste…</translation>
    </message>
    <message>
        <source>Set time...</source>
        <translation>Fijar tiempo…</translation>
    </message>
    <message>
        <source>Type a time and start the timer with it</source>
        <translation>Escribir un tiempo e iniciar el temporizador con él</translation>
    </message>
    <message>
        <source>New timer...</source>
        <translation>Nuevo temporizador…</translation>
    </message>
    <message>
        <source>Add a timer beside this one and start it</source>
        <translation>Añadir otro temporizador e iniciarlo</translation>
    </message>
</context>
<context>
    <name>AlarmNotification</name>
    <message>
        <source>Time is up!</source>
        <translation>¡Se acabó el tiempo!</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Volver a empezar</translation>
    </message>
    <message>
        <source>Snooze %1 min</source>
        <translation>Posponer %1 min</translation>
    </message>
</context>
<context>
    <name>AlarmOptions</name>
    <message>
        <source>Keep the alarm until I dismiss it</source>
        <translation>Mantener la alarma hasta que la descarte</translation>
    </message>
    <message>
        <source>Repeat the sound every %1 seconds</source>
        <translation>Repetir el sonido cada %1 segundos</translation>
    </message>
</context>
<context>
    <name>ApplicationAdaptor</name>
    <message>
        <source>%1 opens no files</source>
        <translation>%1 no abre archivos</translation>
    </message>
    <message>
        <source>No action named &quot;%1&quot;; the actions are %2</source>
        <translation>No hay ninguna acción llamada &quot;%1&quot;; las acciones son %2</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; takes no parameter</source>
        <translation>La acción &quot;%1&quot; no admite parámetros</translation>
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
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (paused)</source>
        <translation>%1 (en pausa)</translation>
    </message>
    <message>
        <source>ALARM! Time is up!</source>
        <translation>¡ALARMA! ¡Se acabó el tiempo!</translation>
    </message>
    <message>
        <source>Timer is stopped!</source>
        <translation>¡El temporizador está detenido!</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 d</translation>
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
        <translation>d día días dia dias | h hora horas | min minuto minutos | s seg segundo segundos</translation>
    </message>
    <message>
        <source>am a.m. | pm p.m.</source>
        <comment>Words of a 12-hour time such as &quot;2:30 pm&quot;, written before or after the time: before noon | after noon, each group&apos;s words separated by blanks. Where the language does not use a 12-hour clock, keep the English words</comment>
        <translation>am a.m. | pm p.m.</translation>
    </message>
    <message>
        <source>at 14:30</source>
        <comment>How one types a time of day for the timer to end at, 14:30 standing for any time: the words before and after it, other ways separated by |, the usual way first; for example &quot;um 14:30 Uhr|um 14:30&quot;. Each way needs a word; do not use a unit word of a span</comment>
        <translation>a las 14:30|a la 14:30|a 14:30</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: paused, %2</source>
        <translation>%1: en pausa, %2</translation>
    </message>
    <message>
        <source>%1: Time is up!</source>
        <translation>%1: ¡se acabó el tiempo!</translation>
    </message>
    <message>
        <source>%1: stopped</source>
        <translation>%1: detenido</translation>
    </message>
</context>
<context>
    <name>CountdownRecorder</name>
    <message>
        <source>%1: the countdown left by the last run cannot be read; the timer starts stopped.
</source>
        <translation>%1: no se puede leer la cuenta atrás que dejó la última ejecución; el temporizador empieza detenido.
</translation>
    </message>
    <message>
        <source>%1: the countdown left by the last run is negative or longer than the timer holds; the timer starts stopped.
</source>
        <translation>%1: la cuenta atrás que dejó la última ejecución es negativa o más larga de lo que admite el temporizador; el temporizador empieza detenido.
</translation>
    </message>
    <message>
        <source>%1: another copy of the program keeps the countdown record; this one counts on its own.
</source>
        <translation>%1: otra instancia del programa lleva el registro de la cuenta atrás; esta cuenta por su cuenta.
</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>No se puede abrir el archivo «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>Failed to set data for value &quot;%1&quot;</source>
        <translation>No se pudo guardar el valor «%1»</translation>
    </message>
    <message>
        <source>Failed to get data for value &quot;%1&quot;</source>
        <translation>No se pudo leer el valor «%1»</translation>
    </message>
    <message>
        <source>Invalid registry data type: &quot;%1&quot;</source>
        <translation>Tipo de dato no válido en el registro: «%1»</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Error al leer el flujo de datos</translation>
    </message>
    <message>
        <source>Division by zero: the WAV header gives 0 bytes per second</source>
        <translation>División por cero: la cabecera WAV indica 0 bytes por segundo</translation>
    </message>
    <message>
        <source>Range check error: the WAV sound&apos;s playing time does not fit 32 bits (%1 bytes at %2 bytes per second)</source>
        <translation>Error de rango: la duración del sonido WAV no cabe en 32 bits (%1 bytes a %2 bytes por segundo)</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Kestum %1 Setup</source>
        <translation>Kestum %1 – Configuración</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Help database &quot;HTMLHelpDatabase_main&quot; cannot find the file &quot;%1&quot;</source>
        <translation>La base de datos de ayuda «HTMLHelpDatabase_main» no encuentra el archivo «%1»</translation>
    </message>
    <message>
        <source>No web browser could be started for &quot;%1&quot;</source>
        <translation>No se pudo abrir ningún navegador web para «%1»</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Show the progress on the task bar</source>
        <translation>Mostrar el progreso en la barra de tareas</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Temporizadores</translation>
    </message>
</context>
<context>
    <name>NewTimerDialog</name>
    <message>
        <source>New timer - %1</source>
        <translation>Nuevo temporizador - %1</translation>
    </message>
    <message>
        <source>4:30, 25 or %1</source>
        <translation>4:30, 25 o %1</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Tiempo:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message numerus="yes">
        <source>At most %n timers can count at once.</source>
        <translation>
            <numerusform>Como máximo puede contar %n temporizador a la vez.</numerusform>
            <numerusform>Como máximo pueden contar %n temporizadores a la vez.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PresetEditor</name>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>3m, 1h30m, 25:00</source>
        <translation>3m, 1h30m, 25:00</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Give the preset a name.</source>
        <translation>Dé un nombre al preajuste.</translation>
    </message>
    <message>
        <source>New preset</source>
        <translation>Nuevo preajuste</translation>
    </message>
</context>
<context>
    <name>ResumeCheckBox</name>
    <message>
        <source>Resume a running countdown when %1 starts</source>
        <translation>Continuar la cuenta atrás en curso al iniciar %1</translation>
    </message>
</context>
<context>
    <name>SavePresetDialog</name>
    <message>
        <source>Save as preset</source>
        <translation>Guardar como preajuste</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>There are %1 presets already: remove one on the Setup page first.</source>
        <translation>Ya hay %1 preajustes: quite primero uno en la página Configuración.</translation>
    </message>
    <message>
        <source>Give the preset a name.</source>
        <translation>Dé un nombre al preajuste.</translation>
    </message>
</context>
<context>
    <name>SetupDialog</name>
    <message>
        <source>Sound filename</source>
        <translation>Archivo de sonido</translation>
    </message>
    <message>
        <source>Test sound...</source>
        <translation>Probar sonido…</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Sound filename</source>
        <translation>Archivo de sonido</translation>
    </message>
    <message>
        <source>Choose sound file...</source>
        <translation>Elegir archivo de sonido…</translation>
    </message>
    <message>
        <source>Test sound...</source>
        <translation>Probar sonido…</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>Presets...</source>
        <translation>Preajustes…</translation>
    </message>
</context>
<context>
    <name>SpanReason</name>
    <message>
        <source>Type a time such as 4:30, 25 (minutes) or %1.</source>
        <translation>Escriba un tiempo, como 4:30, 25 (minutos) o %1.</translation>
    </message>
    <message>
        <source>A time cannot be negative.</source>
        <translation>Un tiempo no puede ser negativo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: whole numbers only, such as %2.</source>
        <translation>«%1»: solo números enteros, como %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a unit, such as %2.</source>
        <translation>«%1» necesita una unidad, como %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a unit of time; write for example %2.</source>
        <translation>«%1» no es una unidad de tiempo; escriba por ejemplo %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: each unit once, from the largest down, such as %2.</source>
        <translation>«%1»: cada unidad una vez, de la mayor a la menor, como %2.</translation>
    </message>
    <message>
        <source>Write a clock as 4:30 or 1:30:00, with two digits after each colon.</source>
        <translation>Escriba la forma de reloj como 4:30 o 1:30:00, con dos cifras tras cada dos puntos.</translation>
    </message>
    <message>
        <source>A clock has hours, minutes and seconds at most, as in 1:30:00.</source>
        <translation>La forma de reloj tiene como mucho horas, minutos y segundos, como 1:30:00.</translation>
    </message>
    <message>
        <source>Minutes and seconds after a colon go up to 59.</source>
        <translation>Tras los dos puntos, minutos y segundos llegan hasta 59.</translation>
    </message>
    <message>
        <source>The time must be longer than nothing.</source>
        <translation>El tiempo debe ser mayor que cero.</translation>
    </message>
    <message>
        <source>That is longer than the timer holds (%1 at most).</source>
        <translation>Es más de lo que admite el temporizador (como máximo %1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not read as a time; write for example 4:30, 25 or %2.</source>
        <translation>«%1» no se entiende como tiempo; escriba por ejemplo 4:30, 25 o %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a time of day, not a span; write a span such as %2.</source>
        <translation>«%1» es una hora del día, no una duración; escriba una duración como %2.</translation>
    </message>
    <message>
        <source>Write a time of day, such as %1.</source>
        <translation>Escriba una hora del día, por ejemplo %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not read as a time of day; write for example %2.</source>
        <translation>«%1» no se entiende como hora del día; escriba por ejemplo %2.</translation>
    </message>
    <message>
        <source>The hour of a time of day goes from 0 to 23.</source>
        <translation>La hora va de 0 a 23.</translation>
    </message>
    <message>
        <source>With am or pm the hour goes from 1 to 12.</source>
        <translation>Con am o pm, la hora va de 1 a 12.</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>%1 needs a graphical desktop to show its icon, but %2.
</source>
        <translation>%1 necesita un escritorio gráfico para mostrar su icono, pero %2.
</translation>
    </message>
    <message>
        <source>none could be opened</source>
        <translation>no se pudo abrir ninguno</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>no está definida ni DISPLAY ni WAYLAND_DISPLAY</translation>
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
Un temporizador en el área de notificación. N va pegado a su opción y puede
llevar decimales (-h1.5). En cada opción cuenta el último valor (-m5 -m3 son 3
minutos); las distintas opciones se suman, y un total mayor que 0 inicia la
cuenta atrás.

  -dN        días
  -hN        horas
  -mN        minutos
  -sN        segundos
  --help     muestra este texto y sale
  --version  muestra la versión y sale

Ejemplos:
  %1 -m5         cinco minutos
  %1 -h1 -m30    una hora y media
</translation>
    </message>
    <message>
        <source>%1: ignored %2; write each number joined to its option, as in -m5 or -h1.5
</source>
        <translation>%1: se ignora %2; escriba cada número pegado a su opción, como en -m5 o -h1.5
</translation>
    </message>
</context>
<context>
    <name>TimeEntry</name>
    <message>
        <source>Set time - %1</source>
        <translation>Fijar tiempo - %1</translation>
    </message>
    <message>
        <source>4:30, 25 or %1</source>
        <translation>4:30, 25 o %1</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Tiempo:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
</context>
<context>
    <name>TimerApp</name>
    <message>
        <source>Time is up!</source>
        <translation>¡Se acabó el tiempo!</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>TimerDBus</name>
    <message>
        <source>%1 seconds more would pass the longest span the timer holds</source>
        <translation>%1 segundos más superarían la mayor duración que admite el temporizador</translation>
    </message>
    <message>
        <source>There is no preset named &quot;%1&quot;</source>
        <translation>No hay ningún preajuste llamado «%1»</translation>
    </message>
    <message>
        <source>Too many commands are waiting for the timer; try again later</source>
        <translation>Hay demasiadas órdenes esperando al temporizador; inténtelo más tarde</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not read as a time: %2</source>
        <translation>«%1» no se entiende como tiempo: %2</translation>
    </message>
</context>
<context>
    <name>TimerList</name>
    <message>
        <source>Timer %1</source>
        <translation>Temporizador %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of the timers left by the last run cannot be read; the others go on.
</source>
        <translation>
            <numerusform>%1: %n de los temporizadores de la última ejecución no se puede leer; los demás siguen.
</numerusform>
            <numerusform>%1: %n de los temporizadores de la última ejecución no se pueden leer; los demás siguen.
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimerListPage</name>
    <message>
        <source>Counting</source>
        <translation>Contando</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Time is up!</source>
        <translation>¡Se acabó el tiempo!</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Temporizadores</translation>
    </message>
</context>
<context>
    <name>TimerPage</name>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
</context>
<context>
    <name>TimersDBus</name>
    <message>
        <source>There is no timer at %1</source>
        <translation>No hay ningún temporizador en %1</translation>
    </message>
    <message>
        <source>%1 is the first timer, which cannot be removed; Reset stops it</source>
        <translation>%1 es el primer temporizador, que no se puede quitar; Reset lo detiene</translation>
    </message>
    <message>
        <source>%1 seconds is not a span a timer holds (1 second to 24855 days)</source>
        <translation>%1 segundos no es un intervalo válido para un temporizador (de 1 segundo a 24855 días)</translation>
    </message>
    <message numerus="yes">
        <source>At most %n timers can count at once.</source>
        <translation>
            <numerusform>Como máximo puede contar %n temporizador a la vez.</numerusform>
            <numerusform>Como máximo pueden contar %n temporizadores a la vez.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Timer is not active!</source>
        <translation>¡El temporizador no está activo!</translation>
    </message>
</context>
</TS>
