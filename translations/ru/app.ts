<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QObject</name>
    <message>
        <source>Tarvix</source>
        <translation>Tarvix</translation>
    </message>
    <message>
        <source>(c) The Tarvix developers</source>
        <translation>(c) Разработчики Tarvix</translation>
    </message>
    <message>
        <source>version</source>
        <translation>версия</translation>
    </message>
    <message>
        <source>release</source>
        <translation>выпуск</translation>
    </message>
    <message>
        <source>Saint Petersburg</source>
        <translation>Санкт-Петербург</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Россия</translation>
    </message>
    <message>
        <source>noname</source>
        <translation>безымянный</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Russian</source>
        <comment>splash</comment>
        <translation>Русский</translation>
    </message>
</context>
</TS>
