<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>Form</name>
    <message>
        <source>Pulse form</source>
        <translation>Форма импульса</translation>
    </message>
    <message>
        <source>Gauss</source>
        <translation>Гаусс</translation>
    </message>
    <message>
        <source>SuperGauss</source>
        <translation>Супергаусс</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Ступенька</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Размер области</translation>
    </message>
    <message>
        <source> L = </source>
        <translation> L = </translation>
    </message>
    <message>
        <source>Integration time</source>
        <translation>Время интегрирования</translation>
    </message>
    <message>
        <source> T = </source>
        <translation> T = </translation>
    </message>
    <message>
        <source>Number of spatial points</source>
        <translation>Число узлов по пространству</translation>
    </message>
    <message>
        <source>NX = </source>
        <translation>NX = </translation>
    </message>
    <message>
        <source>Number of temporal points</source>
        <translation>Число шагов по времени</translation>
    </message>
    <message>
        <source>NT = </source>
        <translation>NT = </translation>
    </message>
    <message>
        <source>Spatial step</source>
        <translation>Шаг по пространству</translation>
    </message>
    <message>
        <source>dx = </source>
        <translation>dx = </translation>
    </message>
    <message>
        <source>Time step</source>
        <translation>Шаг по времени</translation>
    </message>
    <message>
        <source>dt = </source>
        <translation>dt = </translation>
    </message>
    <message>
        <source>CFL number</source>
        <translation>Число Куранта</translation>
    </message>
    <message>
        <source>α = </source>
        <translation>α = </translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Dispersion error</source>
        <translation>Погрешность дисперсии</translation>
    </message>
    <message>
        <source>Dissipation error</source>
        <translation>Погрешность диссипации</translation>
    </message>
    <message>
        <source>Upwind</source>
        <translation>Против потока</translation>
    </message>
    <message>
        <source>Lax-Friedrichs</source>
        <translation>Лакс–Фридрихс</translation>
    </message>
    <message>
        <source>Lax-Wendroff</source>
        <translation>Лакс–Вендрофф</translation>
    </message>
    <message>
        <source>Initial profile</source>
        <translation>Начальный профиль</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Решение</translation>
    </message>
    <message>
        <source>Space pauses and resumes a run; → advances one step while paused.</source>
        <translation>Пробел приостанавливает и возобновляет расчёт; → на паузе делает один шаг.</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Рисунок SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Сохранение изображения</translation>
    </message>
    <message>
        <source>The drawing could not be completed.</source>
        <translation>Не удалось завершить рисунок.</translation>
    </message>
    <message>
        <source>The picture could not be encoded.</source>
        <translation>Не удалось закодировать изображение.</translation>
    </message>
    <message>
        <source>Save image…</source>
        <translation>Сохранить изображение…</translation>
    </message>
    <message>
        <source>The image could not be saved to
%1

%2</source>
        <translation>Не удалось сохранить изображение в файл
%1

%2</translation>
    </message>
    <message>
        <source>High resolution</source>
        <translation>Высокое разрешение</translation>
    </message>
    <message>
        <source>Exact solution</source>
        <translation>Точное решение</translation>
    </message>
    <message>
        <source>Order of accuracy</source>
        <translation>Порядок точности</translation>
    </message>
    <message>
        <source>dx</source>
        <translation>dx</translation>
    </message>
    <message>
        <source>L1 error</source>
        <translation>Погрешность в L1</translation>
    </message>
    <message>
        <source>L1 error at t = %1: %2</source>
        <translation>Погрешность в L1 при t = %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>unstable</source>
        <translation>неустойчива</translation>
    </message>
</context>
</TS>
