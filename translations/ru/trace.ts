<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>GXChart</name>
    <message>
        <source>Tarvix</source>
        <translation>Tarvix</translation>
    </message>
    <message>
        <source>Not found selected object.</source>
        <translation>Не найден выбранный объект.</translation>
    </message>
    <message>
        <source>Not found vertical object.</source>
        <translation>Не найден вертикальный объект.</translation>
    </message>
    <message>
        <source>Trace complete.</source>
        <translation>Трассировка завершена.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Not found selected object.</source>
        <translation>Не найден выбранный объект.</translation>
    </message>
    <message>
        <source>Trace ONLY vertical objects.</source>
        <translation>Трассировать можно ТОЛЬКО вертикальные объекты.</translation>
    </message>
    <message>
        <source>TRACE</source>
        <translation>ТРАССИРОВКА</translation>
    </message>
    <message>
        <source>TRACE STOP</source>
        <translation>ТРАССИРОВКА ОСТАНОВЛЕНА</translation>
    </message>
</context>
</TS>
