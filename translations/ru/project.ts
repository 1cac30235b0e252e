<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>The file %1 already exists and is not this project&apos;s file. Replace it?</source>
        <translation>Файл %1 уже существует и не принадлежит этому проекту. Заменить его?</translation>
    </message>
    <message>
        <source>The project could not be written. The file was not changed: </source>
        <translation>Не удалось записать проект. Файл не изменён: </translation>
    </message>
    <message>
        <source>Project saved.</source>
        <translation>Проект сохранён.</translation>
    </message>
    <message>
        <source>Save TARVIX project</source>
        <translation>Сохранить проект TARVIX</translation>
    </message>
    <message>
        <source>Open TARVIX project</source>
        <translation>Открыть проект TARVIX</translation>
    </message>
    <message>
        <source>Can&apos;t open file: </source>
        <translation>Не удаётся открыть файл: </translation>
    </message>
    <message>
        <source>The project description is too large to be read: </source>
        <translation>Описание проекта слишком велико для чтения: </translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>These charts could not be read and were left out: </source>
        <translation>Эти схемы не удалось прочитать, они пропущены: </translation>
    </message>
</context>
<context>
    <name>XMLHandlerPro</name>
    <message>
        <source>This file is not a project TARVIX.</source>
        <translation>Этот файл не является проектом TARVIX.</translation>
    </message>
</context>
</TS>
