<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>New object&apos;s width</source>
        <translation>Новая ширина объекта</translation>
    </message>
    <message>
        <source>New object&apos;s minimal height</source>
        <translation>Новая минимальная высота объекта</translation>
    </message>
    <message>
        <source>Text change</source>
        <translation>Изменение текста</translation>
    </message>
    <message>
        <source>YesNo change</source>
        <translation>Смена Да/Нет</translation>
    </message>
    <message>
        <source>Object vertical shift</source>
        <translation>Сдвиг объекта по вертикали</translation>
    </message>
    <message>
        <source>Object horizontal shift</source>
        <translation>Сдвиг объекта по горизонтали</translation>
    </message>
    <message>
        <source>Revert upper left right</source>
        <translation>Перенос строгого срока на другую сторону</translation>
    </message>
</context>
</TS>
