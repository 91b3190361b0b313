<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutBox</name>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: not a bitmap</source>
        <translation>Não é possível carregar a imagem “%1”: não é um bitmap</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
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
        <translation>Definir/somar 1 min</translation>
    </message>
    <message>
        <source>Set/add 1 minute to current timer</source>
        <translation>Definir o timer em 1 minuto ou somar 1 minuto</translation>
    </message>
    <message>
        <source>Set/add 10 min</source>
        <translation>Definir/somar 10 min</translation>
    </message>
    <message>
        <source>Set/add 10 minutes to current timer</source>
        <translation>Definir o timer em 10 minutos ou somar 10 minutos</translation>
    </message>
    <message>
        <source>Set/add 1 hour</source>
        <translation>Definir/somar 1 hora</translation>
    </message>
    <message>
        <source>Set/add 1 hour to current timer</source>
        <translation>Definir o timer em 1 hora ou somar 1 hora</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Pause timer</source>
        <translation>Pausar o timer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Iniciar o timer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>Zerar o timer</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Sobre…</translation>
    </message>
    <message>
        <source>Contents...</source>
        <translation>Conteúdo…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Exit|Quits the application</source>
        <translation>Sair|Fecha o programa</translation>
    </message>
    <message>
        <source>Save as preset...</source>
        <translation>Salvar como predefinição…</translation>
    </message>
    <message>
        <source>Set time...</source>
        <translation>Definir tempo…</translation>
    </message>
    <message>
        <source>Type a time and start the timer with it</source>
        <translation>Digitar um tempo e iniciar o timer com ele</translation>
    </message>
    <message>
        <source>New timer...</source>
        <translation>Novo timer…</translation>
    </message>
    <message>
        <source>Add a timer beside this one and start it</source>
        <translation>Adicionar outro timer e iniciá-lo</translation>
    </message>
</context>
<context>
    <name>AlarmNotification</name>
    <message>
        <source>Time is up!</source>
        <translation>O tempo acabou!</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Recomeçar</translation>
    </message>
    <message>
        <source>Snooze %1 min</source>
        <translation>Adiar %1 min</translation>
    </message>
</context>
<context>
    <name>AlarmOptions</name>
    <message>
        <source>Keep the alarm until I dismiss it</source>
        <translation>Manter o alarme até eu dispensá-lo</translation>
    </message>
    <message>
        <source>Repeat the sound every %1 seconds</source>
        <translation>Repetir o som a cada %1 segundos</translation>
    </message>
</context>
<context>
    <name>ApplicationAdaptor</name>
    <message>
        <source>%1 opens no files</source>
        <translation>%1 não abre arquivos</translation>
    </message>
    <message>
        <source>No action named &quot;%1&quot;; the actions are %2</source>
        <translation>Nenhuma ação chamada &quot;%1&quot;; as ações são %2</translation>
    </message>
    <message>
        <source>The action &quot;%1&quot; takes no parameter</source>
        <translation>A ação &quot;%1&quot; não aceita parâmetros</translation>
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
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (paused)</source>
        <translation>%1 (pausado)</translation>
    </message>
    <message>
        <source>ALARM! Time is up!</source>
        <translation>ALARME! O tempo acabou!</translation>
    </message>
    <message>
        <source>Timer is stopped!</source>
        <translation>O timer está parado!</translation>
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
        <translation>d dia dias | h hora horas | min minuto minutos | s seg segundo segundos</translation>
    </message>
    <message>
        <source>am a.m. | pm p.m.</source>
        <comment>Words of a 12-hour time such as &quot;2:30 pm&quot;, written before or after the time: before noon | after noon, each group&apos;s words separated by blanks. Where the language does not use a 12-hour clock, keep the English words</comment>
        <translation>am a.m. | pm p.m.</translation>
    </message>
    <message>
        <source>at 14:30</source>
        <comment>How one types a time of day for the timer to end at, 14:30 standing for any time: the words before and after it, other ways separated by |, the usual way first; for example &quot;um 14:30 Uhr|um 14:30&quot;. Each way needs a word; do not use a unit word of a span</comment>
        <translation>às 14:30|as 14:30|às 14:30h|às 14:30 h</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: paused, %2</source>
        <translation>%1: pausado, %2</translation>
    </message>
    <message>
        <source>%1: Time is up!</source>
        <translation>%1: o tempo acabou!</translation>
    </message>
    <message>
        <source>%1: stopped</source>
        <translation>%1: parado</translation>
    </message>
</context>
<context>
    <name>CountdownRecorder</name>
    <message>
        <source>%1: the countdown left by the last run cannot be read; the timer starts stopped.
</source>
        <translation>%1: não foi possível ler a contagem regressiva deixada pela última execução; o timer começa parado.
</translation>
    </message>
    <message>
        <source>%1: the countdown left by the last run is negative or longer than the timer holds; the timer starts stopped.
</source>
        <translation>%1: a contagem regressiva deixada pela última execução é negativa ou maior do que o timer comporta; o timer começa parado.
</translation>
    </message>
    <message>
        <source>%1: another copy of the program keeps the countdown record; this one counts on its own.
</source>
        <translation>%1: outra instância do programa mantém o registro da contagem regressiva; esta conta por conta própria.
</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Não é possível abrir o arquivo “%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>“%1” não é um número inteiro válido</translation>
    </message>
    <message>
        <source>Failed to set data for value &quot;%1&quot;</source>
        <translation>Falha ao gravar o valor “%1”</translation>
    </message>
    <message>
        <source>Failed to get data for value &quot;%1&quot;</source>
        <translation>Falha ao ler o valor “%1”</translation>
    </message>
    <message>
        <source>Invalid registry data type: &quot;%1&quot;</source>
        <translation>Tipo de dado inválido no registro: “%1”</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Erro ao ler o fluxo de dados</translation>
    </message>
    <message>
        <source>Division by zero: the WAV header gives 0 bytes per second</source>
        <translation>Divisão por zero: o cabeçalho WAV indica 0 bytes por segundo</translation>
    </message>
    <message>
        <source>Range check error: the WAV sound&apos;s playing time does not fit 32 bits (%1 bytes at %2 bytes per second)</source>
        <translation>Erro de intervalo: a duração do som WAV não cabe em 32 bits (%1 bytes a %2 bytes por segundo)</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Kestum %1 Setup</source>
        <translation>Kestum %1 – Configuração</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help database &quot;HTMLHelpDatabase_main&quot; cannot find the file &quot;%1&quot;</source>
        <translation>O banco de dados da ajuda “HTMLHelpDatabase_main” não encontra o arquivo “%1”</translation>
    </message>
    <message>
        <source>No web browser could be started for &quot;%1&quot;</source>
        <translation>Nenhum navegador pôde ser aberto para “%1”</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Show the progress on the task bar</source>
        <translation>Mostrar o progresso na barra de tarefas</translation>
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
        <translation>Novo timer - %1</translation>
    </message>
    <message>
        <source>4:30, 25 or %1</source>
        <translation>4:30, 25 ou %1</translation>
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
            <numerusform>No máximo %n timer pode contar ao mesmo tempo.</numerusform>
            <numerusform>No máximo %n timers podem contar ao mesmo tempo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PresetEditor</name>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Predefinições</translation>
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
        <translation>Duração</translation>
    </message>
    <message>
        <source>Give the preset a name.</source>
        <translation>Dê um nome à predefinição.</translation>
    </message>
    <message>
        <source>New preset</source>
        <translation>Nova predefinição</translation>
    </message>
</context>
<context>
    <name>ResumeCheckBox</name>
    <message>
        <source>Resume a running countdown when %1 starts</source>
        <translation>Retomar a contagem em andamento quando o %1 iniciar</translation>
    </message>
</context>
<context>
    <name>SavePresetDialog</name>
    <message>
        <source>Save as preset</source>
        <translation>Salvar como predefinição</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>There are %1 presets already: remove one on the Setup page first.</source>
        <translation>Já existem %1 predefinições: remova uma na página Configuração primeiro.</translation>
    </message>
    <message>
        <source>Give the preset a name.</source>
        <translation>Dê um nome à predefinição.</translation>
    </message>
</context>
<context>
    <name>SetupDialog</name>
    <message>
        <source>Sound filename</source>
        <translation>Arquivo de som</translation>
    </message>
    <message>
        <source>Test sound...</source>
        <translation>Testar som…</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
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
        <translation>Arquivo de som</translation>
    </message>
    <message>
        <source>Choose sound file...</source>
        <translation>Escolher arquivo de som…</translation>
    </message>
    <message>
        <source>Test sound...</source>
        <translation>Testar som…</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>Presets...</source>
        <translation>Predefinições…</translation>
    </message>
</context>
<context>
    <name>SpanReason</name>
    <message>
        <source>Type a time such as 4:30, 25 (minutes) or %1.</source>
        <translation>Digite um tempo, como 4:30, 25 (minutos) ou %1.</translation>
    </message>
    <message>
        <source>A time cannot be negative.</source>
        <translation>Um tempo não pode ser negativo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: whole numbers only, such as %2.</source>
        <translation>“%1”: apenas números inteiros, como %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a unit, such as %2.</source>
        <translation>“%1” precisa de uma unidade, como %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a unit of time; write for example %2.</source>
        <translation>“%1” não é uma unidade de tempo; escreva por exemplo %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: each unit once, from the largest down, such as %2.</source>
        <translation>“%1”: cada unidade uma vez, da maior para a menor, como %2.</translation>
    </message>
    <message>
        <source>Write a clock as 4:30 or 1:30:00, with two digits after each colon.</source>
        <translation>Escreva a forma de relógio como 4:30 ou 1:30:00, com dois dígitos após cada dois-pontos.</translation>
    </message>
    <message>
        <source>A clock has hours, minutes and seconds at most, as in 1:30:00.</source>
        <translation>A forma de relógio tem no máximo horas, minutos e segundos, como 1:30:00.</translation>
    </message>
    <message>
        <source>Minutes and seconds after a colon go up to 59.</source>
        <translation>Depois dos dois-pontos, minutos e segundos vão até 59.</translation>
    </message>
    <message>
        <source>The time must be longer than nothing.</source>
        <translation>O tempo deve ser maior que zero.</translation>
    </message>
    <message>
        <source>That is longer than the timer holds (%1 at most).</source>
        <translation>Isso é mais longo do que o timer comporta (no máximo %1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not read as a time; write for example 4:30, 25 or %2.</source>
        <translation>“%1” não pode ser lido como tempo; escreva por exemplo 4:30, 25 ou %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a time of day, not a span; write a span such as %2.</source>
        <translation>“%1” é um horário, não uma duração; escreva uma duração como %2.</translation>
    </message>
    <message>
        <source>Write a time of day, such as %1.</source>
        <translation>Escreva um horário, por exemplo %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not read as a time of day; write for example %2.</source>
        <translation>“%1” não pode ser lido como horário; escreva por exemplo %2.</translation>
    </message>
    <message>
        <source>The hour of a time of day goes from 0 to 23.</source>
        <translation>A hora vai de 0 a 23.</translation>
    </message>
    <message>
        <source>With am or pm the hour goes from 1 to 12.</source>
        <translation>Com am ou pm, a hora vai de 1 a 12.</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>%1 needs a graphical desktop to show its icon, but %2.
</source>
        <translation>%1 precisa de um ambiente gráfico para mostrar seu ícone, mas %2.
</translation>
    </message>
    <message>
        <source>none could be opened</source>
        <translation>nenhum pôde ser aberto</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>nem DISPLAY nem WAYLAND_DISPLAY está definida</translation>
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
Um timer de contagem regressiva na área de notificação. N vem colado à sua
opção e pode ter casas decimais (-h1.5). Em cada opção vale o último valor
(-m5 -m3 são 3 minutos); opções diferentes se somam, e um total acima de 0
inicia a contagem regressiva.

  -dN        dias
  -hN        horas
  -mN        minutos
  -sN        segundos
  --help     mostra este texto e sai
  --version  mostra a versão e sai

Exemplos:
  %1 -m5         cinco minutos
  %1 -h1 -m30    uma hora e meia
</translation>
    </message>
    <message>
        <source>%1: ignored %2; write each number joined to its option, as in -m5 or -h1.5
</source>
        <translation>%1: %2 ignorado; escreva cada número colado à sua opção, como em -m5 ou -h1.5
</translation>
    </message>
</context>
<context>
    <name>TimeEntry</name>
    <message>
        <source>Set time - %1</source>
        <translation>Definir tempo - %1</translation>
    </message>
    <message>
        <source>4:30, 25 or %1</source>
        <translation>4:30, 25 ou %1</translation>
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
        <translation>O tempo acabou!</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>TimerDBus</name>
    <message>
        <source>%1 seconds more would pass the longest span the timer holds</source>
        <translation>Mais %1 segundos ultrapassariam a maior duração que o timer comporta</translation>
    </message>
    <message>
        <source>There is no preset named &quot;%1&quot;</source>
        <translation>Não há nenhuma predefinição chamada “%1”</translation>
    </message>
    <message>
        <source>Too many commands are waiting for the timer; try again later</source>
        <translation>Há comandos demais esperando o timer; tente novamente mais tarde</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not read as a time: %2</source>
        <translation>“%1” não pode ser lido como tempo: %2</translation>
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
            <numerusform>%1: %n dos timers deixados pela última execução não pode ser lido; os outros continuam.
</numerusform>
            <numerusform>%1: %n dos timers deixados pela última execução não podem ser lidos; os outros continuam.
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
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Time is up!</source>
        <translation>O tempo acabou!</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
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
        <translation>Dias</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dias</translation>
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
        <translation>Não há nenhum timer em %1</translation>
    </message>
    <message>
        <source>%1 is the first timer, which cannot be removed; Reset stops it</source>
        <translation>%1 é o primeiro timer, que não pode ser removido; Reset o para</translation>
    </message>
    <message>
        <source>%1 seconds is not a span a timer holds (1 second to 24855 days)</source>
        <translation>%1 segundos não é um intervalo válido para um timer (de 1 segundo a 24855 dias)</translation>
    </message>
    <message numerus="yes">
        <source>At most %n timers can count at once.</source>
        <translation>
            <numerusform>No máximo %n timer pode contar ao mesmo tempo.</numerusform>
            <numerusform>No máximo %n timers podem contar ao mesmo tempo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Timer is not active!</source>
        <translation>O timer não está ativo!</translation>
    </message>
</context>
</TS>
