<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>GXRep</name>
    <message>
        <source>New</source>
        <translation>Новый</translation>
    </message>
</context>
<context>
    <name>GXChart</name>
    <message>
        <source>the document holds no chart</source>
        <translation>документ не содержит схемы</translation>
    </message>
</context>
</TS>
