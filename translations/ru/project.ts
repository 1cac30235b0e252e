<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save chart to PNG.</source>
        <translation>Сохранить схему в PNG.</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Буфер обмена</translation>
    </message>
    <message>
        <source>Chart was copied.</source>
        <translation>Схема скопирована.</translation>
    </message>
    <message>
        <source>The picture is too large.</source>
        <translation>Рисунок слишком велик.</translation>
    </message>
    <message>
        <source>Can&apos;t write file: </source>
        <translation>Не удаётся записать файл: </translation>
    </message>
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
        <source>The project cannot be opened: it needs more than %1 MB of memory, more than this computer has.</source>
        <translation>Проект не может быть открыт: ему нужно больше %1 МБ памяти, больше, чем есть у этого компьютера.</translation>
    </message>
    <message>
        <source>This project needs about %1 GB of memory to open.</source>
        <translation>Для открытия этого проекта нужно около %1 ГБ памяти.</translation>
    </message>
    <message>
        <source>This project needs about %1 MB of memory to open.</source>
        <translation>Для открытия этого проекта нужно около %1 МБ памяти.</translation>
    </message>
    <message>
        <source>Open anyway</source>
        <translation>Всё равно открыть</translation>
    </message>
    <message>
        <source>The project description is not in the file.</source>
        <translation>Описания проекта нет в файле.</translation>
    </message>
    <message>
        <source>The project description is damaged in the file.</source>
        <translation>Описание проекта в файле повреждено.</translation>
    </message>
    <message>
        <source>The project description cannot be read: %1</source>
        <translation>Описание проекта не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>These charts could not be read, are not shown and are not kept:</source>
        <translation>Эти схемы не удалось прочитать; они не показаны и при сохранении не будут записаны:</translation>
    </message>
    <message>
        <source>These charts could not be read and are not shown; they are kept as stored and saved back unchanged:</source>
        <translation>Эти схемы не удалось прочитать, они не показаны; они хранятся в том виде, в каком были записаны, и записываются обратно без изменений:</translation>
    </message>
    <message>
        <source>its id cannot name an entry of the file; kept as %1</source>
        <translation>её идентификатор не может быть именем записи в файле; хранится как %1</translation>
    </message>
    <message>
        <source>%1, chart %2</source>
        <translation>%1, схема %2</translation>
    </message>
    <message>
        <source>The project description lists these repositories and charts more than once; each is opened and saved once:</source>
        <translation>Описание проекта перечисляет эти репозитории и схемы больше одного раза; каждый из них открывается и сохраняется один раз:</translation>
    </message>
    <message>
        <source>%1, chart %2: %3</source>
        <translation>%1, схема %2: %3</translation>
    </message>
    <message>
        <source>not in the file</source>
        <translation>отсутствует в файле</translation>
    </message>
    <message>
        <source>too large to be read</source>
        <translation>слишком велика для чтения</translation>
    </message>
    <message>
        <source>damaged in the file</source>
        <translation>повреждена в файле</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Файл пуст.</translation>
    </message>
    <message>
        <source>The file is not a project file: it is not a ZIP archive.</source>
        <translation>Файл не является файлом проекта: это не ZIP-архив.</translation>
    </message>
    <message>
        <source>The file is not a project file: it ends before its directory.</source>
        <translation>Файл не является файлом проекта: он обрывается до своего оглавления.</translation>
    </message>
    <message>
        <source>The file is not a project file: its directory is damaged.</source>
        <translation>Файл не является файлом проекта: его оглавление повреждено.</translation>
    </message>
    <message>
        <source>The file is not a project file: it holds no entries.</source>
        <translation>Файл не является файлом проекта: в нём нет ни одной записи.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Файл не удаётся прочитать.</translation>
    </message>
    <message>
        <source>These charts could not be read and are kept as stored in the file the project was opened from, which is gone or has changed since; the save cannot keep them:</source>
        <translation>Эти схемы не удалось прочитать, и они хранятся в том виде, в каком записаны в файле, из которого открыт проект; этот файл с тех пор удалён или изменён, и при сохранении их не сохранить:</translation>
    </message>
    <message>
        <source>Save without them?</source>
        <translation>Сохранить без них?</translation>
    </message>
    <message>
        <source>Save without them</source>
        <translation>Сохранить без них</translation>
    </message>
</context>
<context>
    <name>XMLHandlerPro</name>
    <message>
        <source>This file is not a project TARVIX.</source>
        <translation>Этот файл не является проектом TARVIX.</translation>
    </message>
    <message>
        <source>%1 (line %2, column %3)</source>
        <translation>%1 (строка %2, столбец %3)</translation>
    </message>
</context>
</TS>
