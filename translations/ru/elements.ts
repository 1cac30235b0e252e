<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Z_Begin</name>
    <message>
        <source>Begin</source>
        <translation>Начало</translation>
    </message>
</context>
<context>
    <name>Z_End</name>
    <message>
        <source>End</source>
        <translation>Конец</translation>
    </message>
</context>
<context>
    <name>Z_Action</name>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
</context>
<context>
    <name>Z_Insertion</name>
    <message>
        <source>Insertion</source>
        <translation>Вставка</translation>
    </message>
</context>
<context>
    <name>Z_Parse</name>
    <message>
        <source>Parse</source>
        <translation>Разбор</translation>
    </message>
</context>
<context>
    <name>Z_Gathering</name>
    <message>
        <source>Gathering</source>
        <translation>Сборка</translation>
    </message>
</context>
<context>
    <name>Z_Function</name>
    <message>
        <source>Function</source>
        <translation>Функция</translation>
    </message>
</context>
<context>
    <name>Z_Question</name>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
</context>
<context>
    <name>Z_Choice</name>
    <message>
        <source>Choice</source>
        <translation>Выбор</translation>
    </message>
</context>
<context>
    <name>Z_Variant</name>
    <message>
        <source>Variant</source>
        <translation>Вариант</translation>
    </message>
</context>
<context>
    <name>Z_VariantOne</name>
    <message>
        <source>Name route</source>
        <translation>Имя маршрута</translation>
    </message>
</context>
<context>
    <name>Z_ChoiceEmitter</name>
    <message>
        <source>Choice emitter</source>
        <translation>Разветвитель выбора</translation>
    </message>
</context>
<context>
    <name>Z_NameBranch</name>
    <message>
        <source>Name branch</source>
        <translation>Имя ветки</translation>
    </message>
</context>
<context>
    <name>Z_Address</name>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
</context>
<context>
    <name>Z_ConnectorUp</name>
    <message>
        <source>Connector up</source>
        <translation>Соединитель вверху</translation>
    </message>
</context>
<context>
    <name>Z_ConnectorDown</name>
    <message>
        <source>Connector down</source>
        <translation>Соединитель внизу</translation>
    </message>
</context>
<context>
    <name>Z_LCollector</name>
    <message>
        <source>Collector</source>
        <translation>Сборщик</translation>
    </message>
</context>
<context>
    <name>Z_VPrimary</name>
    <message>
        <source>VPrimary</source>
        <translation>Начало линии</translation>
    </message>
</context>
<context>
    <name>Z_VTerminator</name>
    <message>
        <source>VTerminator</source>
        <translation>Конец линии</translation>
    </message>
</context>
<context>
    <name>Z_RCollector</name>
    <message>
        <source>Jump to right</source>
        <translation>Переход вправо</translation>
    </message>
</context>
<context>
    <name>Z_UpCollector</name>
    <message>
        <source>SIMPLE loop</source>
        <translation>ПРОСТОЙ цикл</translation>
    </message>
</context>
<context>
    <name>Z_DownCollector</name>
    <message>
        <source>Go to beginning of cycle</source>
        <translation>Переход к началу цикла</translation>
    </message>
</context>
<context>
    <name>Z_Forstart</name>
    <message>
        <source>Start STRICT FOR loop</source>
        <translation>Начало СТРОГОГО цикла ДЛЯ</translation>
    </message>
    <message>
        <source>Start SIMPLE FOR loop</source>
        <translation>Начало ПРОСТОГО цикла ДЛЯ</translation>
    </message>
</context>
<context>
    <name>Z_Forend</name>
    <message>
        <source>End STRICT FOR loop</source>
        <translation>Конец СТРОГОГО цикла ДЛЯ</translation>
    </message>
    <message>
        <source>End SIMPLE FOR loop</source>
        <translation>Конец ПРОСТОГО цикла ДЛЯ</translation>
    </message>
</context>
<context>
    <name>Z_Shelf</name>
    <message>
        <source>Shelf</source>
        <translation>Полка</translation>
    </message>
</context>
<context>
    <name>Z_Shelf3</name>
    <message>
        <source>Triple shelf</source>
        <translation>Тройная полка</translation>
    </message>
</context>
<context>
    <name>Z_Input</name>
    <message>
        <source>Input</source>
        <translation>Ввод</translation>
    </message>
</context>
<context>
    <name>Z_Output</name>
    <message>
        <source>Output</source>
        <translation>Вывод</translation>
    </message>
</context>
<context>
    <name>Z_ParallelProccess</name>
    <message>
        <source>Interaction</source>
        <translation>Взаимодействие процессов</translation>
    </message>
</context>
<context>
    <name>Z_ParaEmitter</name>
    <message>
        <source>ParaEmitter</source>
        <translation>Разветвитель процессов</translation>
    </message>
</context>
<context>
    <name>Z_ParaCollector</name>
    <message>
        <source>ParaCollector</source>
        <translation>Сборщик процессов</translation>
    </message>
</context>
<context>
    <name>Z_ParaVPrimary</name>
    <message>
        <source>ParaVPrimary</source>
        <translation>Начало линии процесса</translation>
    </message>
</context>
<context>
    <name>Z_ParaVTerminator</name>
    <message>
        <source>ParaVTerminator</source>
        <translation>Конец линии процесса</translation>
    </message>
</context>
<context>
    <name>Z_PPDivergent</name>
    <message>
        <source>Divergence</source>
        <translation>Расхождение</translation>
    </message>
</context>
<context>
    <name>Z_PPConvergent</name>
    <message>
        <source>Convergence</source>
        <translation>Схождение</translation>
    </message>
</context>
<context>
    <name>Z_Pause</name>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
</context>
<context>
    <name>Z_Timer</name>
    <message>
        <source>Start timer</source>
        <translation>Пуск таймера</translation>
    </message>
</context>
<context>
    <name>Z_Comment</name>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
</context>
<context>
    <name>Z_CommentLabel</name>
    <message>
        <source>Comment label</source>
        <translation>Комментарий-метка</translation>
    </message>
</context>
<context>
    <name>Z_Label</name>
    <message>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
</context>
<context>
    <name>Z_IntervalUp</name>
    <message>
        <source>Start SIMPLE deadline</source>
        <translation>Начало ПРОСТОГО срока</translation>
    </message>
</context>
<context>
    <name>Z_IntervalDown</name>
    <message>
        <source>End SIMPLE deadline</source>
        <translation>Конец ПРОСТОГО срока</translation>
    </message>
</context>
<context>
    <name>Z_LeftUpper</name>
    <message>
        <source>Start STRICT deadline</source>
        <translation>Начало СТРОГОГО срока</translation>
    </message>
</context>
<context>
    <name>Z_LeftDowner</name>
    <message>
        <source>End STRICT deadline</source>
        <translation>Конец СТРОГОГО срока</translation>
    </message>
</context>
</TS>
