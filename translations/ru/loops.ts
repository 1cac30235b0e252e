<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
</TS>
