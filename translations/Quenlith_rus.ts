<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>Form</name>
    <message>
        <source>Equation type</source>
        <translation>Тип уравнения</translation>
    </message>
    <message>
        <source>y&apos; = -y</source>
        <translation>y&apos; = -y</translation>
    </message>
    <message>
        <source>y&apos; = y</source>
        <translation>y&apos; = y</translation>
    </message>
    <message>
        <source>y&apos; = iy</source>
        <translation>y&apos; = iy</translation>
    </message>
    <message>
        <source>Integration time</source>
        <translation>Время интегрирования</translation>
    </message>
    <message>
        <source>T = </source>
        <translation>T = </translation>
    </message>
    <message>
        <source>Integration points</source>
        <translation>Число шагов</translation>
    </message>
    <message>
        <source>NT = </source>
        <translation>NT = </translation>
    </message>
    <message>
        <source>Integration step</source>
        <translation>Шаг интегрирования</translation>
    </message>
    <message>
        <source>∆t = </source>
        <translation>∆t = </translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Euler</source>
        <translation>Эйлер</translation>
    </message>
    <message>
        <source>Leapfrog</source>
        <translation>Чехарда</translation>
    </message>
    <message>
        <source>Two-step</source>
        <translation>Двухшаговый</translation>
    </message>
    <message>
        <source>Runge-Kutta</source>
        <translation>Рунге–Кутта</translation>
    </message>
    <message>
        <source>Local error</source>
        <translation>Локальная погрешность</translation>
    </message>
    <message>
        <source>Global error</source>
        <translation>Глобальная погрешность</translation>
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
        <source>Quenlith — integrator workbench</source>
        <translation>Quenlith — практикум по численному интегрированию</translation>
    </message>
    <message>
        <source>local error</source>
        <translation>локальная погрешность</translation>
    </message>
    <message>
        <source>global error</source>
        <translation>глобальная погрешность</translation>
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
</context>
</TS>
