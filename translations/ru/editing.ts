<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>Insert block down</source>
        <translation>Вставить блок ниже</translation>
    </message>
    <message>
        <source>Insert vertical variant</source>
        <translation>Вставить вариант</translation>
    </message>
    <message>
        <source>Insert vertical parallel proccess</source>
        <translation>Вставить параллельный процесс</translation>
    </message>
    <message>
        <source>Delete line PP</source>
        <translation>Удалить параллельный процесс</translation>
    </message>
    <message>
        <source>Change image ParaCollector</source>
        <translation>Изменить вид параллельных процессов</translation>
    </message>
    <message>
        <source>Delete block variant</source>
        <translation>Удалить вариант</translation>
    </message>
    <message>
        <source>Delete block down</source>
        <translation>Удалить блок ниже</translation>
    </message>
    <message>
        <source>Convert to silhouette</source>
        <translation>Преобразовать в силуэт</translation>
    </message>
    <message>
        <source>Insert branch</source>
        <translation>Вставить ветку</translation>
    </message>
    <message>
        <source>Insert branch to end</source>
        <translation>Вставить ветку в конец</translation>
    </message>
    <message>
        <source>Insert block left</source>
        <translation>Вставить блок слева</translation>
    </message>
    <message>
        <source>Insert block right</source>
        <translation>Вставить блок справа</translation>
    </message>
    <message>
        <source>Delete block left</source>
        <translation>Удалить блок слева</translation>
    </message>
    <message>
        <source>Delete block right</source>
        <translation>Удалить блок справа</translation>
    </message>
    <message>
        <source>Delete branch</source>
        <translation>Удалить ветку</translation>
    </message>
    <message>
        <source>Delete branch main</source>
        <translation>Удалить первую ветку</translation>
    </message>
    <message>
        <source>Delete branch end</source>
        <translation>Удалить последнюю ветку</translation>
    </message>
    <message>
        <source>Hide end</source>
        <translation>Скрыть конец</translation>
    </message>
    <message>
        <source>Show end</source>
        <translation>Показать конец</translation>
    </message>
    <message>
        <source>Route link from right to normal</source>
        <translation>Связь маршрута справа к обычной точке</translation>
    </message>
    <message>
        <source>Route link from question right to normal</source>
        <translation>Связь маршрута от правого выхода вопроса к обычной точке</translation>
    </message>
    <message>
        <source>Route link from right LCol to arrow for route full</source>
        <translation>Связь маршрута от правого входа сборщика к стрелке цикла для полной ветки</translation>
    </message>
    <message>
        <source>Route link from right LCol to arrow for route empty</source>
        <translation>Связь маршрута от правого входа сборщика к стрелке цикла для пустой ветки</translation>
    </message>
    <message>
        <source>Route link from right LCol to horizontal VTerm</source>
        <translation>Связь маршрута от правого входа сборщика к концу боковой линии</translation>
    </message>
    <message>
        <source>Route link from right LCol to horizontal LCol</source>
        <translation>Связь маршрута от правого входа сборщика к сборщику</translation>
    </message>
    <message>
        <source>Route link from right LCol to right loop</source>
        <translation>Связь маршрута от правого входа сборщика к правому выходу цикла</translation>
    </message>
    <message>
        <source>Route link from right LCol to VLine right</source>
        <translation>Связь маршрута от правого входа сборщика к линии справа</translation>
    </message>
    <message>
        <source>Route link from left RCol to normal</source>
        <translation>Связь маршрута от левого входа узла перехода к обычной точке</translation>
    </message>
    <message>
        <source>Route link from up RCol to vert normal</source>
        <translation>Связь маршрута от верхнего входа узла перехода к обычной точке</translation>
    </message>
    <message>
        <source>Route link from left RCol to LCol normal</source>
        <translation>Связь маршрута от левого входа узла перехода к новому сборщику</translation>
    </message>
    <message>
        <source>Route link from arrow to normal</source>
        <translation>Связь маршрута от стрелки цикла к обычной точке</translation>
    </message>
    <message>
        <source>Route link from arrow to arrow</source>
        <translation>Связь маршрута от стрелки цикла к стрелке цикла</translation>
    </message>
    <message>
        <source>Route link from arrow to RCol</source>
        <translation>Связь маршрута от стрелки цикла к узлу перехода</translation>
    </message>
    <message>
        <source>Route link from RCol to Arrow</source>
        <translation>Связь маршрута от узла перехода к стрелке цикла</translation>
        <source>Route link from up LCol to normal</source>
        <translation>Связь маршрута от верхнего входа сборщика к обычной точке</translation>
    </message>
    <message>
        <source>Route link from up LCol to right</source>
        <translation>Связь маршрута от верхнего входа сборщика вправо</translation>
    </message>
    <message>
        <source>Route link from up LCol to left</source>
        <translation>Связь маршрута от верхнего входа сборщика влево</translation>
    </message>
    <message>
        <source>Route link from up LCol to down</source>
        <translation>Связь маршрута от верхнего входа сборщика вниз</translation>
    </message>
    <message>
        <source>Route link from VTerm up to normal</source>
        <translation>Связь маршрута от верхнего входа конца боковой линии к обычной точке</translation>
    </message>
    <message>
        <source>Route link from VTerm up to right</source>
        <translation>Связь маршрута от верхнего входа конца боковой линии вправо</translation>
    </message>
    <message>
        <source>Route link from address up to normal</source>
        <translation>Связь маршрута от верхнего входа адреса к обычной точке</translation>
    </message>
    <message>
        <source>Route link from right VTerm to horizontal VTerm</source>
        <translation>Связь маршрута от правого выхода конца боковой линии к концу боковой линии</translation>
    </message>
    <message>
        <source>Route link from right VTerm to vert normal</source>
        <translation>Связь маршрута от правого выхода конца боковой линии к обычной точке</translation>
    </message>
    <message>
        <source>Route link from right ParaVTerm to horizontal</source>
        <translation>Связь маршрута от правого выхода конца параллельного процесса к горизонтали</translation>
    </message>
    <message>
        <source>Route link from right ParaCollector to horizontal</source>
        <translation>Связь маршрута от правого выхода параллельного сборщика к горизонтали</translation>
    </message>
    <message>
        <source>Route link from right ParaCollector to right</source>
        <translation>Связь маршрута от правого выхода параллельного сборщика вправо</translation>
    </message>
</context>
</TS>
