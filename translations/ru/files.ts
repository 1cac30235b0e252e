<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>XMLHandler</name>
    <message>
        <source>Repeat block</source>
        <translation>Повтор блока</translation>
    </message>
    <message>
        <source>Repeat left block</source>
        <translation>Повтор левого блока</translation>
    </message>
    <message>
        <source>Repeat right block</source>
        <translation>Повтор правого блока</translation>
    </message>
    <message>
        <source>Repeat schema</source>
        <translation>Повтор схемы</translation>
    </message>
    <message>
        <source>Repeat variant</source>
        <translation>Повтор варианта</translation>
    </message>
    <message>
        <source>Repeat linepp</source>
        <translation>Повтор линии параллельного процесса</translation>
    </message>
    <message>
        <source>Repeat branch</source>
        <translation>Повтор ветки</translation>
    </message>
    <message>
        <source>Unknow struct</source>
        <translation>Неизвестная структура</translation>
    </message>
    <message>
        <source>Uncorrect kind chart DRAKON </source>
        <translation>Неверный вид схемы ДРАКОН </translation>
    </message>
    <message>
        <source>Uncorrect kind chart SDL</source>
        <translation>Неверный вид схемы SDL</translation>
    </message>
    <message>
        <source>Unknow kind chart</source>
        <translation>Неизвестный вид схемы</translation>
    </message>
    <message>
        <source>Uncorrect kind chart</source>
        <translation>Неверный вид схемы</translation>
    </message>
    <message>
        <source>Crash current object</source>
        <translation>Сбой текущего объекта</translation>
    </message>
    <message>
        <source>Unknow item name</source>
        <translation>Неизвестное имя элемента</translation>
    </message>
    <message>
        <source>The chart would take more than %1 MB of memory</source>
        <translation>Схема заняла бы больше %1 МБ памяти</translation>
    </message>
    <message>
        <source>Unknow tag %1 for %2</source>
        <translation>Неизвестный тег %1 для %2</translation>
    </message>
    <message>
        <source>Empty name for %1</source>
        <translation>Пустое имя у %1</translation>
    </message>
    <message>
        <source>Repeat name %1</source>
        <translation>Повтор имени %1</translation>
    </message>
    <message>
        <source>No name for %1</source>
        <translation>Нет имени у %1</translation>
    </message>
    <message>
        <source>Wrong kind %1 for %2</source>
        <translation>Неверный вид %1 у %2</translation>
    </message>
    <message>
        <source>Wrong link %1 for %2</source>
        <translation>Неверная связь %1 у %2</translation>
    </message>
    <message>
        <source>Broken links at %1</source>
        <translation>Несогласованные связи у %1</translation>
    </message>
    <message>
        <source>Broken chart structure</source>
        <translation>Нарушена структура схемы</translation>
    </message>
    <message>
        <source>Wrong start obj %1</source>
        <translation>Неверный начальный объект %1</translation>
    </message>
    <message>
        <source>%1 (line %2, column %3)</source>
        <translation>%1 (строка %2, столбец %3)</translation>
    </message>
</context>
<context>
    <name>ProjectArchiveWriter</name>
    <message>
        <source>The file the kept charts are copied from is gone or has changed: %1</source>
        <translation>Файл, из которого копируются сохраняемые схемы, удалён или изменён: %1</translation>
    </message>
</context>
</TS>
