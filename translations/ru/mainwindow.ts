<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>DialogRenameRep</name>
    <message>
        <source>Rename repository</source>
        <translation>Переименовать репозиторий</translation>
    </message>
    <message>
        <source>Current name repository</source>
        <translation>Текущее имя репозитория</translation>
    </message>
    <message>
        <source>New name repository</source>
        <translation>Новое имя репозитория</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DialogTraceStart</name>
    <message>
        <source>Start trace</source>
        <translation>Начать трассировку</translation>
    </message>
    <message>
        <source>Parametrs</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Start from begin of the scheme.</source>
        <translation>Начать с начала схемы.</translation>
    </message>
    <message>
        <source>Start from current element.</source>
        <translation>Начать с текущего элемента.</translation>
    </message>
    <message>
        <source>Color of the trace</source>
        <translation>Цвет трассировки</translation>
    </message>
    <message>
        <source>Take the visible text.</source>
        <translation>Брать видимый текст.</translation>
    </message>
    <message>
        <source>Start tracing?</source>
        <translation>Начать трассировку?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>DlgTraceChoice</name>
    <message>
        <source>Tarvix</source>
        <translation>Tarvix</translation>
    </message>
    <message>
        <source>Parametrs</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Choose color</source>
        <translation>Выбрать цвет</translation>
    </message>
    <message>
        <source>Choose route</source>
        <translation>Выберите маршрут</translation>
    </message>
    <message>
        <source>counted from left to right</source>
        <translation>считая слева направо</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DlgTraceQuestion</name>
    <message>
        <source>Choice direction</source>
        <translation>Выбор направления</translation>
    </message>
    <message>
        <source>Parametrs</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>Выбрать цвет</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Select direction</source>
        <translation>Выберите направление</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tab 1</source>
        <translation>Вкладка 1</translation>
    </message>
    <message>
        <source>Main menu (Alt)</source>
        <translation>Главное меню (Alt)</translation>
    </message>
    <message>
        <source>File (Alt)</source>
        <translation>Файл (Alt)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Окно</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Controls files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Undo redo</source>
        <translation>Отмена и повтор</translation>
    </message>
    <message>
        <source>Controls reps</source>
        <translation>Репозитории</translation>
    </message>
    <message>
        <source>Controls fonts</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Universum</source>
        <translation>Универсум</translation>
    </message>
    <message>
        <source>Notepad</source>
        <translation>Блокнот</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>Hidden text</source>
        <translation>Скрытый текст</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>Constructor</source>
        <translation>Конструктор</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>toolBar_2</source>
        <translation>toolBar_2</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Новый проект</translation>
    </message>
    <message>
        <source>Create new project (Ctrl+N)</source>
        <translation>Создать новый проект (Ctrl+N)</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Открыть проект</translation>
    </message>
    <message>
        <source>Open existing project (Ctrl+O)</source>
        <translation>Открыть существующий проект (Ctrl+O)</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Сохранить проект</translation>
    </message>
    <message>
        <source>Save project (Ctrl+S)</source>
        <translation>Сохранить проект (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save project as ...</source>
        <translation>Сохранить проект как ...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Exit program (Alt+F4)</source>
        <translation>Выйти из программы (Alt+F4)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>Сведения о программе</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Delete repository</source>
        <translation>Удалить репозиторий</translation>
    </message>
    <message>
        <source>Delete repository (Alt+Del)</source>
        <translation>Удалить репозиторий (Alt+Del)</translation>
    </message>
    <message>
        <source>Add repository</source>
        <translation>Добавить репозиторий</translation>
    </message>
    <message>
        <source>Add repository (Alt+Ins)</source>
        <translation>Добавить репозиторий (Alt+Ins)</translation>
    </message>
    <message>
        <source>Rename Repository</source>
        <translation>Переименовать репозиторий</translation>
    </message>
    <message>
        <source>Add tab</source>
        <translation>Добавить вкладку</translation>
    </message>
    <message>
        <source>Delete tab</source>
        <translation>Удалить вкладку</translation>
    </message>
    <message>
        <source>Group tabs to left</source>
        <translation>Сдвинуть группу вкладок влево</translation>
    </message>
    <message>
        <source>Group tab to right</source>
        <translation>Сдвинуть группу вкладок вправо</translation>
    </message>
    <message>
        <source>Filling block</source>
        <translation>Заполнение блока</translation>
    </message>
    <message>
        <source>SBS</source>
        <translation>СБС</translation>
    </message>
    <message>
        <source>Change kind of scheme to Structured Block Scheme</source>
        <translation>Сменить вид схемы на структурную блок-схему</translation>
    </message>
    <message>
        <source>Create chart</source>
        <translation>Создать схему</translation>
    </message>
    <message>
        <source>Create new chart</source>
        <translation>Создать новую схему</translation>
    </message>
    <message>
        <source>Insert Switch</source>
        <translation>Вставить выбор</translation>
    </message>
    <message>
        <source>Insert Variant or Holder</source>
        <translation>Вставить вариант или держатель</translation>
    </message>
    <message>
        <source>Insert SIMPLE Loop</source>
        <translation>Вставить ПРОСТОЙ цикл</translation>
    </message>
    <message>
        <source>Insert Action</source>
        <translation>Вставить действие</translation>
    </message>
    <message>
        <source>Convert to Silhouette</source>
        <translation>Преобразовать в силуэт</translation>
    </message>
    <message>
        <source>Insert Branch</source>
        <translation>Вставить ветку</translation>
    </message>
    <message>
        <source>Insert STRICT FOR Loop</source>
        <translation>Вставить СТРОГИЙ цикл ДЛЯ</translation>
    </message>
    <message>
        <source>Insert Comment</source>
        <translation>Вставить комментарий</translation>
    </message>
    <message>
        <source>Insert Fork</source>
        <translation>Вставить развилку</translation>
    </message>
    <message>
        <source>Insert Concurrent Processes</source>
        <translation>Вставить параллельные процессы</translation>
    </message>
    <message>
        <source>Insert Interaction</source>
        <translation>Вставить взаимодействие</translation>
    </message>
    <message>
        <source>Insert Input</source>
        <translation>Вставить ввод</translation>
    </message>
    <message>
        <source>Insert Output</source>
        <translation>Вставить вывод</translation>
    </message>
    <message>
        <source>Insert Shelf</source>
        <translation>Вставить полку</translation>
    </message>
    <message>
        <source>Insert Concurrent Process</source>
        <translation>Вставить параллельный процесс</translation>
    </message>
    <message>
        <source>Insert STRICT Deadline</source>
        <translation>Вставить СТРОГИЙ срок</translation>
    </message>
    <message>
        <source>Insert Start</source>
        <translation>Вставить пуск</translation>
    </message>
    <message>
        <source>Insert Pause</source>
        <translation>Вставить паузу</translation>
    </message>
    <message>
        <source>Insert Pause, Period, Time, Event</source>
        <translation>Вставить паузу, период, время, событие</translation>
    </message>
    <message>
        <source>Insert Insertion</source>
        <translation>Вставить вставку</translation>
    </message>
    <message>
        <source>Insert Connector</source>
        <translation>Вставить соединитель</translation>
    </message>
    <message>
        <source>Save chart to image file</source>
        <translation>Сохранить схему в файл изображения</translation>
    </message>
    <message>
        <source>Save chart to image file (Alt+Shift+S) </source>
        <translation>Сохранить схему в файл изображения (Alt+Shift+S) </translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Закрыть проект</translation>
    </message>
    <message>
        <source>Insert Triple Shelf</source>
        <translation>Вставить тройную полку</translation>
    </message>
    <message>
        <source>Insert FOR Loop</source>
        <translation>Вставить цикл ДЛЯ</translation>
    </message>
    <message>
        <source>Insert Parametrs</source>
        <translation>Вставить параметры</translation>
    </message>
    <message>
        <source>Insert SWITCH Loop</source>
        <translation>Вставить цикл ВЫБОР</translation>
    </message>
    <message>
        <source>Insert Comment Label</source>
        <translation>Вставить метку с комментарием</translation>
    </message>
    <message>
        <source>Insert Divergence</source>
        <translation>Вставить расхождение</translation>
    </message>
    <message>
        <source>Insert Convergence</source>
        <translation>Вставить схождение</translation>
    </message>
    <message>
        <source>Insert Label</source>
        <translation>Вставить метку</translation>
    </message>
    <message>
        <source>Insert Deadline</source>
        <translation>Вставить срок</translation>
    </message>
    <message>
        <source>Save chart to clipboard</source>
        <translation>Сохранить схему в буфер обмена</translation>
    </message>
    <message>
        <source>Save chart to clipboard (Alt+Ctrl+S)</source>
        <translation>Сохранить схему в буфер обмена (Alt+Ctrl+S)</translation>
    </message>
    <message>
        <source>Insert Parse</source>
        <translation>Вставить разбор</translation>
    </message>
    <message>
        <source>Insert Gathering</source>
        <translation>Вставить сбор</translation>
    </message>
    <message>
        <source>Fit chart</source>
        <translation>Вписать схему</translation>
    </message>
    <message>
        <source>Fit chart (Alt+V)</source>
        <translation>Вписать схему (Alt+V)</translation>
    </message>
    <message>
        <source>Fit all charts</source>
        <translation>Вписать все схемы</translation>
    </message>
    <message>
        <source>Fit all charts (Alt+C)</source>
        <translation>Вписать все схемы (Alt+C)</translation>
    </message>
    <message>
        <source>Icon 1:1</source>
        <translation>Икона 1:1</translation>
    </message>
    <message>
        <source>Icon 1:1 (Space)</source>
        <translation>Икона 1:1 (Space)</translation>
    </message>
    <message>
        <source>To center scene</source>
        <translation>В центр сцены</translation>
    </message>
    <message>
        <source>To center scene (Alt+X)</source>
        <translation>В центр сцены (Alt+X)</translation>
    </message>
    <message>
        <source>Rearrange Yes No</source>
        <translation>Переставить Да Нет</translation>
    </message>
    <message>
        <source>Rearrange Yes No (Alt+Ctrl+V)</source>
        <translation>Переставить Да Нет (Alt+Ctrl+V)</translation>
    </message>
    <message>
        <source>Rearrange strict deadline</source>
        <translation>Переставить строгий срок</translation>
    </message>
    <message>
        <source>Rearrange strict deadline (Alt+Ctrl+X)</source>
        <translation>Переставить строгий срок (Alt+Ctrl+X)</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom in (Alt+Z)</source>
        <translation>Увеличить (Alt+Z)</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Zoom out (Alt+Shift+Z)</source>
        <translation>Уменьшить (Alt+Shift+Z)</translation>
    </message>
    <message>
        <source>Mode Insert</source>
        <translation>Режим вставки</translation>
    </message>
    <message>
        <source>Mode Insert (I, Alt+Ctrl+Enter, Alt+Ctrl+left/down/right)</source>
        <translation>Режим вставки (I, Alt+Ctrl+Enter, Alt+Ctrl+влево/вниз/вправо)</translation>
    </message>
    <message>
        <source>Insert Function</source>
        <translation>Вставить функцию</translation>
    </message>
    <message>
        <source>Hide/show End</source>
        <translation>Скрыть/показать Конец</translation>
    </message>
    <message>
        <source>Hide/show End (Alt+Ctrl+C)</source>
        <translation>Скрыть/показать Конец (Alt+Ctrl+C)</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>Bold (Ctrl+B)</source>
        <translation>Полужирный (Ctrl+B)</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Italic (Ctrl+I)</source>
        <translation>Курсив (Ctrl+I)</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Подчёркнутый</translation>
    </message>
    <message>
        <source>Underline (Ctrl+U)</source>
        <translation>Подчёркнутый (Ctrl+U)</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>To right</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>To right (Ctrl+R)</source>
        <translation>По правому краю (Ctrl+R)</translation>
    </message>
    <message>
        <source>To center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>To center (Ctrl+E)</source>
        <translation>По центру (Ctrl+E)</translation>
    </message>
    <message>
        <source>To left</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>To left (Ctrl+L)</source>
        <translation>По левому краю (Ctrl+L)</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Foreground color</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>To just</source>
        <translation>По ширине</translation>
    </message>
    <message>
        <source>To just (Ctrl+J)</source>
        <translation>По ширине (Ctrl+J)</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Изменить цвет</translation>
    </message>
    <message>
        <source>Start trace</source>
        <translation>Начать трассировку</translation>
    </message>
    <message>
        <source>Step trace</source>
        <translation>Шаг трассировки</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Номера</translation>
    </message>
    <message>
        <source>Show/hide numbers</source>
        <translation>Показать/скрыть номера</translation>
    </message>
    <message>
        <source>Show hide Constructor</source>
        <translation>Показать/скрыть Конструктор</translation>
    </message>
    <message>
        <source>Alt+1</source>
        <translation>Alt+1</translation>
    </message>
    <message>
        <source>Show hide Contents</source>
        <translation>Показать/скрыть Содержание</translation>
    </message>
    <message>
        <source>Alt+2</source>
        <translation>Alt+2</translation>
    </message>
    <message>
        <source>Show hide Universum</source>
        <translation>Показать/скрыть Универсум</translation>
    </message>
    <message>
        <source>Alt+3</source>
        <translation>Alt+3</translation>
    </message>
    <message>
        <source>noname</source>
        <translation>безымянный</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Undo text</source>
        <translation>Отменить в тексте</translation>
    </message>
    <message>
        <source>Redo text</source>
        <translation>Повторить в тексте</translation>
    </message>
    <message>
        <source>Tarvix</source>
        <translation>Tarvix</translation>
    </message>
</context>
</TS>
