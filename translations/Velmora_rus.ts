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
        <source>Velmora — advection workbench</source>
        <translation>Velmora — практикум по уравнению переноса</translation>
    </message>
    <message>
        <source>spectrum</source>
        <translation>спектр</translation>
    </message>
    <message>
        <source>α &gt; 1: a time step longer than the grid allows; every scheme here is stable only for α = c·dt/dx ≤ 1</source>
        <translation>α &gt; 1: шаг по времени больше, чем допускает сетка; все схемы здесь устойчивы только при α = c·dt/dx ≤ 1</translation>
    </message>
    <message>
        <source>t = %1 of %2 · step %3 of %4</source>
        <translation>t = %1 из %2 · шаг %3 из %4</translation>
    </message>
    <message>
        <source>paused — Right steps, Space resumes</source>
        <translation>пауза — стрелка вправо делает шаг, пробел продолжает</translation>
    </message>
    <message>
        <source>finished at t = %1 after %2 steps</source>
        <translation>завершено при t = %1, шагов: %2</translation>
    </message>
    <message>
        <source>stopped at t = %1: the solution left −%2 … %2</source>
        <translation>остановлено при t = %1: решение вышло за пределы −%2 … %2</translation>
    </message>
    <message>
        <source>(α &gt; 1: unstable)</source>
        <translation>(α &gt; 1: неустойчиво)</translation>
    </message>
    <message>
        <source>High resolution</source>
        <translation>Высокое разрешение</translation>
    </message>
    <message>
        <source>Minmod</source>
        <translation>Minmod</translation>
    </message>
    <message>
        <source>Superbee</source>
        <translation>Superbee</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>van Leer</source>
        <translation>Ван Лир</translation>
    </message>
    <message>
        <source>Beam-Warming</source>
        <translation>Бим–Уорминг</translation>
    </message>
    <message>
        <source>Fromm</source>
        <translation>Фромм</translation>
    </message>
    <message>
        <source>Upwind (φ = 0)</source>
        <translation>Против потока (φ = 0)</translation>
    </message>
    <message>
        <source>Lax-Wendroff (φ = 1)</source>
        <translation>Лакс–Вендрофф (φ = 1)</translation>
    </message>
    <message>
        <source>Limiter</source>
        <translation>Ограничитель</translation>
    </message>
    <message>
        <source>Total variation</source>
        <translation>Полная вариация</translation>
    </message>
</context>
</TS>
