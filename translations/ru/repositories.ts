<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Add repository </source>
        <translation>Добавить репозиторий </translation>
    </message>
    <message>
        <source>Add tab nest </source>
        <translation>Добавить гнездо вкладок </translation>
    </message>
    <message>
        <source>Add tab </source>
        <translation>Добавить вкладку </translation>
    </message>
    <message>
        <source>Rename repository</source>
        <translation>Переименовать репозиторий</translation>
    </message>
    <message>
        <source>Remove repository </source>
        <translation>Удалить репозиторий </translation>
    </message>
    <message>
        <source>Delete Tab</source>
        <translation>Удалить вкладку</translation>
    </message>
    <message>
        <source>Group Tabs to left</source>
        <translation>Сдвинуть группу вкладок влево</translation>
    </message>
    <message>
        <source>Group Tabs to right</source>
        <translation>Сдвинуть группу вкладок вправо</translation>
    </message>
    <message>
        <source>CmdChangeCurTab: from </source>
        <translation>Смена вкладки: с </translation>
    </message>
    <message>
        <source>  to </source>
        <translation>  на </translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Сдвиг</translation>
    </message>
    <message>
        <source>Create new primitive</source>
        <translation>Создать новую схему</translation>
    </message>
    <message>
        <source>Delete current chart</source>
        <translation>Удалить текущую схему</translation>
    </message>
    <message>
        <source>Insert chart</source>
        <translation>Вставить схему</translation>
    </message>
    <message>
        <source>Move chart</source>
        <translation>Переместить схему</translation>
    </message>
</context>
<context>
    <name>ZRepozitories</name>
    <message>
        <source>Tarvix</source>
        <translation>Tarvix</translation>
    </message>
    <message>
        <source>Repeating element.</source>
        <translation>Повторяющийся элемент.</translation>
    </message>
    <message>
        <source>Rep not found.</source>
        <translation>Репозиторий не найден.</translation>
    </message>
</context>
</TS>
