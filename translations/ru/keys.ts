<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Viewer</name>
    <message>
        <source>Tarvix</source>
        <translation>Tarvix</translation>
    </message>
    <message>
        <source>NO selected object</source>
        <translation>Не выбран объект</translation>
    </message>
    <message>
        <source>The branch on the right is missing.</source>
        <translation>Справа нет ветки.</translation>
    </message>
    <message>
        <source>The branch on the left is missing.</source>
        <translation>Слева нет ветки.</translation>
    </message>
    <message>
        <source>Need selected block.</source>
        <translation>Нужно выбрать блок.</translation>
    </message>
</context>
</TS>
