<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source> No data </source>
        <translation> Нет данных </translation>
    </message>
    <message>
        <source> No charts </source>
        <translation> Нет схем </translation>
    </message>
    <message>
        <source> Not selected </source>
        <translation> Не выбрано </translation>
    </message>
    <message>
        <source> Block </source>
        <translation> Блок </translation>
    </message>
    <message>
        <source> Selection dot </source>
        <translation> Выбор точки </translation>
    </message>
    <message>
        <source> Text </source>
        <translation> Текст </translation>
    </message>
    <message>
        <source> Insert new chart </source>
        <translation> Вставка новой схемы </translation>
    </message>
    <message>
        <source> Create new chart. KEY. </source>
        <translation> Создание новой схемы. КЛАВИША. </translation>
    </message>
    <message>
        <source> Search dot </source>
        <translation> Поиск точки </translation>
    </message>
    <message>
        <source> Search dot for block </source>
        <translation> Поиск точки для блока </translation>
    </message>
    <message>
        <source> Search dot for left </source>
        <translation> Поиск точки слева </translation>
    </message>
    <message>
        <source> Search dot for right </source>
        <translation> Поиск точки справа </translation>
    </message>
    <message>
        <source> Search dot for insert thread </source>
        <translation> Поиск точки для вставки потока </translation>
    </message>
    <message>
        <source> Search dot for insert variant </source>
        <translation> Поиск точки для вставки варианта </translation>
    </message>
    <message>
        <source> Search dot for insert branch </source>
        <translation> Поиск точки для вставки ветки </translation>
    </message>
    <message>
        <source> Insert </source>
        <translation> Вставка </translation>
    </message>
    <message>
        <source> Specify dot route break </source>
        <translation> Укажите точку разрыва маршрута </translation>
    </message>
    <message>
        <source> Find branch </source>
        <translation> Поиск ветки </translation>
    </message>
    <message>
        <source> Trace </source>
        <translation> Трассировка </translation>
    </message>
    <message>
        <source> Support </source>
        <translation> Опора </translation>
    </message>
</context>
<context>
    <name>ZDot</name>
    <message>
        <source>Copying...</source>
        <translation>Копирование...</translation>
    </message>
</context>
</TS>
